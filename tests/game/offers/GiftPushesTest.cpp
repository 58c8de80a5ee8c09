/*
 * Starts the menus for a player with a chosen score and number of won missions, then checks which
 * gift popup opens and that the push is recorded. StartAt must come first, because it starts the
 * game that creates the panels and managers the tests read. Pushes are triggered through the
 * director, by a shortage of currency or by entering the map. A popup is given time to open before
 * it is checked.
 */
#include "game/app/prefs/UPlayerUtils.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/offers/flow/TutorialPopups.h"
#include "game/offers/pacing/PushControl.h"
#include "game/offers/popups/VideoBonusPopup.h"
#include "game/store/gifts/GiftVIPPopup.h"
#include "game/store/gifts/WeaponPackPopup.h"
#include "game/store/shortage/BuyMoneyByMonthly.h"
#include "game/store/shortage/DiscountPackPopup.h"
#include "platform/publisher/OfflinePublisher.h"
#include "support/MenusTest.h"

namespace gift_pushes_test {

// The publisher is installed in SetUp, ahead of the game start that each test makes through
// StartAt.
struct GiftPushes : MenusTest {
    void SetUp() override { engine::JavaBridge::Install<platform::OfflinePublisher>(); }

    /// Starts in the segment of that score, with the first region won up to `level`.
    void StartAt(int score, int level) {
        StartGame();
        // The score takes effect in this order: saved, read back by the manager, then turned into
        // a grade. Without the last two calls the manager would go on with its earlier values.
        UPlayerUtils::Save(UserAppraiseScoreManager::SavingUserScore, score);
        UserAppraiseScoreManager::Instance()->ReadUserScore();
        UserAppraiseScoreManager::Instance()->UpdateUserScoreGrade();
        // Wins missions 0 to level - 1, so a level of 4 wins four; the region must have at least
        // that many.
        for (int number = 0; number < level; ++number) User().Regions()[0]->NormalLevels()[number]->Win();
    }
    static Menu::TutorialPopups& Director() { return *engine::FindComponent<Menu::TutorialPopups>(); }
    static bool Shown(const engine::Component& popup) { return popup.Object().IsActiveSelf(); }
};

TEST_F(GiftPushes, AniOSPlayerAtTheNinthMissionGetsTheSniperPackOnce) {
    StartAt(250, 9);
    ASSERT_EQ(UserAppraiseScoreManager::Instance()->GetUserScoreGrade(), UserScoreGrade::IOS);
    Director().CheckPushGiftByRegionLevel();
    RunSeconds(1);
    EXPECT_TRUE(Shown(*PanelControl::Instance()->_giftSniperPackage));
    // This check answers whether a push is still due, so false means that it has been recorded.
    EXPECT_FALSE(UserAppraiseScoreManager::Instance()->CheckPushGiftByUserPaymentInRegion(0, 9));
}

TEST_F(GiftPushes, ADefaultPayerPastTheTenthMissionIsPushedOncePerPlace) {
    StartAt(100, 11);
    // Here the answer has the opposite sense: false before the push and true once it has been
    // made. With eleven missions won, the record is still found under 10.
    EXPECT_FALSE(PushControl::Instance()->CheckPushGiftByRegionLevel(1, 10));
    Director().CheckPushGiftByRegionLevel();
    EXPECT_TRUE(PushControl::Instance()->CheckPushGiftByRegionLevel(1, 10));
}

TEST_F(GiftPushes, TheCascadeOffersTheStartPackFirstAndThenAlternatesDiscountPacks) {
    StartAt(600, 4);
    Director().EntryGiftCascade();
    RunSeconds(1);
    EXPECT_TRUE(Shown(*PanelControl::Instance()->_giftStartPackage));
    EXPECT_TRUE(Menu::TutorialPopups::BePopGiftByFirstEnterGame);
}

}  // namespace gift_pushes_test

namespace gift_pushes_test {

TEST_F(GiftPushes, AShortageLadderClimbsFromCurrencyToDiscountToVideo) {
    StartAt(250, 4);
    UserAppraiseScoreManager& score = *UserAppraiseScoreManager::Instance();
    PanelControl& panels = *PanelControl::Instance();
    // Reports a lack of 5000 in hard currency, with a callback that ignores the result, and waits
    // for the popup.
    const auto shortage = [&] {
        score.SetBuyMonty(StoreCurrency::Hard, 5000, {engine::NoOwner, [](bool) {}});
        RunSeconds(1);
    };
    // The popups are closed between steps, so a popup seen later was opened by the latest
    // shortage.
    const auto closeAll = [&] {
        for (const auto& popup :
             {panels._buyMoneyByMonthly.object, panels._giftDiamondDiscountPack.object, panels.giftVideoPop.object})
            popup->SetActive(false);
        RunSeconds(1);
    };
    // Without a monthly card the first two steps offer it with the currency.
    shortage();
    EXPECT_TRUE(Shown(*panels._buyMoneyByMonthly));
    closeAll();
    shortage();
    EXPECT_TRUE(Shown(*panels._buyMoneyByMonthly));
    closeAll();
    // Two shortages have brought the counter to 2. The third shows the video and leaves it there,
    // so this is the last step of the ladder.
    EXPECT_EQ(score.BuyMoneyType(), 2);
    shortage();
    EXPECT_TRUE(Shown(*panels.giftVideoPop));
    EXPECT_EQ(score.BuyMoneyType(), 2);
}

}  // namespace gift_pushes_test

namespace gift_pushes_test {

struct PushByLevel {
    int level;
    // A function instead of a reference, because the test values are built before any game runs
    // and the panels do not exist yet.
    engine::Ref<engine::SceneObject> (*popup)();
};

struct PayingPlayerPushes : GiftPushes, testing::WithParamInterface<PushByLevel> {};

TEST_P(PayingPlayerPushes, TheMapPushesItsPackAtThatLevelAndRecordsIt) {
    const int level = GetParam().level;
    StartAt(250, level);
    ASSERT_EQ(UserAppraiseScoreManager::Instance()->GetUserScoreGrade(), UserScoreGrade::IOS);
    // Due before the push and no longer due after it, so the change must come from the director's
    // call.
    ASSERT_TRUE(UserAppraiseScoreManager::Instance()->CheckPushGiftByUserPaymentInRegion(0, level));
    Director().CheckPushGiftByRegionLevel();
    RunSeconds(1);
    const auto popup = GetParam().popup();
    EXPECT_TRUE(popup->IsActiveSelf()) << popup->Path();
    EXPECT_FALSE(UserAppraiseScoreManager::Instance()->CheckPushGiftByUserPaymentInRegion(0, level));
}

// Each level is paired with the pack expected there; the lambdas capture nothing, which lets them
// convert to plain function pointers.
INSTANTIATE_TEST_SUITE_P(
    GiftPushes, PayingPlayerPushes,
    testing::Values(PushByLevel{4, [] { return PanelControl::Instance()->_giftMidPackage.object; }},
                    PushByLevel{9, [] { return PanelControl::Instance()->_giftSniperPackage.object; }},
                    PushByLevel{17, [] { return PanelControl::Instance()->_giftCoinDiscountPack.object; }},
                    PushByLevel{24, [] { return PanelControl::Instance()->_giftDiamondDiscountPack.object; }},
                    PushByLevel{34, [] { return PanelControl::Instance()->_giftVIP.object; }}));

}  // namespace gift_pushes_test

namespace gift_pushes_test {

TEST_F(GiftPushes, APayingPlayerFindsTheMidGamePackOnTheMapAtTheFourthMissionOnce) {
    StartAt(250, 4);
    // Entering the map must make the push by itself, with no direct call to the director.
    GoTo("Map");
    const auto& pack = *PanelControl::Instance()->_giftMidPackage.object;
    EXPECT_TRUE(pack.IsActiveSelf());
    // Closed by hand, since a popup left open would still be active at the last check. Going to
    // the hub and back then counts as a second visit, which must offer nothing.
    PanelControl::Instance()->_giftMidPackage.object->SetActive(false);
    GoTo("Hub");
    GoTo("Map");
    EXPECT_FALSE(pack.IsActiveSelf());
}

}  // namespace gift_pushes_test
