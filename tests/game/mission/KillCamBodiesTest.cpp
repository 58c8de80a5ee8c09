#include "GroundTest.h"
#include "apps/play/BodyPose.h"
#include "apps/play/ThingRest.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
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

class KillCamBodies : public GroundTest {};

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

TEST_F(KillCamBodies, AFallingBodyKnocksOverOrPushesAsideTheThingsThatStandWhereItComesDown) {
    // Briefcases stand on end in a ring round the victim, as a dropped one often comes to rest: wherever each death
    // lays the body, none is left standing in it. One that it knocks flat may lie under an arm that comes down on it.
    constexpr float LyingWithinDegrees = 30;
    constexpr int Cases = 8;
    constexpr float RingRadius = 0.6f;
    constexpr float GripHeight = 0.37f;
    for (const Death& death : Deaths) {
        SCOPED_TRACE(death.clip + std::string(death.zone == KillType::Heart ? " of a heart shot" : ""));
        RestartWorld();
        Snipe({fmt::format("Person.Person.{}={}", death.variant, death.number)});
        const auto target = PlacePerson("Target", 40);
        std::vector<engine::Ref<engine::SceneObject>> cases;
        for (int i = 0; i < Cases; ++i) {
            const engine::Quaternion around = engine::AngleAxis(360.0f * i / Cases, engine::Up);
            const engine::Vector3 at =
                target->Object().Position() + around * engine::Vector3(0, GripHeight, RingRadius);
            // Its grip up and its broad side facing the victim.
            const engine::Quaternion standing = around * engine::FromToRotation(engine::Forward, -engine::Up);
            cases.push_back(engine::Instantiate(engine::Resources::Load<engine::SceneObject>("People/Gear/Briefcase"),
                                                at, standing));
            cases.back()->AddComponent<engine::RigidBody>();
        }
        RunSeconds(0.5);
        const engine::Collider& zone = death.zone == KillType::Head    ? *target->HeadHitCollider()
                                       : death.zone == KillType::Heart ? *target->Model()->HeartHitCollider()
                                                                       : *target->BodyHitCollider();
        AimAt(zone.GetBounds().center);
        Fire();
        ASSERT_TRUE(RunUntil([this] { return Shows<GameScreen::WinChooser>(); }));
        EXPECT_EQ(target->GetAnimator()->CurrentState().name, death.clip);
        for (const auto& standing : cases) {
            const drive::ThingRest rest = drive::RestOf(*standing);
            EXPECT_TRUE(rest.inBody.empty() || rest.thinnestFromUpright <= LyingWithinDegrees) << rest.Describe();
        }
    }
}
