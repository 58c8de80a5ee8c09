#include "GroundTest.h"
#include "apps/play/BodyPose.h"
#include "engine/animation/Animator.h"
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
