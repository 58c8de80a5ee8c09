/*
 * Puts the wanted person into a running mission and checks when he stays, and what his death
 * reports back to WantedControl. The show chance is passed to Snipe as a setting, then the person
 * is placed, and the decision to stay or leave is read from whether the object still exists.
 */
#include "game/events/wanted/WantedControl.h"
#include "game/events/wanted/WantedPerson.h"
#include "game/events/wanted/WantedTargetData.h"
#include "game/hud/screens/HUDMessages.h"
#include "game/mission/GroundTest.h"

namespace wanted_person_test {

/// Rook Varga on the proving ground, 30 units ahead.
struct WantedPersonInMission : GroundTest {
    static Wanted::WantedControl& Control() { return *App::GetWantedControl(); }
    static Wanted::WantedTargetData& Varga() { return *Control().FindTargetByID("Varga"); }
    /// Empty when the person left the scene on waking.
    engine::Ref<Person::Person> Place() {
        // The prefab's own rotation is kept; only the position is chosen here.
        const auto original = engine::Resources::Load<engine::SceneObject>("Ground/Wanted");
        const auto placed = engine::Instantiate(original, {0, 0, 30}, original->LocalRotation());
        RunSeconds(0.5);
        // The reference tests false once the object is destroyed, which turns a person who left
        // into a null result.
        return placed ? placed->GetComponent<Person::Person>() : nullptr;
    }
};

TEST_F(WantedPersonInMission, KillingTheTargetEliminatesItOnceForAllFurtherHits) {
    Snipe({"Wanted.WantedTargetData._startingShowChance=1"});
    const auto person = Place();
    ASSERT_TRUE(person);
    ASSERT_TRUE(person.As<Wanted::WantedPerson>());
    person->Kill(KillType::Head);
    // A second kill on the same person must not raise a second notice, so the count below stays 1.
    person->Kill(KillType::Body);
    RunFrames(2);
    EXPECT_TRUE(Varga().Eliminated());
    EXPECT_EQ(Control().NotificationCount(), 1);
    EXPECT_TRUE(mission->GetHUD()->Messages()->Object().FindChild("WantedKilled")->IsActiveSelf());
}

TEST_F(WantedPersonInMission, ItTurnsUpByItsTargetsChanceAndNeverOnceEliminated) {
    struct Case {
        const char* chance;
        bool eliminated;
        bool switchedOn;
        bool stays;
    };
    for (const Case& given : {Case{"1", false, true, true}, Case{"0", false, true, false}, Case{"1", true, true, false},
                              Case{"1", false, false, false}}) {
        // Each case gets its own world, since the third one eliminates Varga and nothing here
        // undoes that.
        RestartWorld();
        Snipe({std::string("Wanted.WantedTargetData._startingShowChance=") + given.chance});
        if (given.eliminated) Varga().Eliminate();
        // The switch and the elimination have to be in place before Place, because the person
        // decides on waking.
        App::SetMostWantedEnabled(given.switchedOn);
        EXPECT_EQ(Place() != nullptr, given.stays) << given.chance << given.eliminated << given.switchedOn;
    }
}

}  // namespace wanted_person_test
