/*
 * Follows the title through a run: where a new player is sent, when the splash goes, when the load
 * bar shows and which states the logo plays. The first three cases begin with StartGame, while the
 * logo case loads the Main scene itself so that it can watch from the first frames on.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Texture.h"
#include "game/menus/home/Home.h"
#include "game/menus/splash/Loading.h"
#include "support/MenusTest.h"

namespace {

/// Each case starts as a run does: the title's flags of the run are put back after every test (GameStatics.cpp).
using Title = MenusTest;

TEST_F(Title, ANewPlayerGoesFromTheHubStraightToTheFirstMission) {
    StartGame({"TestController.beCancleGuide=false", "TestController.beUnlockAllLevel=false"});
    Menu::Control::Instance()->ShowScreenByName("HubScreen");
    EXPECT_FALSE(Menu::Control::Instance()->CurrentScreen());
    EXPECT_TRUE(RunUntil([] { return App::CurrentLevel() == User().Regions()[0]->NormalLevels()[0]; }));
}

TEST_F(Title, TheSplashGoesOnceTheGameHasStartedAndFreesItsPictures) {
    StartGame();
    const engine::Ref<Loading> loading = engine::FindComponent<Loading>();
    ASSERT_TRUE(loading);
    EXPECT_FALSE(loading->Object().FindChild("Splash"));
    // Nothing draws here, so nothing has read the picture again.
    EXPECT_TRUE(engine::Resources::Load<engine::Texture>("Interface/Logo")->IsUnloaded());
}

TEST_F(Title, TheLoadBarIsShownOnceInARun) {
    StartGame();
    const engine::Ref<LevelData> level = User().Regions()[0]->NormalLevels()[0];
    const auto home = At("Windows/Home").GetComponent<Menu::Home>();
    home->SetLoadLevelProgress(true, level);
    EXPECT_FALSE(IsShown("Windows/Home/Launch/Start"));
    // The progress was set before the region was requested; the request is what lets the label
    // reach 100%.
    level->Region()->Request();
    EXPECT_TRUE(RunUntil([&] { return TextAt("Windows/Home/Launch/Loading") == "Loading 100%"; }));

    GoTo("Hub");
    EXPECT_TRUE(IsShown("Chrome"));
    PressBack();
    RunSeconds(1);
    // The same call as at the start of the test, but now Start is shown straight away, because the
    // load bar has had its one showing in this run.
    home->SetLoadLevelProgress(true, level);
    EXPECT_TRUE(IsShown("Windows/Home/Launch/Start"));
    EXPECT_FALSE(IsShown("Chrome"));
}

TEST_F(Title, TheLogoAppearsOnlyTheFirstTimeTheTitleShowsInARun) {
    // The states that the title's logo plays while it is shown, each once in the order they came.
    std::vector<std::string> played;
    // Runs at each poll. There may be no panel control yet in the first frames, and root is set
    // before At looks the logo up. Only a change of state is recorded, so many polls in logo_idle
    // leave one entry.
    const auto watch = [&] {
        if (!PanelControl::Instance()) return;
        root = PanelControl::Instance()->Object();
        const engine::SceneObject& logo = At("Windows/Home/Logo");
        if (!logo.IsActiveInHierarchy()) return;
        const std::string state = logo.GetComponent<engine::Animator>()->CurrentState().name;
        if (played.empty() || played.back() != state) played.push_back(state);
    };
    MountContent();
    engine::FieldOverrides::Add("TestController.beCancleGuide=true");
    LoadScene("Main");
    // The comma expression calls watch and yields false, so RunUntil never ends early: it polls
    // for the full 6 seconds and its false return is the expected outcome.
    ASSERT_FALSE(RunUntil([&] { return watch(), false; }, 6));
    EXPECT_EQ(played, (std::vector<std::string>{"logo_appear", "logo_idle"}));

    GoTo("Hub");
    // Cleared once the hub is reached, so that only the states of the second showing are compared.
    played.clear();
    Menu::Control::Instance()->ShowScreenByName("HomeScreen");
    ASSERT_FALSE(RunUntil([&] { return watch(), false; }, 3));
    EXPECT_EQ(played, std::vector<std::string>{"logo_idle"});
}

}  // namespace
