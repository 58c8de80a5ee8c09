#include <regex>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/text/Localization.h"
#include "game/content/levels/RegionData.h"
#include "game/events/daily/DailyMissionData.h"
#include "game/events/generated/RepetitionLevelData.h"
#include "game/events/random/MissionBriefing.h"
#include "game/events/random/RandomLevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"
#include "game/people/PersonModel.h"
#include "support/AppTest.h"

namespace generated_mission_test {

struct RepetitionLevel : AppTest {
    void SetUp() override { Launch(); }

    static engine::Ref<RepetitionLevelData> Make(const std::string& name, const std::string& fields) {
        AddFile("Tests/" + name + ".asset",
                R"({"$type": "RepetitionLevelData", "UniqueId": ")" + name + "\", " + fields + "}");
        return engine::Resources::Load<RepetitionLevelData>("Tests/" + name);
    }
    static std::string Row(const std::string& code, int soft = 0, int hard = 0) {
        return R"({"_missionInfo": {"_sceneName": ")" + code + R"(", "_missionCode": ")" + code +
               R"(", "_missionReward": {"_softCurrency": )" + std::to_string(soft) + R"(, "_hardCurrency": )" +
               std::to_string(hard) + "}}}";
    }
};

TEST_F(RepetitionLevel, TheSeedMovesWithEachWinAndABannedOneIsMaskedOnce) {
    const auto level = Make("Seeds", R"("_initialSeed": 100, "_levels": [)" + Row("A") + "]");
    level->SetNumberOfWins(3);
    EXPECT_EQ(level->RepetitionSeed(), 103);
    const auto banned =
        Make("Banned", R"("_initialSeed": 100, "_bannedSeeds": [7, 103], "_levels": [)" + Row("A") + "]");
    banned->SetNumberOfWins(3);
    EXPECT_EQ(banned->RepetitionSeed(), 103 ^ 0x3039);
}

TEST_F(RepetitionLevel, RowsComeFromFixedWinCountsThenFromTheSeed) {
    const auto cycle = Make("Cycle", R"("_fixedLevels": [)" + Row("A") + "," + Row("B") + "," + Row("C") + "]");
    std::string played;
    for (int wins = 0; wins < 5; ++wins) {
        cycle->SetNumberOfWins(wins);
        played += cycle->MissionCode();
    }
    EXPECT_EQ(played, "ABCAB");

    // Seed 1 draws about 0.0006 of the total 2, and seed 2 about 1.17.
    const auto drawn = Make(
        "Drawn",
        R"("_initialSeed": 1, "_levels": [)" + Row("A") + "," + Row("B") +
            R"(], "_fixedLevels": [{"_numberOfWins": 5, "_missionInfo": {"_sceneName": "F", "_missionCode": "F"}}])");
    const std::vector<std::pair<int, std::string>> cases = {{0, "A"}, {1, "B"}, {5, "F"}, {0, "A"}};
    for (const auto& [wins, code] : cases) {
        drawn->SetNumberOfWins(wins);
        EXPECT_EQ(drawn->MissionCode(), code) << wins << " wins";
    }
}

TEST_F(RepetitionLevel, SoftRewardsArePaidAtFourFifthsAndASkipCountsAsAWin) {
    const auto level = Make("Paid", R"("_initialSeed": 4, "_levels": [)" + Row("A", 1000, 10) + "]");
    EXPECT_EQ(level->MissionReward().SoftCurrency(), 800);
    EXPECT_EQ(level->MissionReward().HardCurrency(), 10);
    EXPECT_EQ(level->MissionReward().XP(), RepetitionLevelData::DefaultXPReward);
    EXPECT_EQ(Make("Odd", R"("_levels": [)" + Row("A", 999) + "]")->MissionReward().SoftCurrency(), 799);

    level->Fail();
    level->Skip();
    EXPECT_EQ(level->NumberOfWins(), 1);
    EXPECT_EQ(level->NumberOfRecentFails(), 0);
}

/// What a player sees of a generated mission at its briefing.
struct Sight {
    float wind = 0;
    engine::Vector3 player{0};
    std::vector<engine::Vector3> targets;
    size_t people = 0;
    std::string brief, briefFull;
    bool operator==(const Sight&) const = default;
};

void PrintTo(const Sight& sight, std::ostream* out) {
    *out << "wind " << sight.wind << ", player " << sight.player.x << " " << sight.player.y << " " << sight.player.z
         << ", " << sight.targets.size() << " targets, " << sight.people << " people, \"" << sight.brief << "\" "
         << sight.briefFull.size();
    for (const auto& target : sight.targets) *out << " (" << target.x << " " << target.y << " " << target.z << ")";
}

struct GeneratedMission : AppTest {
    void SetUp() override {
        MountFixtures();
        Launch();
    }

    /// Loads a repeatable level of the first city at its first number of wins from `wins` on whose mission is
    /// `code`, up to the briefing.
    engine::Ref<LevelController> Open(const std::string& code, int wins, size_t levelIndex = 0) {
        RegionData& region = *User().Regions()[0];
        level = region.RepetitionLevels()[levelIndex].As<RepetitionLevelData>();
        level->SetNumberOfWins(wins);
        while (level->MissionCode() != code) level->SetNumberOfWins(level->NumberOfWins() + 1);
        App::SetCurrentLevel(level);
        LevelController::Data = level;
        LoadScene(level->SceneName());
        const auto mission = LevelController::Instance();
        EXPECT_TRUE(
            RunUntil([&] { return mission->GetHUD() && mission->State() == LevelController::LevelState::Briefing; }));
        return mission;
    }

    /// Plays the first repeatable level at its first number of wins from `wins` on whose mission is `code`.
    Sight Brief(const std::string& code, int wins) {
        const auto mission = Open(code, wins);
        RunSeconds(1);
        // Where on the ground, to the centimetre: people may still be settling.
        const auto rounded = [](engine::Vector3 point) {
            return glm::round(engine::Vector3(point.x, 0, point.z) * 100.0f);
        };
        Sight sight{mission->Wind(), rounded(mission->GetPlayer()->Object().Position())};
        for (const auto& target : mission->TargetList()) sight.targets.push_back(rounded(target->Position()));
        sight.people = mission->PersonList().size();
        const auto briefing = mission->GetComponent<MissionBriefing>();
        sight.brief = briefing->GetBriefingShort();
        sight.briefFull = briefing->GetBriefingFull();
        return sight;
    }

    engine::Ref<RepetitionLevelData> level;
};

TEST_F(GeneratedMission, TheSameSeedGivesTheSameMissionAndTheNextSeedAnother) {
    const Sight first = Brief("GenWanted", 0);
    const int wins = level->NumberOfWins();
    ASSERT_FALSE(first.targets.empty());
    EXPECT_EQ(Brief("GenWanted", wins), first);
    EXPECT_NE(Brief("GenWanted", wins + 1), first);

    // Outside a generated mission there is no seeded source, and people fall back on the unseeded one.
    LoadScene("EmptyScene");
    RunFrames(2);
    EXPECT_EQ(RandomMission::RandomLevelController::Random(), nullptr);
}

// A sweep's short briefing orders one kind of target killed, and its full one is written out with the same count and
// names no other kind.
TEST_F(GeneratedMission, ASweepsBriefingsAgreeOnTheKindOfTarget) {
    const std::vector<std::string> kinds = {"shooter", "courier", "lookout"};
    int wins = 0;
    for (int mission = 0; mission < 6; ++mission) {
        const auto briefing = Open("GenMultiKill", wins, 1)->GetComponent<MissionBriefing>();
        wins = level->NumberOfWins() + 1;
        std::string ordered = briefing->GetBriefingShort();
        std::ranges::transform(ordered, ordered.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string full = briefing->GetBriefingFull();
        SCOPED_TRACE(ordered + " / " + full);
        const auto orders = [&](const std::string& kind) { return ordered.find(kind) != std::string::npos; };
        EXPECT_EQ(std::ranges::count_if(kinds, orders), 1);
        for (const std::string& kind : kinds) {
            if (!orders(kind)) {
                EXPECT_EQ(full.find(kind), std::string::npos) << kind;
            }
        }
        std::smatch count;
        const std::string number = std::regex_search(ordered, count, std::regex("[0-9]+")) ? count.str() : "1";
        EXPECT_TRUE(std::regex_search(full, std::regex("(^|[^0-9])" + number + "([^0-9]|$)"))) << number;
        EXPECT_EQ(full.find_first_of("{}"), std::string::npos);
    }
}

// The first repeatable mission lends a weapon, in a popup that names the loan by its own texts.
TEST_F(GeneratedMission, TheFirstRepeatableMissionShowsTheLoanTutorialsTexts) {
    Open("GenWanted", 0);
    RunSeconds(1);
    for (const char* key : {"RepetitionMissionTutorialPopTitle", "RepetitionMissionTutorialContent"}) {
        EXPECT_FALSE(Logged(engine::Localization::Get(key))) << key;
    }
}

// Each row of the daily mission words its briefing from the mission it plays, with every figure filled in.
TEST_F(GeneratedMission, TheDailyMissionsBriefingsFillEveryPlaceholderInBothLanguages) {
    const auto daily = User().Regions()[0]->DailyLevels()[0].As<DailyMissionData>();
    ASSERT_GT(daily->RowCount(), 1);
    for (const std::string language : {"English", "Chinese"}) {
        engine::Localization::SetLanguage(language);
        for (int row = 0; row < daily->RowCount(); ++row) {
            // Out of any mission scene the index names the row.
            LoadScene("EmptyScene");
            daily->SetCurrentDailyIndex(row);
            App::SetCurrentLevel(daily);
            LevelController::Data = daily;
            LoadScene(daily->SceneName());
            const auto mission = LevelController::Instance();
            ASSERT_TRUE(RunUntil(
                [&] { return mission->GetHUD() && mission->State() == LevelController::LevelState::Briefing; }));
            const auto briefing = mission->GetComponent<MissionBriefing>();
            ASSERT_TRUE(briefing) << daily->SceneName();
            for (const std::string& text : {briefing->GetBriefingShort(), briefing->GetBriefingFull()}) {
                EXPECT_FALSE(text.empty()) << daily->SceneName() << " in " << language;
                EXPECT_EQ(text.find('{'), std::string::npos) << text;
            }
        }
    }
    engine::Localization::SetLanguage("English");
}

/// What a shot sees: the scenery, the people and the props, but not the capsules that people walk with.
constexpr engine::LayerMask ShotLayers = 1u << 0 | 1u << 10 | 1u << 15 | 1u << 23;

/// Whether a shot from the player's view reaches one of the target's hit zones before anything solid.
bool CanBeShot(LevelController& mission, engine::SceneObject& target) {
    const engine::Vector3 eye = mission.GetPlayer()->GetCameraMovement()->GetCamera()->Object().Position();
    std::vector<engine::Vector3> zones;
    if (const auto person = target.GetComponent<Person::Person>()) {
        zones = {person->HeadHitCollider()->GetBounds().center, person->Model()->HeartHitCollider()->GetBounds().center,
                 person->BodyHitCollider()->GetBounds().center};
    } else if (const auto collider = target.GetComponentInChildren<engine::Collider>()) {
        zones = {collider->GetBounds().center};
    }
    return std::ranges::any_of(zones, [&](engine::Vector3 zone) {
        const engine::Ray ray{eye, glm::normalize(zone - eye)};
        for (const engine::RayHit& hit :
             engine::Physics::RaycastAll(ray, glm::distance(eye, zone) + 0.5f, ShotLayers)) {
            if (hit.collider->IsTrigger()) continue;
            return hit.collider->Object().IsWithin(&target);
        }
        return false;
    });
}

struct EveryKind : GeneratedMission, testing::WithParamInterface<std::pair<const char*, size_t>> {};

// Two hundred seeds of each kind all reach the briefing, and a target stands in the open: at the briefing, or for
// the kinds that send their targets in once the mission runs, soon after its start.
TEST_P(EveryKind, TwoHundredSeedsReachTheBriefingWithATargetThatCanBeShot) {
    const auto [code, levelIndex] = GetParam();
    int wins = 0;
    for (int seed = 0; seed < 200; ++seed) {
        const auto mission = Open(code, wins, levelIndex);
        wins = level->NumberOfWins() + 1;
        RunFrames(2);
        const auto shootable = [&] {
            return std::ranges::any_of(mission->TargetList(), [&](const LevelController::Target& target) {
                return target && target->IsActiveInHierarchy() && CanBeShot(*mission, *target);
            });
        };
        if (mission->TargetList().empty()) {
            mission->OnStartMission();
            (void)RunUntil(shootable, 20);
        }
        const auto targets = mission->TargetList();
        ASSERT_TRUE(shootable()) << code << " at seed " << level->RepetitionSeed() << " has " << targets.size()
                                 << " targets and none in the open";
        ASSERT_FALSE(mission->GetComponent<MissionBriefing>()->GetBriefingShort().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Generated, EveryKind,
                         testing::Values(std::pair{"GenWanted", size_t{0}}, std::pair{"GenRescue", size_t{0}},
                                         std::pair{"GenPrisonBreak", size_t{0}},
                                         std::pair{"GenShootingRange", size_t{0}},
                                         std::pair{"GenHeadShooter", size_t{1}}, std::pair{"GenBomberMen", size_t{1}},
                                         std::pair{"GenMultiKill", size_t{1}}, std::pair{"GenBarrelShoot", size_t{1}}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace generated_mission_test
