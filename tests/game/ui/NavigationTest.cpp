/*
 * Tests how the back key and direct calls move through the menus' screens and through the stacked
 * panels. ScreenStack starts the real application, swaps its scene for a small set of screens
 * built from text, and lets the chosen controller open a startup screen. Its tests then press back
 * and compare the names of the windows that show. PanelStack uses the game's own panels, and one
 * test looks up the settings for kinds of levels.
 */
#include "game/ui/AppMenusNavigationInfo.h"
#include "game/ui/canvas/UIConfigManager.h"
#include "game/ui/canvas/YorvPanelManager.h"
#include "game/ui/windows/ControlsPopup.h"
#include "support/MenusTest.h"

namespace {

using testing::ElementsAre;

/// A controller of that type over screens that each have one plain window, with the real application behind it.
struct ScreenStack : MenusTest {
    // The names in the controller's settings must match the objects made here. The text in fields
    // is put right after the last setting, so it has to begin with a comma when it is not empty.
    void BuildMenus(const std::string& type, App::MenusScreen startup, const std::string& fields = "") {
        // It knows only the full controller.
        const std::string controlsPopup = R"(, {"name": "Controls", "active": false, "components": [
            {"$type": "Menu.ControlsPopup", "_options": "Upgrades", "_control": "Menus"}]})";
        StartGame();
        // Takes the application's own menus away, so that the controller built below is the one
        // that answers.
        LoadScene("EmptyScene");
        std::string screens, windows;
        for (const char* name : {"Home", "Hub", "Upgrades", "Categories", "Arsenal"}) {
            // Worked out before screens grows, so the same comma is right for both lists: empty
            // for the first name, present for the others.
            const char* comma = screens.empty() ? "" : ",";
            screens += fmt::format(
                R"({0}{{"name": "{1}", "components": [{{"$type": "Menu.Screen", "_windows": ["{1}Window"]}}]}})", comma,
                name);
            windows +=
                fmt::format(R"({}{{"name": "{}Window", "active": false, "components": [{{"$type": "Menu.Window"}}]}})",
                            comma, name);
        }
        root =
            Spawn(R"({"name": "Menus", "components": [{"$type": "PanelControl", "quitConfirm": "Quit"}, {"$type": ")" +
                  type + R"(",
            "_initialScreen": "Home", "_hubScreen": "Hub", "_upgradesScreen": "Upgrades", "_arsenalScreen": "Arsenal",
            "_arsenalCategoriesScreen": "Categories", "_backButton": "Back", "_windowManager": "Windows",
            "_popupsWindowManager": "Popups")" +
                  fields + R"(}], "children": [
            {"name": "Popups", "components": [{"$type": "Menu.WindowManager"}],
             "children": [{"name": "Quit", "active": false, "components": [{"$type": "Menu.QuitConfirm"}]})" +
                  (type == "Menu.Control" ? controlsPopup : "") + R"(]},
            {"name": "Back"}, {"name": "Screens", "children": [)" +
                  screens + R"(]},
            {"name": "Windows", "components": [{"$type": "Menu.WindowManager"}], "children": [)" +
                  windows + "]}]}");
        control = root->GetComponent<Menu::ScreenNavigator>();
        // Set before the first frames run, in which the controller opens its screen.
        control->SetStartupScreen(startup);
        RunFrames(3);
    }

    // Asks for the quit question first, since it belongs to the popups' manager and the list of
    // windows would not mention it. Otherwise one window must be active, as the first is taken.
    std::string Showing() const {
        if (IsShown("Popups/Quit")) return "Quit";
        return control->GetWindowManager()->ActiveWindows().at(0)->Object().Name();
    }
    // Records what shows right after each press, so a press that moved two steps or none would be
    // seen.
    std::vector<std::string> AfterBackPresses(int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            PressBack();
            seen.push_back(Showing());
        }
        return seen;
    }

    engine::Ref<Menu::ScreenNavigator> control;
};

// An entity, so that it can own the subscriptions made with its methods.
struct Voter : engine::Entity {
    bool Yes() { return true; }
    bool No() { return false; }
};

TEST_F(ScreenStack, TheBackKeyLeadsFromTheArsenalToTheQuitQuestionOneStepAPress) {
    BuildMenus("Menu.Control", App::MenusScreen::Arsenal);
    EXPECT_EQ(Showing(), "ArsenalWindow");
    // Starting at the Arsenal still gives a full way back through Categories, Hub and Home. At
    // Home the key opens the question, and the next press closes it again.
    EXPECT_THAT(AfterBackPresses(5), ElementsAre("CategoriesWindow", "HubWindow", "HomeWindow", "Quit", "HomeWindow"));
}

TEST_F(ScreenStack, AScreenThatIsOnTheWayBackUnwindsIt) {
    BuildMenus("Menu.Control", App::MenusScreen::Arsenal);
    // Hub already lies beneath the Arsenal, so going there drops what was above it. Back then
    // leads to Home and not to the Arsenal.
    control->ShowScreenByName("Hub");
    EXPECT_THAT(AfterBackPresses(1), ElementsAre("HomeWindow"));
}

TEST_F(ScreenStack, GoingBackAtTheRootShowsItAgainAndReportsIt) {
    BuildMenus("Menu.Control", App::MenusScreen::Hub);
    std::vector<std::string> changes;
    const engine::Entity listener;
    control->ScreenChanged.Add(&listener, [&](engine::Ref<Menu::Screen> screen) {
        changes.push_back(screen ? screen->Object().Name() : "none");
    });
    control->GoBack();
    // The first call goes from Hub to Home. The second finds nothing further back, yet shows Home
    // again and reports it, hence two entries.
    control->GoBack();
    RunFrames();
    // At the root there is no current screen, although its window is showing.
    EXPECT_FALSE(control->CurrentScreen());
    EXPECT_EQ(Showing(), "HomeWindow");
    EXPECT_THAT(changes, ElementsAre("Home", "Home"));
}

TEST_F(ScreenStack, TheLastVetoDecidesUnlessItIsOverridden) {
    BuildMenus("Menu.Control", App::MenusScreen::Arsenal);
    Voter voter;
    control->CanGoBack().Add(&voter, &Voter::No);
    EXPECT_THAT(AfterBackPresses(1), ElementsAre("ArsenalWindow"));
    control->CanGoBack().Add(&voter, &Voter::Yes);
    // The later Yes outweighs the earlier No, but the refusal here stands above both. After Clear
    // the Yes decides and the Arsenal is left.
    control->CanGoBackOverride().Refuse(&voter);
    EXPECT_THAT(AfterBackPresses(1), ElementsAre("ArsenalWindow"));
    control->CanGoBackOverride().Clear();
    EXPECT_THAT(AfterBackPresses(1), ElementsAre("CategoriesWindow"));
    // With the back button hidden the key does nothing, whatever the votes say.
    Named("Back").SetActive(false);
    EXPECT_THAT(AfterBackPresses(1), ElementsAre("CategoriesWindow"));
}

TEST_F(ScreenStack, TheUpgradeTutorialHoldsOnlyTheUpgradesScreen) {
    BuildMenus("Menu.Control", App::MenusScreen::MissionUpgrades);
    // The flag does not stop the step from the Arsenal back to Upgrades. From there the next press
    // is held.
    App::BeTutorialUpdateByFail = true;
    control->ShowScreenByName("Arsenal");
    EXPECT_THAT(AfterBackPresses(2), ElementsAre("UpgradesWindow", "UpgradesWindow"));
}

TEST_F(ScreenStack, TheReducedControllerKnowsNeitherTheArenaNorTheTutorial) {
    // Given the arena as its startup screen, this controller begins at Home, so one press from
    // Upgrades leads there and the next asks about quitting.
    BuildMenus("Menu.MenuControl", App::MenusScreen::PVP, R"(, "_quitConfirm": "Quit")");
    App::BeTutorialUpdateByFail = true;
    control->ShowScreenByName("Upgrades");
    EXPECT_THAT(AfterBackPresses(2), ElementsAre("HomeWindow", "Quit"));
}

TEST_F(ScreenStack, TheControlsPopupLeadsToItsScreenAndGoesAway) {
    BuildMenus("Menu.Control", App::MenusScreen::Hub);
    Menu::ControlsPopup& controls = Get<Menu::ControlsPopup>("Controls");
    controls.Show();
    RunFrames();
    // Closes the popup and opens the screen named in its options, with Hub left underneath as the
    // way back.
    controls.GoToSettings();
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("Popups/Controls"));
    EXPECT_EQ(Showing(), "UpgradesWindow");
    EXPECT_THAT(AfterBackPresses(1), ElementsAre("HubWindow"));
}

TEST_F(ScreenStack, ARememberedScreenIsFoundByNameAndByItsWindows) {
    StartGame();
    AppMenusNavigationInfo info;
    // Uses the game's own menus, not the small set. The comparison is by address, so the search
    // must return this very screen and not a similar one.
    info.SetNextScreenToShow(Get<Menu::Screen>("HubScreen"));
    EXPECT_EQ(info.SearchScreenToShow(*root), &Get<Menu::Screen>("HubScreen"));
    EXPECT_TRUE(info.IsScreenObjectToOpen(Get<Menu::Screen>("HubScreen")));
    EXPECT_FALSE(info.IsScreenObjectToOpen(Get<Menu::Screen>("HomeScreen")));
}

struct PanelStack : MenusTest {
    // Starts the game before each test, which leaves the panel Home open as the first entry.
    void SetUp() override { StartGame({"TestController.ChangeUIDirection=true"}); }
    static YorvPanelManager& Panels() { return *YorvPanelManager::Instance(); }
};

TEST_F(PanelStack, BackClosesAPopupAloneAndReopensThePanelBelowABasePanel) {
    Panels().OpenPanel("Hub", PanelEnum::Base, true);
    Panels().OpenPanel("QuitConfrim", PanelEnum::Pop, true);
    // Opening the popup a second time adds no second entry to the list.
    Panels().OpenPanel("QuitConfrim", PanelEnum::Pop, true);
    EXPECT_THAT(Panels().PanelOpenList(), ElementsAre("Home", "Hub", "QuitConfrim"));
    // The first press removes the popup above Hub, the second swaps Hub for Home, and the third
    // leaves Home open as the last panel. Time runs on both sides of a press, so that no panel is
    // judged halfway through a change.
    for (const char* shown : {"BaseLayer/Hub", "BaseLayer/Home", "BaseLayer/Home"}) {
        RunSeconds(1);
        PressBack();
        RunSeconds(1);
        EXPECT_TRUE(IsShown(shown));
    }
    EXPECT_THAT(Panels().PanelOpenList(), ElementsAre("Home"));
    EXPECT_FALSE(IsShown("BaseLayer/Hub") || IsShown("PopLayer/QuitConfrim"));
}

TEST_F(PanelStack, AMissingPanelLeavesTheCurrentOneOpen) {
    // The failed opening must neither close Home nor leave its name in the list.
    Panels().OpenPanel("Nothing", PanelEnum::Base, true);
    RunSeconds(1);
    EXPECT_TRUE(IsShown("BaseLayer/Home"));
    EXPECT_THAT(Panels().PanelOpenList(), ElementsAre("Home"));
}

TEST_F(PanelStack, EveryKindOfLevelHasAnEntry) {
    // Goes from level type and index to a mission info type and from there to the settings entry.
    // The entry is dereferenced at once, so it must exist.
    const auto nameOf = [](std::optional<LevelData::Type> type, int index) {
        return UIConfigManager::Instance()
            ->GetMissionInfoConfig(UIConfigManager::GetMissionInfoType(type, index))
            ->levelName;
    };
    EXPECT_EQ(nameOf({}, 0), "CanvasMissionMain");
    EXPECT_EQ(nameOf(LevelData::Type::Repetition, 0), "CanvasMissionWanted");
    // The index matters as well as the type: 0 and 3 of the same kind lead to different entries.
    EXPECT_EQ(nameOf(LevelData::Type::Repetition, 3), "CanvasMissionFirefight");
}

}  // namespace
