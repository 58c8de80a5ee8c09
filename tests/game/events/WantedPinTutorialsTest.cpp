/*
 * Walks the map and upgrades screens with a rifle that is too weak and checks when the presenter
 * steps in with a dialog. OnStartAnywayPressed and OnBackPressed return true when the player may
 * go on and false when a question was put up instead. The interactor's flags remember what was
 * asked, so a question is not repeated. Start has to run first in a test, as it sets the switch,
 * the progress, the rifle and the coins that the presenter judges by.
 */
#include "game/app/save/SaveDocument.h"
#include "game/content/levels/RegionData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/wanted/WantedPinTutorialInteractor.h"
#include "game/events/wanted/tutorials/WantedPinTutorialPresenter.h"
#include "game/ui/windows/ButtonDialogPopup.h"
#include "support/MenusTest.h"

namespace wanted_pin_tutorials_test {

using Result = Menu::ButtonDialogPopup::ResultType;

/// In the first city, with the starting rifle short of mission 6 by an upgrade or two.
struct WantedPinTutorials : MenusTest {
    // Returns void because it contains an ASSERT. A failure in here ends only this helper, not the
    // test that called it.
    void Start(bool switchedOn, int coins) {
        App::ShouldShowWantedAggressiveTutorials = switchedOn;
        // With every city open the first would not be the last.
        StartGame({"TestController.beUnlockAllLevel=false"});
        auto& story = User().Regions()[0]->NormalLevels();
        // Completes indices 0 to 4, which are missions 1 to 5, so index 5 is the sixth mission and
        // the next to play.
        for (int level = 0; level < 5; ++level) story[level]->SetIsCompleted(true);
        const auto rifle = User().GetWeaponData("5b1e07c4");
        rifle->SetAmount(1);
        User().SetSelectedWeapon(rifle);
        User().Regions().SetSelectedLevel(story[5]);
        // The coins decide which question comes up: 0 cannot pay for an upgrade, 100000 can.
        User().SetSoftCurrency(coins);
        GoTo("Map");
        // The tests rest on the rifle falling short of the mission. This stops a change in the
        // weapon or level data from turning them into checks of nothing.
        ASSERT_TRUE(Presenter().HasUpgradesToBeMade());
    }
    // The switch is static and would otherwise stay on for the tests that follow.
    void TearDown() override { App::ShouldShowWantedAggressiveTutorials = false; }

    static Menu::WantedPinTutorialPresenter& Presenter() {
        return *engine::FindComponent<Menu::WantedPinTutorialPresenter>();
    }
    static WantedPinTutorialInteractor& Flags() { return *App::GetWantedPinTutorialInteractor(); }
    Menu::ButtonDialogPopup& Dialog() const {
        return *At("Popups/ButtonDialog").GetComponent<Menu::ButtonDialogPopup>();
    }
    std::string DialogTitle() const { return TextAt("Popups/ButtonDialog/Frame/Header"); }
    bool DialogShown() const { return IsShown("Popups/ButtonDialog"); }
    /// After the least time in view.
    void Answer(Result answer) {
        RunSeconds(2);
        answer == Result::Confirm ? Dialog().OnUpgrade() : Dialog().OnClose();
        // Gives the dialog time to close, and a screen change started by the answer time to
        // finish, before the test reads Current.
        RunSeconds(1);
    }
    std::string Current() const { return Menu::Control::Instance()->CurrentScreen()->Object().Name(); }
};

TEST_F(WantedPinTutorials, SwitchedOffTheyNeverStandInTheWay) {
    Start(false, 0);
    EXPECT_TRUE(Presenter().OnStartAnywayPressed());
    GoTo("Upgrades");
    EXPECT_TRUE(Presenter().OnBackPressed());
    // There are no coins here, the very case that sets this flag when the switch is on.
    EXPECT_FALSE(Flags().JustEnteredUpgradesWithoutMoney());
    EXPECT_FALSE(DialogShown());
}

TEST_F(WantedPinTutorials, WithTheCoinsStartingAnywayOffersTheUpgradesOnce) {
    Start(true, 100000);
    ASSERT_TRUE(Presenter().HasUpgradesAndEnoughMoney());
    EXPECT_FALSE(Presenter().OnStartAnywayPressed());
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogTitle(), "Upgrade first?");
    Answer(Result::Confirm);
    EXPECT_EQ(Current(), "UpgradesScreen");
    EXPECT_TRUE(Flags().ShowedDialogAfterStartAnyway());
    // The same press now goes through, because the question has been asked once.
    EXPECT_TRUE(Presenter().OnStartAnywayPressed());

    // Leaving the upgrades with the coins unspent asks once, and the answer goes back.
    EXPECT_FALSE(Presenter().OnBackPressed());
    Answer(Result::Confirm);
    EXPECT_EQ(Current(), "MapScreen");
    // A second visit with the coins still unspent: back now works without a question.
    GoTo("Upgrades");
    EXPECT_TRUE(Presenter().OnBackPressed());
}

TEST_F(WantedPinTutorials, WithoutTheCoinsTheyPointAtTheRepeatableMissions) {
    Start(true, 0);
    ASSERT_TRUE(Presenter().HasUpgradesButNotEnoughMoney());
    EXPECT_FALSE(Presenter().OnStartAnywayPressed());
    Answer(Result::Confirm);
    RunFrames(2);
    EXPECT_TRUE(IsShown("Windows/Missions/Map/RepetitionHint"));
    // Choosing the repeatable missions is what the hint asked for, so it disappears.
    User().Regions()[0]->SetSelectedLevelType(LevelData::Type::Repetition);
    RunFrames(2);
    EXPECT_FALSE(IsShown("Windows/Missions/Map/RepetitionHint"));

    // Back to mission 6, so the rifle is too weak for the selected level again.
    User().Regions().SetSelectedLevel(User().Regions()[0]->NormalLevels()[5]);
    GoTo("Upgrades");
    EXPECT_TRUE(Flags().JustEnteredUpgradesWithoutMoney());
    // Opening the shop and dismissing it without buying is what triggers the next question. The
    // flag for having entered without money is used up by it.
    At("Popups/BuyMoney").GetComponent<Menu::Window>()->Show();
    RunSeconds(1);
    At("Popups/BuyMoney").GetComponent<Menu::Window>()->Dismiss();
    RunSeconds(1);
    EXPECT_TRUE(Flags().JustShowedDialogAfterTryingToBuyCoins());
    EXPECT_FALSE(Flags().JustEnteredUpgradesWithoutMoney());
    Answer(Result::Confirm);
    EXPECT_EQ(Current(), "MapScreen");
}

TEST_F(WantedPinTutorials, ADialogClosedWithoutAnAnswerLeavesNoHandlerForTheNextOne) {
    Start(true, 0);
    EXPECT_FALSE(Presenter().OnStartAnywayPressed());
    RunSeconds(2);
    // Back closes the dialog without confirm or cancel being called, so neither answer has had a
    // chance to remove the handlers.
    PressBack();
    RunSeconds(1);
    ASSERT_FALSE(DialogShown());

    // An unrelated question on the same dialog: its answers reach nobody from before.
    Dialog().SetInfo("Title|Yes|No|Body", true);
    Dialog().Show();
    // Both answers are tried in turn. A handler left from the first question would show the hint
    // on confirm, as it does in the test above.
    Answer(Result::Cancel);
    Dialog().Show();
    Answer(Result::Confirm);
    EXPECT_FALSE(IsShown("Windows/Missions/Map/RepetitionHint"));
    EXPECT_FALSE(App::ChangingScene());
    EXPECT_EQ(Current(), "MapScreen");
}

TEST_F(WantedPinTutorials, AQuestionWithoutACancelHandlerForgetsItsConfirmOnCancel) {
    Start(true, 100000);
    GoTo("Upgrades");
    EXPECT_FALSE(Presenter().OnBackPressed());
    // Cancel keeps the player in the upgrades; confirm would have led to the map.
    Answer(Result::Cancel);
    EXPECT_EQ(Current(), "UpgradesScreen");
    Dialog().SetInfo("Title|Yes|No|Body", true);
    Dialog().Show();
    // If the old confirm handler were still attached, this answer would leave for the map.
    Answer(Result::Confirm);
    EXPECT_EQ(Current(), "UpgradesScreen");
}

TEST_F(WantedPinTutorials, TheFlagsAreSavedAndMissingKeysKeepTheirValues) {
    Start(true, 100000);
    // Only the side effect counts here: the flag is set when the question appears, before it is
    // answered.
    Presenter().OnStartAnywayPressed();
    const Framework::SaveValue saved = Flags().Save(App::CreateGameSaveDocument());
    EXPECT_TRUE(saved["ShowedDialogAfterStartAnyway"].ToBool());
    EXPECT_FALSE(saved["ShowedDialogAfterTryingToBuyCoins"].ToBool());
    // Holds a single key. The flag that is absent must stay true after loading instead of falling
    // back to false.
    Framework::SaveObject partial;
    partial.Set("ShowedDialogAfterTryingToBuyCoins", true);
    Flags().Load(partial, App::CreateGameSaveDocument());
    EXPECT_TRUE(Flags().ShowedDialogAfterStartAnyway());
    EXPECT_TRUE(Flags().ShowedDialogAfterTryingToBuyCoins());
}

}  // namespace wanted_pin_tutorials_test
