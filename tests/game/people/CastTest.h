/*
 * Places a cast of people in a running mission and lets tests start it, listen to it and measure
 * it. SetUp prepares the mission and the yard and begins collecting the custom signals. Enter then
 * brings in a cast, and Go also gives it its starting signal. Heard and SecondsUntil work on the
 * one list of signals, while Named, The and SpeedOf search the cast entered last, so they need
 * Enter or Go first.
 */
#pragma once

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/mission/GroundTest.h"
#include "game/mission/aim/CharacterMovement.h"
#include "game/people/PersonTarget.h"

/// A mission under way in the fixture yard, which the casts of tests/fixtures/Casts enter. Their scripts start on the
/// signal "go", and report by signals of their own.
class CastTest : public GroundTest {
protected:
    static constexpr engine::Vector3 Perch{0, 10, -35};

    void SetUp() override {
        engine::Random::Seed(1);
        Snipe({"LevelController._winOnTargetCountZero=false"});
        engine::FindComponent<Player::CharacterMovement>()->SetEnabled(false);
        Shooter().Object().SetPosition(Perch);
        engine::Instantiate(engine::Resources::Load<engine::SceneObject>("Yard/Yard"));
        RequireDamage(35);
        // Say uses the same bus, so the test's own signals are listed too. A custom event needs at
        // least one parameter, or at() throws.
        EventManager::Subscribe({mission, [this](const EventManager::Event& event) {
                                     if (event.eventType == BusEvent::Custom) signals.push_back(event.parameters.at(0));
                                 }});
    }

    void RequireDamage(float damage) {
        const_cast<WeaponParams&>(level->CurrentMissionInfo().WeaponRequirements()).SetDamage(damage);
    }

    void Enter(const std::string& name) {
        // An earlier cast is not removed here, but names are now looked up in the new one.
        cast = engine::Instantiate(engine::Resources::Load<engine::SceneObject>("Casts/" + name));
        RunFrames(2);
    }
    void Go(const std::string& name) {
        Enter(name);
        Say("go");
    }

    static void Say(const std::string& signal) { EventManager::ThrowEvent(BusEvent::Custom, nullptr, {signal}); }
    int Heard(const std::string& signal) const { return static_cast<int>(std::ranges::count(signals, signal)); }
    /// Not-a-number when it does not come within a minute.
    float SecondsUntil(const std::function<bool()>& condition) {
        // Comparisons with not-a-number are false, so EXPECT_LT and EXPECT_NEAR fail by themselves
        // when the wait runs out.
        const float start = engine::Time::Now();
        return RunUntil(condition, 60) ? engine::Time::Now() - start : NAN;
    }
    // Counts from the start of the test, not from this call: to wait for a second "end", pass 2.
    float SecondsUntil(const std::string& signal, int times = 1) {
        return SecondsUntil([&] { return Heard(signal) >= times; });
    }

    engine::SceneObject& Named(std::string_view name) const { return *cast->FindDescendant(name); }
    template <class T = Person::Person>
    T& The(std::string_view name) const {
        return *Named(name).GetComponent<T>();
    }
    float SpeedOf(std::string_view name) const { return engine::Length(The<engine::RigidBody>(name).Velocity()); }

    /// The damage of a shot and then its showing, as when the bullet arrives at once.
    static bool Hit(Person::Person& person, float damage, KillType zone = KillType::Body) {
        const bool killed = person.TakeDamages(damage, zone);
        person.DoFeedBack(person.BodyHitCollider()->Object().Position(), engine::Forward, nullptr, zone);
        return killed;
    }
    static void Kill(Person::Person& person) { Hit(person, 1e6f, KillType::Head); }

    engine::Ref<engine::SceneObject> cast;
    std::vector<std::string> signals;
};
