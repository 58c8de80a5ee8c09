#include <random>

#include "GroundTest.h"
#include "apps/play/ThingRest.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/people/PersonModel.h"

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

TEST_F(KillCamThings, RiflemenComeToLieClearOfTheRiflesTheyDrop) {
    // A death is a clip, and a rifleman who came down on the rifle that he, or the man beside him, had let fall lay
    // with a hand through it. Alone, two abreast, three in a knot and three standing anywhere within a stride of one
    // another, each shot in turn at the head, the heart or the body, with the dice seeded anew for each round: no
    // rifle is left standing in a body.
    struct Squad {
        const char* name;
        std::vector<engine::Vector3> at;
    };
    constexpr KillType Zones[] = {KillType::Head, KillType::Heart, KillType::Body};
    constexpr int Seeds = 8;
    constexpr float Stride = 0.8f;
    for (uint32_t seed = 1; seed <= Seeds; ++seed) {
        std::mt19937 dice(seed);
        std::uniform_real_distribution<float> within(-Stride, Stride);
        const Squad squads[] = {
            {"alone", {{0, 0, 40}}},
            {"abreast", {{-0.4f, 0, 40}, {0.4f, 0, 40}}},
            {"in a knot", {{-0.5f, 0, 40}, {0.5f, 0, 40}, {0, 0, 40.7f}}},
            {"anywhere", {{0, 0, 40}, {within(dice), 0, 40 + within(dice)}, {within(dice), 0, 40 + within(dice)}}}};
        for (const Squad& squad : squads) {
            SCOPED_TRACE(fmt::format("{}, seed {}", squad.name, seed));
            RestartWorld();
            Snipe();
            std::vector<engine::Ref<Person::Person>> riflemen;
            std::vector<engine::Ref<engine::SceneObject>> rifles;
            for (const engine::Vector3& at : squad.at) {
                riflemen.push_back(Place("Rifleman", at)->GetComponent<Person::Person>());
                rifles.push_back(riflemen.back()->RightHandAttachment());
            }
            engine::Random::Seed(seed);
            for (size_t shot = 0; shot < riflemen.size(); ++shot) {
                const Person::Person& rifleman = *riflemen[shot];
                const KillType zone = Zones[(seed + shot) % std::size(Zones)];
                AimAt(zone == KillType::Head    ? rifleman.HeadHitCollider().Get()
                      : zone == KillType::Heart ? rifleman.Model()->HeartHitCollider().Get()
                                                : rifleman.BodyHitCollider().Get());
                Fire();
                if (shot + 1 < riflemen.size()) RunSeconds(1.5);
            }
            ASSERT_TRUE(RunUntil([this] { return Shows<GameScreen::WinChooser>(); }));
            for (const auto& rifle : rifles) {
                const drive::ThingRest rest = drive::RestOf(*rifle);
                EXPECT_TRUE(rest.inBody.empty()) << rest.Describe();
            }
        }
    }
}
