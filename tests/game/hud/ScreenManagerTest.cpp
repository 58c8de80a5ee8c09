/*
 * Drives popups through a scene built from JSON, where one manager lets them into a single slot
 * and keeps the rest waiting. A test asks for popups by type, closes one by deactivating its
 * object, and reads from the active flags which popup came in. The tests run frames after a close
 * only where they don't need to prove that the slot is freed at once.
 */
#include "game/hud/screens/ScreenManager.h"

#include "game/hud/endgame/LevelUp.h"
#include "game/hud/endgame/NewCityPopup.h"
#include "game/ui/windows/PopupWindow.h"
#include "support/WidgetTest.h"

namespace {

/// Counts the times that its object has been shown.
struct ShowingTally : engine::Component {
    static void Reflect(engine::Type<ShowingTally>&) {}
    void OnEnable() override { ++shown; }
    // Static, so the count carries over from test to test; compare it with a value taken earlier
    // in the same test, not with zero.
    static inline int shown = 0;
};

REGISTER_TYPE(ShowingTally);

class ScreenManagerTest : public WidgetTest {
protected:
    ScreenManagerTest() {
        Build(
            R"({"name": "Screens", "components": [{"$type": "GameScreen.ScreenManager", "_popupsWindowManager": "Popups"}]},
            {"name": "Popups", "components": [{"$type": "Menu.WindowManager"}], "children": [
                {"name": "LevelUp", "active": false, "components": [{"$type": "AudioSource"}, {"$type": "LevelUp"}]},
                {"name": "NewCity", "active": false,
                 "components": [{"$type": "AudioSource"}, {"$type": "NewCityPopup", "_levelUp2Delay": 9}, {"$type": "ShowingTally"}]},
                {"name": "Dialog", "active": false, "components": [{"$type": "Panel", "depth": 6}, {"$type": "Menu.PopupWindow"}]}]})");
        screens = Get<GameScreen::ScreenManager>("Screens");
    }

    std::string OpenPopups() const {
        std::string names;
        // Names are joined without a separator in child order, so two open popups would read
        // "LevelUpNewCity" and fail a comparison with one name.
        for (const auto& popup : Named("Popups").Children()) names += popup->IsActiveSelf() ? popup->Name() : "";
        return names;
    }
    void Close(std::string_view popup) {
        Named(popup).SetActive(false);
        RunFrames(2);
    }

    engine::Ref<GameScreen::ScreenManager> screens;
};

TEST_F(ScreenManagerTest, EachCloseLetsInExactlyOneWaitingPopup) {
    screens->ShowPopup<Menu::PopupWindow>();
    // Asked for in the reverse of their order as children, so the order in which they open later
    // can only come from the requests.
    screens->ShowPopup<NewCityPopup>();
    screens->ShowPopup<LevelUp>();
    EXPECT_EQ(OpenPopups(), "Dialog");
    EXPECT_TRUE(screens->IsShowingOrWaiting<LevelUp>());
    Close("Dialog");
    EXPECT_EQ(OpenPopups(), "NewCity");
    EXPECT_FALSE(screens->ShowingPopups());
    Close("NewCity");
    EXPECT_EQ(OpenPopups(), "LevelUp");
    Close("LevelUp");
    EXPECT_FALSE(screens->IsShowingOrWaiting<LevelUp>());
}

TEST_F(ScreenManagerTest, ACelebrationHiddenWithItsParentLetsTheNextPopupIn) {
    screens->ShowPopup<LevelUp>();
    screens->ShowPopup<NewCityPopup>();
    EXPECT_EQ(OpenPopups(), "LevelUp");
    Named("Popups").SetActive(false);
    // The parent is inactive, so only the popup's own flag can tell that it was let in.
    EXPECT_TRUE(Named("NewCity").IsActiveSelf());
}

// A mission's interface that is unloaded while a popup waits lets that popup in, but nothing of it shows or runs.
TEST_F(ScreenManagerTest, AWaitingPopupOpensNothingInAnInterfaceThatIsUnloaded) {
    screens->ShowPopup<LevelUp>();
    screens->ShowPopup<NewCityPopup>();
    // Taken after both requests, so that only showings caused by the unloading can raise the
    // count.
    const int shown = ShowingTally::shown;
    engine::DestroyNow(root.Get());
    RunFrames(2);
    EXPECT_EQ(ShowingTally::shown, shown);
}

TEST_F(ScreenManagerTest, APopupAskedForWhileItShowsWaitsBehindItself) {
    screens->ShowPopup<LevelUp>();
    screens->ShowPopup<LevelUp>();
    Close("LevelUp");
    EXPECT_EQ(OpenPopups(), "LevelUp");
    Close("LevelUp");
    EXPECT_EQ(OpenPopups(), "");
}

// The lost screen asks its question dialog again with another question while the first shows: once answered, the
// dialog must not come back, while what waited behind it still comes in, each request of it in turn.
TEST_F(ScreenManagerTest, ADialogAskedAgainWhileItShowsOpensOnceButWaitsAsOftenAsAskedBehindAnother) {
    screens->ShowPopup<Menu::PopupWindow>();
    screens->ShowPopup<LevelUp>();
    screens->ShowPopup<Menu::PopupWindow>();
    Close("Dialog");
    EXPECT_EQ(OpenPopups(), "LevelUp");
    // Of four requests for the dialog, three open it: the first, and these two that wait behind
    // LevelUp. The one made while it was showing is dropped.
    screens->ShowPopup<Menu::PopupWindow>();
    screens->ShowPopup<Menu::PopupWindow>();
    Close("LevelUp");
    EXPECT_EQ(OpenPopups(), "Dialog");
    Close("Dialog");
    EXPECT_EQ(OpenPopups(), "Dialog");
    Close("Dialog");
    EXPECT_EQ(OpenPopups(), "");
}

TEST_F(ScreenManagerTest, TheSlotIsFreeAsSoonAsItsPopupIsClosedOrDestroyed) {
    screens->ShowPopup<Menu::PopupWindow>();
    // Deactivated directly and not through Close, because no frame may pass before the next
    // request finds the slot free.
    Named("Dialog").SetActive(false);
    screens->ShowPopup<LevelUp>();
    EXPECT_EQ(OpenPopups(), "LevelUp");
    engine::DestroyNow(&Named("LevelUp"));
    screens->ShowPopup<NewCityPopup>();
    EXPECT_EQ(OpenPopups(), "NewCity");
}

}  // namespace
