/*
 * Plays missions from the real menus and checks what a press on a level costs, which scenes load
 * and when, and what the publisher is told. SetUp brings up the menus and then records scene
 * loads; Play clears that record, notes energy and time, presses and waits for the mission. The
 * helpers compare the state afterwards with those notes, so they are meaningful only after Play.
 * Publisher calls are read from the fake Java service, which keeps them for the whole test.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "game/app/MissionLoader.h"
#include "game/content/levels/LevelData.h"
#include "game/delivery/Quality.h"
#include "game/mission/LevelController.h"
#include "support/MenusTest.h"

namespace scene_flow_test {

struct SceneLoad {
    std::string scene;
    double at;
};

/// A new player in the real game, from the menus into missions.
struct SceneFlow : MenusTest {
    void SetUp() override {
        MountContent();
        LoadScene("Main");
        ASSERT_TRUE(RunUntil([] { return PanelControl::Instance() && !App::ChangingScene(); }));
        // Subscribed after the menus are up, so the scenes that start the game do not appear in
        // loads.
        engine::Scenes::Loaded().Add(engine::NoOwner, [this](const std::string& scene, engine::Scenes::Mode) {
            loads.push_back({scene, engine::Time::RealNow()});
        });
    }

    static engine::Ref<LevelData> Normal(int position) { return User().Regions()[0]->NormalLevels()[position]; }
    static int StartSoundsPlaying() {
        return static_cast<int>(std::ranges::count_if(engine::FindComponents<engine::AudioSource>(), [](auto& source) {
            return source->Object().Name() == "One-shot sound" && source->IsPlaying();
        }));
    }

    /// Presses the level's button `presses` times in one frame, and waits for its briefing.
    void Play(engine::Ref<LevelData> level, int presses = 1) {
        loads.clear();
        energyBefore = User().Energy();
        pressedAt = engine::Time::RealNow();
        for (int press = 0; press < presses; ++press) App::PlayLevel(level);
        // Counted in the frame of the press, before RunUntil lets time pass and a short sound can
        // end.
        soundsAtThePress = StartSoundsPlaying();
        // A failed ASSERT leaves this method but not the test that called it, so a test that goes
        // on to use the controller has to check it again.
        ASSERT_TRUE(RunUntil([] { return LevelController::Instance() && !App::ChangingScene(); }));
    }
    /// The interface of a mission and the empty scene that frees memory between two come and go as they please.
    static bool IsPassing(const SceneLoad& load) { return load.scene == "GameUI" || load.scene == "EmptyScene"; }
    double SecondsToTheFirstScene() const {
        // Skips the passing scenes, whose timing is not fixed, and gives -1 when no other scene
        // has loaded.
        const auto first = std::ranges::find_if(loads, [](const SceneLoad& load) { return !IsPassing(load); });
        return first == loads.end() ? -1 : first->at - pressedAt;
    }
    std::vector<std::string> Scenes() const {
        std::vector<std::string> names;
        for (const SceneLoad& load : loads) {
            if (!IsPassing(load)) names.push_back(load.scene);
        }
        return names;
    }

    /// Every test's group, in the order of the tests.
    static std::vector<int> Groups() {
        std::vector<int> groups;
        for (const App::ABTest test : engine::EnumValues<App::ABTest>()) groups.push_back(App::GetABTestGroup(test));
        return groups;
    }

    /// The publisher's analytics events so far, as "name code".
    std::vector<std::string> LevelEvents() const {
        std::vector<std::string> events;
        for (const auto& call : services.java.CallsTo("sendStreamEvent")) {
            if (call.Text(0).starts_with("zLevel")) events.push_back(call.Text(0) + " " + call.Text(1));
        }
        return events;
    }
    std::vector<int> DeathResults() const {
        std::vector<int> results;
        for (const auto& call : services.java.CallsTo("setDeathResult"))
            results.push_back(std::get<int>(call.args.at(0)));
        return results;
    }

    std::vector<SceneLoad> loads;
    int energyBefore = 0;
    int soundsAtThePress = 0;
    double pressedAt = 0;
};

TEST_F(SceneFlow, TheTutorialMissionsAreFreeAndTheNextCostsEnergyWithSoundAndAPause) {
    EXPECT_THAT(Groups(), testing::SizeIs(17));
    EXPECT_THAT(Groups(), testing::Each(-1));
    for (int position = 0; position < 3; ++position) {
        SCOPED_TRACE(position);
        Play(Normal(position));
        EXPECT_EQ(User().Energy(), energyBefore);
        EXPECT_EQ(soundsAtThePress, 0);
        EXPECT_LT(SecondsToTheFirstScene(), 0.5);
        // The groups were all -1 in the menus; from the first mission on they are 0.
        EXPECT_THAT(Groups(), testing::Each(0));
        Normal(position)->Win();
    }

    const engine::Ref<LevelData> fourth = Normal(3);
    ASSERT_EQ(fourth->EnergyCost(), 1);
    // Two presses in one frame must count as one: energy falls by 1, not 2, and one sound plays.
    // The first scene then follows after 2 to 2.2 seconds, against less than 0.5 for the free
    // missions.
    Play(fourth, 2);
    EXPECT_EQ(User().Energy(), energyBefore - 1);
    EXPECT_EQ(soundsAtThePress, 1);
    EXPECT_GE(SecondsToTheFirstScene(), 2);
    EXPECT_LT(SecondsToTheFirstScene(), 2.2);
    EXPECT_EQ(LevelController::Data, fourth);
    EXPECT_EQ(App::State(), App::AppState::Level);
}

TEST_F(SceneFlow, AMissionLoadsItsLitBaseSceneThenItsDetailsAndItsOwnScene) {
    for (int position = 0; position < 3; ++position) Normal(position)->Win();
    const std::map<LightMapType, std::string> suffixes{{LightMapType::晴天, "_Light_sunny"},
                                                       {LightMapType::雨天, "_Light_cloudy"},
                                                       {LightMapType::黄昏, "_Light_dusk"},
                                                       {LightMapType::夜晚, "_Light_night"}};
    // Kept in a variable so that the iterator found below and end() belong to the same list.
    const auto levels = User().Regions().AllLevels();
    const auto dusk = std::ranges::find_if(levels, [](const engine::Ref<LevelData>& level) {
        return !level->SceneryDetached() && level->CurrentMissionInfo().LightType() == LightMapType::黄昏;
    });
    ASSERT_NE(dusk, levels.end());
    const engine::Ref<LevelData> level = *dusk;
    User().Regions().SetSelectedLevel(level);
    Play(level);

    // Order matters here: the base scene with its light suffix, then the details if the quality
    // setting loads them, then the mission's own scene. The detail scene's name comes from the
    // loader, which is looked up once the mission is running.
    std::vector<std::string> expected{level->BaseSceneName() + "_Light_dusk"};
    if (App::GetQuality()->LoadCityDetails())
        expected.push_back(engine::FindComponent<MissionLoader>()->DetailSceneName());
    expected.push_back(level->SceneName());
    EXPECT_EQ(Scenes(), expected);

    bool inMenus = false;
    const engine::Entity listener;
    App::MenusLoaded.Add(&listener, [&inMenus] { inMenus = true; });
    App::GotoMenus(App::MenusScreen::Arsenal);
    // Asked for while the first change is still under way, this one is ignored: the menus open on
    // Arsenal.
    App::GotoMenus(App::MenusScreen::Hub);
    ASSERT_TRUE(RunUntil([&inMenus] { return inMenus; }));
    EXPECT_EQ(Menu::Control::Instance()->StartupScreen(), App::MenusScreen::Arsenal);
    EXPECT_EQ(LevelController::Data, nullptr);
}

TEST_F(SceneFlow, AStoryMissionTellsThePublisherOfItsStartAndItsWinByItsCode) {
    for (int position = 0; position < 3; ++position) Normal(position)->Win();
    // The fifth level of the second region, whose code is lv_105.
    const engine::Ref<LevelData> level = User().Regions()[1]->NormalLevels()[4];
    ASSERT_TRUE(level);
    User().Regions().SetSelectedLevel(level);
    Play(level);
    ASSERT_TRUE(LevelController::Instance());
    EXPECT_THAT(LevelEvents(), testing::ElementsAre("zLevelStart lv_105"));
    // The start of a mission reports -100, and the win further down adds a 1 after it.
    EXPECT_THAT(DeathResults(), testing::ElementsAre(-100));

    // The mission's interface comes after its scene, with the briefing.
    ASSERT_TRUE(RunUntil([] {
        // Find gives nothing until the interface has loaded, so the pointer is tested before its
        // state.
        const auto start = engine::SceneObject::Find("Briefing/Start");
        return start && start->IsActiveInHierarchy();
    }));
    LevelController::Instance()->Win(false);
    ASSERT_TRUE(RunUntil([this] { return LevelEvents().size() == 2; }));
    EXPECT_THAT(LevelEvents(), testing::ElementsAre("zLevelStart lv_105", "zLevelSuccess lv_105"));
    EXPECT_THAT(DeathResults(), testing::ElementsAre(-100, 1));
}

}  // namespace scene_flow_test
