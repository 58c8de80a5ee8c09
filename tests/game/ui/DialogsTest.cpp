/*
 * Tests the message, question, reward and gift popups and the rising tips inside the started
 * game's menus. A test usually calls StartGame, fetches a popup by its name under "Popups", drives
 * it through its own methods or real input and reads the texts and visible objects back. Callbacks
 * write to a shared list of events, so their order and number can be compared. Time has to run
 * between steps, because opening, closing and rising take a while.
 */
#include "game/content/items/CurrencyItemData.h"
#include "game/ui/bars/TipsManager.h"
#include "game/ui/bars/TipsPanel.h"
#include "game/ui/windows/ButtonDialogPopup.h"
#include "game/ui/windows/DialogPopup.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/GiftConfirmationPopup.h"
#include "support/MenusTest.h"

namespace {

using testing::ElementsAre;

// A key without a text reads as itself, so these tests give the texts in place of keys.
struct Dialogs : MenusTest {
    // Dereferences what GetComponent returns, so the name and the type must both match the menus.
    template <class T>
    T& Popup(const std::string& name) const {
        return *At("Popups/" + name).GetComponent<T>();
    }
    /// "title|confirm|cancel|body", with "-" for a hidden cancel button.
    std::string Question() const {
        const std::string frame = "Popups/ButtonDialog/Frame/", cancel = frame + "Body/Buttons/Row/Cancel";
        return fmt::format("{}|{}|{}|{}", TextAt(frame + "Header"), TextAt(frame + "Body/Buttons/Row/Ok"),
                           At(cancel).IsActiveSelf() ? TextAt(cancel) : "-", TextAt(frame + "Body/Text"));
    }

    std::vector<std::string> events;
    // Owner of the subscriptions, kept as a member so that it lasts through the whole test.
    engine::Entity listener;
};

TEST_F(Dialogs, ADialogHoldsForItsViewTimeAlsoWhileTheGameIsPausedButNoLonger) {
    StartGame({"Menu.DialogPopup._minViewTime=2"});
    engine::Time::SetScale(0);
    auto& dialog = Popup<Menu::DialogPopup>("Dialog");
    dialog.SetInfo("Title|Body|Ignored", true);
    dialog.Show();
    RunSeconds(1.5);
    // Both ways of closing come at 1.5 of the 2 seconds and are refused. They are not saved up
    // either: at 2.1 seconds the dialog is still there.
    dialog.OnClose();
    PressBack();
    RunSeconds(0.6);
    ASSERT_TRUE(IsShown("Popups/Dialog"));
    EXPECT_EQ(TextAt("Popups/Dialog/Frame/Body"), "Body");

    // New text does not start the view time again, so the close right after it works.
    dialog.SetInfo("Another|Text", true);
    dialog.OnClose();
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("Popups/Dialog"));
}

TEST_F(Dialogs, ADialogWithoutAViewTimeIsNeverLocked) {
    StartGame({"Menu.DialogPopup._minViewTime=0"});
    Popup<Menu::DialogPopup>("Dialog").SetInfo("Title", "Body");
    EXPECT_TRUE(Popup<Menu::DialogPopup>("Dialog").CanDismiss());
}

TEST_F(Dialogs, TheNumberOfPartsDecidesTheButtons) {
    StartGame();
    auto& dialog = Popup<Menu::ButtonDialogPopup>("ButtonDialog");
    // Four parts are title, confirm, cancel and body, and a fifth is dropped. Three leave out
    // cancel and hide its button. Two set title and body, and one just the body with an empty
    // title; both leave the buttons as the row before set them, so the order of the rows matters.
    for (const auto& [text, shown] : {std::pair{"T|Yes|No|B|Extra", "T|Yes|No|B"},
                                      {"T2|B2", "T2|Yes|No|B2"},
                                      {"T|Go|B", "T|Go|-|B"},
                                      {"Plain", "|Go|-|Plain"}}) {
        dialog.SetInfo(text, true);
        dialog.Show();
        EXPECT_EQ(Question(), shown);
    }
    // The argument goes in before the text is split, so its "|" counts: "T|a|b" has three parts,
    // and a becomes the confirm text.
    dialog.SetInfo("T|{0}", true, {"a|b"});
    EXPECT_EQ(Question(), "T|a|-|b");
    // Here the split comes first and only the body is filled in, so the title keeps its "{0}" and
    // the argument its "|".
    dialog.SetInfoFormat("{0}|{0}", {"a|b"});
    EXPECT_EQ(Question(), "{0}|a|-|a|b");
}

TEST_F(Dialogs, AnAnswerComesAfterTheDismissalAndTheBackKeyGivesNone) {
    StartGame();
    auto& dialog = Popup<Menu::ButtonDialogPopup>("ButtonDialog");
    // Reads the result inside the dismissal, which shows that it is already set before Confirm is
    // raised.
    dialog.Dismissed.Add(&listener, [&](auto) { events.push_back(fmt::format("closed {}", dialog.Result())); });
    dialog.Confirm.Add(&listener, [&] { events.push_back("confirmed"); });
    dialog.Cancel.Add(&listener, [&] { events.push_back("cancelled"); });
    dialog.Show();
    RunSeconds(1);
    dialog.OnUpgrade();
    // Shown again without new settings. The result must be back at None by the next dismissal, not
    // still Confirm.
    dialog.Show();
    RunSeconds(1);
    PressBack();
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("closed Confirm", "confirmed", "closed None"));
}

TEST_F(Dialogs, RewardsFillOneCellOrARow) {
    StartGame();
    auto& popup = Popup<Menu::GetRewardPopup>("Reward");
    popup.Show({{ItemID::Coin, 500}});
    EXPECT_EQ(TextAt("Popups/Reward/Stage/Single/Cell/Amount"), "x500");
    EXPECT_TRUE(IsShown("Popups/Reward/Stage/Single/Cell/Coin"));

    // Two rewards use the row of cells instead of the single one. An amount of energy equal to the
    // maximum is shown as "Full" without a number, and the last argument picks the video title.
    popup.Show({{ItemID::Diamond, 5}, {ItemID::Energy, User().MaxEnergy()}}, {}, true);
    for (const char* shown : {"Cells/Cell1/Diamond", "Cells/Cell2/Full", "Titles/Video"}) {
        EXPECT_TRUE(IsShown(std::string("Popups/Reward/Stage/") + shown)) << shown;
    }
    for (const char* hidden : {"Single", "Cells/Cell2/Amount", "Cells/Cell3", "Titles/Plain"}) {
        EXPECT_FALSE(IsShown(std::string("Popups/Reward/Stage/") + hidden)) << hidden;
    }
}

TEST_F(Dialogs, EveryRewardCallbackRunsExactlyOnce) {
    StartGame();
    auto& popup = Popup<Menu::GetRewardPopup>("Reward");
    const auto note = [&](std::string name) {
        // The name is copied into the callback, because the parameter is gone by the time it runs.
        return engine::Callback<>(&listener, [=, this] { events.push_back(name); });
    };
    popup.Show({}, note("first"));
    // Shown while the first popup is open, and its callback opens a third from within.
    popup.Show({}, {&listener, [&] { popup.Show({}, note("from a callback")); }});
    RunFrames();
    // Three presses suffice even if each of the three calls to Show gets a turn of its own.
    for (int closing = 0; closing < 3; ++closing) {
        PressBack();
        RunSeconds(1);
    }
    EXPECT_THAT(events, ElementsAre("first", "from a callback"));
}

TEST_F(Dialogs, CollectAnswersOnlyOnceItsDelayIsOverButTheBackKeyAtOnce) {
    StartGame();
    auto& popup = Popup<Menu::GetRewardPopup>("Reward");
    // Taps the button's place on the screen instead of calling a method, so the touch goes through
    // the input.
    const auto collect = [&] { Tap(engine::Vector2(root->ToLocalPoint(At("Popups/Reward/Collect").Position()))); };
    popup.Show({{ItemID::Coin, 500}});
    RunFrames(2);
    // This tap comes two frames after Show, and 0.4 seconds later the popup is still open. The
    // same tap after 0.7 seconds closes it.
    collect();
    RunSeconds(0.4);
    EXPECT_TRUE(IsShown("Popups/Reward"));
    RunSeconds(0.3);
    collect();
    RunSeconds(0.6);
    EXPECT_FALSE(IsShown("Popups/Reward"));

    popup.Show({{ItemID::Coin, 500}});
    RunFrames(2);
    PressBack();
    RunSeconds(0.6);
    EXPECT_FALSE(IsShown("Popups/Reward"));
}

TEST_F(Dialogs, AGiftIsWordedByItsCurrencyAndAmount) {
    StartGame();
    const std::tuple<engine::Ref<ItemData>, int, const char*> cases[] = {
        {User().HardCurrencyData(), 1, "You received a diamond!"},
        {User().HardCurrencyData(), 5, "You received 5 diamonds!"},
        {User().SoftCurrencyData(), 150, "You received 150 coins!"},
    };
    for (const auto& [item, amount, text] : cases) {
        Popup<Menu::GiftConfirmationPopup>("GiftConfirmation").Show(item, "RewardTitle", "", amount);
        EXPECT_EQ(TextAt("Popups/GiftConfirmation/Frame/Body/Text"), text);
        // The count appears up to 99, so the gift of 150 names its amount in the sentence alone.
        EXPECT_EQ(IsShown("Popups/GiftConfirmation/Frame/Body/Gift/Count"), amount <= 99);
    }
}

TEST_F(Dialogs, TipsRiseWhilePausedAndAreUsedAgain) {
    // Comes before any menus exist. The three tips counted further down show that it is not kept
    // for later.
    TipsManager::ShowTips("Nobody is there to show this");
    StartGame();
    engine::Time::SetScale(0);
    for (const char* tip : {"a", "b", "c"}) TipsManager::ShowTips(tip);
    RunSeconds(2.05);
    const auto tips = root->GetComponentsInChildren<TipsPanel>();
    ASSERT_EQ(tips.size(), 3u);
    for (const auto& tip : tips) EXPECT_EQ(tip->Object().LocalPosition().y, 270);

    RunSeconds(1);
    TipsManager::ShowTips("d");
    const auto again = root->GetComponentsInChildren<TipsPanel>();
    // By now the first tips have run their course, so "d" takes one of those three objects and
    // starts it from height 0.
    EXPECT_THAT(tips, testing::Contains(again.at(0)));
    EXPECT_EQ(again.at(0)->Object().LocalPosition().y, 0);
    // A tip used again is seen as well as the first: its text is drawn at full strength once it has faded in.
    RunSeconds(1);
    EXPECT_EQ(again.at(0)->Object().GetComponentInChildren<engine::TextFace>()->Text(), "d");
    EXPECT_GT(DrawnAlpha(*again.at(0)->Object().FindChild("Text")), 0.9f);
}

}  // namespace
