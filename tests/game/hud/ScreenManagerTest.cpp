#include "game/hud/screens/ScreenManager.h"

#include "game/hud/endgame/LevelUp.h"
#include "game/hud/endgame/NewCityPopup.h"
#include "game/ui/windows/PopupWindow.h"
#include "support/WidgetTest.h"

namespace {

class ScreenManagerTest : public WidgetTest {
protected:
    ScreenManagerTest() {
        Build(
            R"({"name": "Screens", "components": [{"$type": "GameScreen.ScreenManager", "_popupsWindowManager": "Popups"}]},
            {"name": "Popups", "components": [{"$type": "Menu.WindowManager"}], "children": [
                {"name": "LevelUp", "active": false, "components": [{"$type": "AudioSource"}, {"$type": "LevelUp"}]},
                {"name": "NewCity", "active": false,
                 "components": [{"$type": "AudioSource"}, {"$type": "NewCityPopup", "_levelUp2Delay": 9}]},
                {"name": "Dialog", "active": false, "components": [{"$type": "Panel", "depth": 6}, {"$type": "Menu.PopupWindow"}]}]})");
        screens = Get<GameScreen::ScreenManager>("Screens");
    }

    std::string OpenPopups() const {
        std::string names;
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
    EXPECT_TRUE(Named("NewCity").IsActiveSelf());
}

TEST_F(ScreenManagerTest, APopupIsNotQueuedBehindItself) {
    screens->ShowPopup<Menu::PopupWindow>();
    screens->ShowPopup<Menu::PopupWindow>();
    Close("Dialog");
    EXPECT_EQ(OpenPopups(), "");
}

TEST_F(ScreenManagerTest, TheSlotIsFreeAsSoonAsItsPopupIsClosedOrDestroyed) {
    screens->ShowPopup<Menu::PopupWindow>();
    Named("Dialog").SetActive(false);
    screens->ShowPopup<LevelUp>();
    EXPECT_EQ(OpenPopups(), "LevelUp");
    engine::DestroyNow(&Named("LevelUp"));
    screens->ShowPopup<NewCityPopup>();
    EXPECT_EQ(OpenPopups(), "NewCity");
}

}  // namespace
