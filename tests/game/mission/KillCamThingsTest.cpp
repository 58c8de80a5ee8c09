#include "GroundTest.h"
#include "apps/play/ThingRest.h"
#include "engine/physics/RigidBody.h"

class KillCamThings : public GroundTest {};

TEST_F(KillCamThings, AFallingBodyKnocksOverOrPushesAsideTheThingsThatStandWhereItComesDown) {
    // Briefcases stand on end in a ring round the victim, as a dropped one often comes to rest: wherever each death
    // lays the body, none is left standing in it. One that it knocks flat may lie under an arm that comes down on it.
    constexpr int Cases = 8;
    constexpr float RingRadius = 0.6f, GripHeight = 0.37f, LyingWithinDegrees = 30;
    struct Deaths {
        KillType zone;
        const char* variant;
        int count;
    };
    for (const Deaths& deaths : {Deaths{KillType::Body, "_deadType", 5}, Deaths{KillType::Head, "_headType", 3}}) {
        for (int number = 1; number <= deaths.count; ++number) {
            SCOPED_TRACE(fmt::format("{} {}", deaths.variant, number));
            RestartWorld();
            Snipe({fmt::format("Person.Person.{}={}", deaths.variant, number)});
            const auto target = PlacePerson("Target", 40);
            std::vector<engine::Ref<engine::SceneObject>> cases;
            for (int i = 0; i < Cases; ++i) {
                const engine::Quaternion around = engine::AngleAxis(360.0f * i / Cases, engine::Up);
                const engine::Vector3 at =
                    target->Object().Position() + around * engine::Vector3(0, GripHeight, RingRadius);
                // Its grip up and its broad side facing the victim.
                const engine::Quaternion standing = around * engine::FromToRotation(engine::Forward, -engine::Up);
                cases.push_back(engine::Instantiate(
                    engine::Resources::Load<engine::SceneObject>("People/Gear/Briefcase"), at, standing));
                cases.back()->AddComponent<engine::RigidBody>();
            }
            RunSeconds(0.5);
            AimAt(deaths.zone == KillType::Head ? target->HeadHitCollider().Get() : target->BodyHitCollider().Get());
            Fire();
            ASSERT_TRUE(RunUntil([this] { return Shows<GameScreen::WinChooser>(); }));
            for (const auto& standing : cases) {
                const drive::ThingRest rest = drive::RestOf(*standing);
                EXPECT_TRUE(rest.inBody.empty() || rest.thinnestFromUpright <= LyingWithinDegrees) << rest.Describe();
            }
        }
    }
}
