/*
 * Puts the rating popup through its handlers and reads back its texts, whether it is open, its
 * result and how often AcceptPressed was raised. The fixture starts the game, fetches the popup
 * from the panel control and counts the event; each test then opens the popup, sends an answer and
 * lets time run before it looks.
 */
#include "game/menus/popups/RatingPopup.h"
#include "platform/publisher/OfflinePublisher.h"
#include "support/MenusTest.h"

namespace rating_popup_test {

struct RatingPopupTest : MenusTest {
    void SetUp() override {
        engine::JavaBridge::Install<platform::OfflinePublisher>();
        StartGame();
        popup = PanelControl::Instance()->_ratingPop.Get();
        popup->AcceptPressed.Add(engine::NoOwner, [this] { ++acceptPresses; });
    }
    void Open() {
        popup->Show("Title", "Note", "Sure", "Never");
        RunSeconds(2);
    }
    bool IsOpen() const { return popup->Object().IsActiveSelf(); }

    engine::Ref<Menu::RatingPopup> popup;
    int acceptPresses = 0;
};

TEST_F(RatingPopupTest, ShowsItsFourTextsAndTheBackKeyLeavesTheAnswerAsItWas) {
    Open();
    EXPECT_EQ(TextAt("Popups/Rating/Frame/Header"), "Title");
    EXPECT_EQ(TextAt("Popups/Rating/Frame/Body/Text"), "Note");
    EXPECT_EQ(TextAt("Popups/Rating/Frame/Body/Buttons/Row/Accept"), "Sure");
    EXPECT_EQ(TextAt("Popups/Rating/Frame/Body/Buttons/Row/Decline"), "Never");
    PressBack();
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(popup->Result());
    EXPECT_EQ(acceptPresses, 0);
}

TEST_F(RatingPopupTest, OnlyTheYesButtonRaisesAcceptPressedThoughTheStorePageCountsAsYes) {
    Open();
    popup->OnClickToAdvice();
    RunSeconds(1);
    EXPECT_TRUE(IsOpen());
    popup->OnClickToAccept();
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(popup->Result());
    // Accepting from the store page closes with a true result, yet the count is still 0: only
    // OnAccept further down raises the event.
    EXPECT_EQ(acceptPresses, 0);

    Open();
    popup->OnCancel();
    RunSeconds(1);
    // The round before left the result true, so false here shows that the old answer does not
    // survive a new showing that is cancelled.
    EXPECT_FALSE(popup->Result());
    Open();
    popup->OnAccept();
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(popup->Result());
    EXPECT_EQ(acceptPresses, 1);
}

}  // namespace rating_popup_test
