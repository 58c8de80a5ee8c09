/*
 * Drives the video popups inside the started menus, with a publisher set to complete its videos,
 * and checks what the player gets and when. A video is asked for either straight through ADControl
 * or through a popup; the answer comes back later by callback, so the tests run the game until it
 * arrives. Currency, tips, score and weapons are read from the game's shared objects before and
 * after. Where the reward popup takes part, dismissing it is the step that lets the callback or
 * the weapon through.
 */
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/weapons/WeaponData.h"
#include "game/offers/ADControl.h"
#include "game/offers/popups/VideoBonusPopup.h"
#include "game/offers/popups/WatchVideoWeaponPopup.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/bars/TipsManager.h"
#include "game/ui/bars/TipsPanel.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "platform/publisher/OfflinePublisher.h"
#include "support/MenusTest.h"

namespace video_popups_test {

struct VideoPopups : MenusTest {
    void SetUp() override {
        // The setting and the bridge are in place before StartGame, so whatever the start asks of
        // the publisher already meets them.
        services.settings.Set("publisher.videos", std::string("Complete"));
        engine::JavaBridge::Install<platform::OfflinePublisher>();
        StartGame();
    }

    static Menu::VideoBonusPopup& Bonus() { return *PanelControl::Instance()->giftVideoPop; }
    static int Score() { return UserAppraiseScoreManager::Instance()->UserScore(); }
};

TEST_F(VideoPopups, AKindWatchedToItsDailyLimitIsRefusedWithItsTip) {
    ADControl& ads = *ADControl::instance();
    // Gives back the callback's answer, or an empty optional when none comes within eight seconds.
    // A refused request therefore differs from one answered with false.
    const auto watch = [&] {
        std::optional<bool> answer;
        ads.SetControlWatchVideo(WatchVideoType::免费钻石, WatchVideoSite::封面, false,
                                 {engine::NoOwner, [&](bool watched) { answer = watched; }}, false, true);
        (void)RunUntil([&] { return answer.has_value(); }, 8);
        return answer;
    };
    // Only a panel that is active in the hierarchy and carries this very text counts, so neither a
    // hidden panel nor another tip can match.
    const auto tipShown = [] {
        const std::string text = engine::Localization::Get("VideoWatchTimeEnough");
        for (const auto& tip : TipsManager::Instance()->Object().GetComponentsInChildren<TipsPanel>()) {
            if (tip->Object().IsActiveInHierarchy() &&
                tip->Object().GetComponentInChildren<engine::TextFace>()->Text() == text)
                return true;
        }
        return false;
    };
    // The last argument picks the number: true gives the limit, as here, and false the count
    // reached so far.
    const int limit = ads.GetWatchVideoShowTime(WatchVideoType::免费钻石, true);
    ASSERT_GT(limit, 0);
    for (int video = 0; video < limit; ++video) {
        ASSERT_EQ(watch(), true) << video;
        // Checked after the last permitted video too: reaching the limit shows no tip, only asking
        // again beyond it does.
        EXPECT_FALSE(tipShown()) << video;
    }
    // Asked without watch(), which would run for eight seconds before the tip could be looked for.
    // The longer wait afterwards shows that a refused request leaves its callback uncalled.
    bool answered = false;
    ads.SetControlWatchVideo(WatchVideoType::免费钻石, WatchVideoSite::封面, false,
                             {engine::NoOwner, [&](bool) { answered = true; }}, false, true);
    RunSeconds(0.5);
    EXPECT_TRUE(tipShown());
    RunSeconds(8);
    EXPECT_FALSE(answered);
}

TEST_F(VideoPopups, EachShowTypePaysItsLinesAndCallsBackAfterTheReward) {
    const auto lines = ADControl::instance()->GetWatchVideoReward(WatchVideoType::主界面弹出视频);
    const int diamonds = lines.at(0).count, coins = lines.at(1).count;
    // Show type 1 pays the first line only, 2 the second only, and 0 both. With lines of 5
    // diamonds and 200 coins the rounds would add 5 and 0, then 0 and 200, then 5 and 200.
    for (const auto& [showType, diamondsPaid, coinsPaid] :
         {std::tuple{1, diamonds, 0}, {2, 0, coins}, {0, diamonds, coins}}) {
        const int hardBefore = User().HardCurrency(), softBefore = User().SoftCurrency();
        std::optional<bool> answer;
        Bonus().Show(showType, {engine::NoOwner, [&](bool got) { answer = got; }}, false);
        RunSeconds(1);
        Bonus().OnWatchVideo();
        ASSERT_TRUE(RunUntil([this] { return IsShown("Popups/Reward"); }, 10)) << showType;
        EXPECT_EQ(User().HardCurrency(), hardBefore + diamondsPaid) << showType;
        EXPECT_EQ(User().SoftCurrency(), softBefore + coinsPaid) << showType;
        // The currency is already paid while the reward popup is up, but the caller hears of it
        // only once that popup is dismissed.
        EXPECT_FALSE(answer.has_value());
        PanelControl::Instance()->_getRewardPop->Dismiss();
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 5));
        EXPECT_TRUE(*answer);
    }
    // Three videos were watched above, one for each show type, yet the kind's count stands at 1,
    // so it is no tally of the videos watched through this popup.
    EXPECT_EQ(ADControl::instance()->GetWatchVideoShowTime(WatchVideoType::主界面弹出视频, false), 1);
}

TEST_F(VideoPopups, ClosingUnwatchedCountsOneDeclinedVideo) {
    // Saved first and then read in by the manager, so the drop is measured from a known 100.
    UPlayerUtils::Save(UserAppraiseScoreManager::SavingUserScore, 100);
    UserAppraiseScoreManager::Instance()->ReadUserScore();
    std::optional<bool> answer;
    Bonus().Show(0, {engine::NoOwner, [&](bool got) { answer = got; }}, false);
    RunSeconds(1);
    Bonus().OnClickToClose();
    EXPECT_LT(Score(), 100);
    // Closing answers at once, with no frame run in between. An empty optional is not equal to
    // false, so this also proves that the callback was called.
    EXPECT_EQ(answer, false);
}

TEST_F(VideoPopups, AFullCountEarnsTheVideoWeaponWhenThePopupOpens) {
    const auto* config = ADControl::instance()->GetWatchVideoConfig(WatchVideoType::武器_SSG_69);
    ASSERT_TRUE(config && config->_weaponData);
    // Videos watched elsewhere, as when the game was quit before the last reward closed.
    for (int video = 0; video < config->MaxShowTimes; ++video) {
        bool done = false;
        ADControl::instance()->SetControlWatchVideo(WatchVideoType::武器_SSG_69, WatchVideoSite::免费武器界面, false,
                                                    {engine::NoOwner, [&](bool) { done = true; }}, false, true);
        ASSERT_TRUE(RunUntil([&] { return done; }, 5));
    }
    // Reaching the full count through ADControl alone hands nothing over; the popup does so when
    // it opens and finds the count complete.
    ASSERT_FALSE(config->_weaponData->Owned());
    PanelControl::Instance()->watchVideoWeaponPopup->Show();
    RunSeconds(1);
    EXPECT_TRUE(config->_weaponData->Owned());
}

TEST_F(VideoPopups, TheLastVideoHandsTheWeaponOverOnlyWhenItsRewardIsCollected) {
    const auto* config = ADControl::instance()->GetWatchVideoConfig(WatchVideoType::武器_SSG_69);
    ASSERT_TRUE(config && config->_weaponData && config->MaxShowTimes > 1);
    // Stops one video short: with MaxShowTimes at 5, four are counted here and the fifth is left
    // for the popup's button. The check above for more than one makes sure the loop runs.
    for (int video = 0; video + 1 < config->MaxShowTimes; ++video) {
        bool done = false;
        ADControl::instance()->SetControlWatchVideo(WatchVideoType::武器_SSG_69, WatchVideoSite::免费武器界面, false,
                                                    {engine::NoOwner, [&](bool) { done = true; }}, false, true);
        ASSERT_TRUE(RunUntil([&] { return done; }, 5));
    }
    auto& popup = *PanelControl::Instance()->watchVideoWeaponPopup;
    popup.Show();
    RunSeconds(1);
    ASSERT_FALSE(config->_weaponData->Owned());
    popup.OnClickToWatchVideo();
    auto& reward = *PanelControl::Instance()->_getRewardPop;
    ASSERT_TRUE(RunUntil([&] { return reward.Object().IsActiveSelf(); }, 10));
    // An early handover would have a second to show itself before the next two checks.
    RunSeconds(1);
    EXPECT_FALSE(config->_weaponData->Owned());
    EXPECT_FALSE(PanelControl::Instance()->buyWeaponTanks->Object().IsActiveSelf());
    reward.Dismiss();
    // Dismissing the reward leads to the thanks panel, and by the time that is active the weapon
    // must be owned.
    ASSERT_TRUE(RunUntil([&] { return PanelControl::Instance()->buyWeaponTanks->Object().IsActiveSelf(); }, 5));
    EXPECT_TRUE(config->_weaponData->Owned());
}

}  // namespace video_popups_test
