#include "GroundTest.h"
#include "apps/play/BodyBounds.h"
#include "apps/play/BodyPose.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "game/mission/killcam/KillCam.h"

namespace {

struct Death {
    KillType zone;
    const char* variant;
    int number;
    const char* clip;
};

/// Every death a shot can give a person on foot: each body death by a body shot, each head death, and the body deaths
/// of a heart shot, which the X-ray double shows.
constexpr Death Deaths[] = {
    {KillType::Body, "_deadType", 1, "Dead1"},     {KillType::Body, "_deadType", 2, "Dead2"},
    {KillType::Body, "_deadType", 3, "Dead3"},     {KillType::Body, "_deadType", 4, "Dead4"},
    {KillType::Body, "_deadType", 5, "Dead5"},     {KillType::Head, "_headType", 1, "HeadDead1"},
    {KillType::Head, "_headType", 2, "HeadDead2"}, {KillType::Head, "_headType", 3, "HeadDead3"},
    {KillType::Heart, "_deadType", 2, "Dead2"},    {KillType::Heart, "_deadType", 3, "Dead3"},
};

}  // namespace

class KillCamBodies : public GroundTest {
protected:
    static constexpr int People = 4;

    /// A fifth, far off, keeps the mission going.
    void PlaceOneFarOff() { PlacePerson("Target", 80, 30); }
    engine::Ref<Person::Person> PlaceNear(engine::Vector2 offset) {
        return PlacePerson("Target", 40 + offset.y, offset.x);
    }

    /// Each dies where he stands, by a shot at that zone, that many seconds before the next.
    void ExpectThemToLieClear(const std::vector<engine::Ref<Person::Person>>& dead, const KillType (&zones)[People],
                              const float (&between)[People - 1]) {
        constexpr float DeepestOverlap = 0.04f;
        for (int i = 0; i < People; ++i) {
            const engine::Vector3 point = dead[i]->BodyHitCollider()->GetBounds().center;
            dead[i]->TakeDamages(1e6f, zones[i]);
            dead[i]->DoFeedBack(point, engine::Forward, nullptr, zones[i]);
            if (i < People - 1) RunSeconds(between[i]);
        }
        ASSERT_TRUE(RunUntil([&] { return std::ranges::none_of(dead, &Person::Person::Dying); }, 10));
        RunSeconds(1);
        for (int i = 0; i < People; ++i)
            for (int j = i + 1; j < People; ++j)
                EXPECT_LE(drive::BoundsOf(*dead[i]).OverlapWith(drive::BoundsOf(*dead[j])), DeepestOverlap)
                    << i << " and " << j;
    }
};

TEST_F(KillCamBodies, EveryDeathFallsStraightToTheGroundAndLiesThereWhenTheWinScreenComes) {
    for (const Death& death : Deaths) {
        SCOPED_TRACE(death.clip + std::string(death.zone == KillType::Heart ? " of a heart shot" : ""));
        RestartWorld();
        Snipe({fmt::format("Person.Person.{}={}", death.variant, death.number)});
        const auto target = PlacePerson("Target", 40);
        const engine::Collider& zone = death.zone == KillType::Head    ? *target->HeadHitCollider()
                                       : death.zone == KillType::Heart ? *target->Model()->HeartHitCollider()
                                                                       : *target->BodyHitCollider();
        AimAt(zone.GetBounds().center);
        Fire();
        ASSERT_TRUE(RunUntil([this] { return mission->GetKillCam()->Running(); }, 2));
        ASSERT_TRUE(RunUntil([this] { return mission->GetKillCam()->Death(); }, 20));

        float uprightKneel = 0;
        ASSERT_TRUE(RunUntil([&] {
            if (drive::PoseOf(*target).KneelsUpright()) uprightKneel += engine::Time::Delta();
            return Shows<GameScreen::WinChooser>();
        }));
        EXPECT_EQ(target->GetAnimator()->CurrentState().name, death.clip);
        EXPECT_LE(uprightKneel, drive::LongestUprightKneelSeconds);
        const drive::BodyPose pose = drive::PoseOf(*target);
        EXPECT_TRUE(pose.Lies()) << pose.Describe();
    }
}

static constexpr KillType Zones[] = {KillType::Body, KillType::Head, KillType::Heart};

TEST_F(KillCamBodies, PeopleWhoDieCloseTogetherComeToLieClearOfEachOther) {
    // Four dressed alike, shot 0.4 s after one another where they stand a stride or two apart and all face one way, as
    // raiders who come from one door do.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        RestartWorld();
        Snipe();
        engine::Random::Seed(seed);
        PlaceOneFarOff();
        std::vector<engine::Ref<Person::Person>> dead;
        KillType zones[People];
        for (int i = 0; i < People; ++i) {
            dead.push_back(PlaceNear(engine::Random::InsideUnitCircle() * 2.0f));
            zones[i] = Zones[(seed + i) % std::size(Zones)];
        }
        ExpectThemToLieClear(dead, zones, {0.4f, 0.4f, 0.4f});
    }
}

TEST_F(KillCamBodies, TheyLieClearWhateverTheTimeBetweenTheirDeaths) {
    // Where they stand within 2 m (no nearer each other than their bumpers let them), the zones, and the time between
    // deaths from a tenth of a second, when the next dies while the last still falls, to a second and a half.
    constexpr float Bumpers = 0.56f;
    for (std::uint32_t seed = 101; seed <= 112; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        engine::Random::Seed(seed);
        std::vector<engine::Vector2> places;
        while (places.size() < People) {
            const engine::Vector2 place = engine::Random::InsideUnitCircle() * 2.0f;
            if (std::ranges::all_of(places,
                                    [&](engine::Vector2 other) { return engine::Distance(place, other) >= Bumpers; }))
                places.push_back(place);
        }
        KillType zones[People];
        for (KillType& zone : zones) zone = Zones[engine::Random::Range(0, 3)];
        float between[People - 1];
        for (float& seconds : between) seconds = engine::Random::Range(0.1f, 1.5f);
        RestartWorld();
        Snipe();
        PlaceOneFarOff();
        std::vector<engine::Ref<Person::Person>> dead;
        for (const engine::Vector2& place : places) dead.push_back(PlaceNear(place));
        ExpectThemToLieClear(dead, zones, between);
    }
}
