/*
 * Checks how ADControl counts, pays and refuses videos, with a publisher that completes them
 * unless a test sets it otherwise. Watch asks for a video and waits for its answer, which may be
 * true, false or none at all. Launch starts the game again, and the time span given to it moves
 * the clock on, so a test over the daily reset also covers what is kept from one start to the
 * next.
 */
#include "engine/services/Device.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/audio/Music.h"
#include "game/offers/ADControl.h"
#include "support/AppTest.h"

namespace videos_test {

using engine::TimeSpan;

struct Videos : AppTest {
    void SetUp() override {
        services.settings.Set("publisher.videos", std::string("Complete"));
        Launch();
    }

    static ADControl& Ads() { return *ADControl::instance(); }
    /// Asks for a video of a kind and waits for its answer; none when the request was refused.
    std::optional<bool> Watch(WatchVideoType type, WatchVideoSite site = WatchVideoSite::封面) {
        std::optional<bool> answer;
        Ads().SetControlWatchVideo(type, site, false, {engine::NoOwner, [&](bool watched) { answer = watched; }}, false,
                                   true);
        (void)RunUntil([&] { return answer.has_value(); }, 8);
        return answer;
    }
};

TEST_F(Videos, AKindPaysItsLinesUntilItsDailyLimitAndAgainTheNextDay) {
    const int limit = Ads().GetWatchVideoShowTime(WatchVideoType::免费钻石, true);
    const int reward = Ads().GetWatchVideoReward(WatchVideoType::免费钻石).at(0).count;
    const int before = User().HardCurrency();
    for (int video = 0; video < limit; ++video) EXPECT_EQ(Watch(WatchVideoType::免费钻石), true);
    // Each video pays the same line again: a limit of 5 and a reward of 2 would make 10.
    EXPECT_EQ(User().HardCurrency(), before + limit * reward);
    EXPECT_FALSE(Watch(WatchVideoType::免费钻石).has_value());
    EXPECT_TRUE(Ads().CheckWatchVideoShowTimeOver(WatchVideoType::免费钻石));

    // Starting the game again within the day must not clear the count; only the new day does.
    Launch(TimeSpan::FromHours(2));
    EXPECT_TRUE(Ads().CheckWatchVideoShowTimeOver(WatchVideoType::免费钻石));
    Launch(TimeSpan::FromDays(1));
    EXPECT_EQ(Watch(WatchVideoType::免费钻石), true);
}

TEST_F(Videos, WeaponVideosKeepTheirProgressOverTheDailyReset) {
    EXPECT_EQ(Watch(WatchVideoType::武器_SSG_69, WatchVideoSite::免费武器界面), true);
    EXPECT_EQ(Watch(WatchVideoType::武器_SSG_69, WatchVideoSite::免费武器界面), true);
    Launch(TimeSpan::FromDays(1));
    // The same passing of a day that frees the diamond videos above leaves this count at 2.
    EXPECT_EQ(Ads().GetWatchVideoShowTime(WatchVideoType::武器_SSG_69, false), 2);
}

TEST_F(Videos, TheServerLimitStopsVideoOffersUntilTheNextDay) {
    services.settings.Set("publisher.videos", std::string("Limit"));
    Launch();
    // An answer of false, not a missing one: the request went through and the video was not
    // watched, whereas a used-up daily limit gives no answer.
    EXPECT_EQ(Watch(WatchVideoType::免费金币), false);
    EXPECT_FALSE(Ads().BeServerHasWatchTime());
    // The server's limit is kept apart from each kind's own count, which is not used up here. It
    // also holds back the diamond gift, although only a coin video was asked for.
    EXPECT_FALSE(Ads().CheckWatchVideoShowTimeOver(WatchVideoType::免费金币));
    EXPECT_FALSE(Ads().CanGiftDiamondVideo());
    // The publisher is still set to its limit at this start, so it is the new day that lifts the
    // block.
    Launch(TimeSpan::FromDays(1));
    EXPECT_TRUE(Ads().BeServerHasWatchTime());
}

TEST_F(Videos, AnUnreadableResetDateCountsAsNone) {
    UPlayerUtils::Save("ADControl_DataTime", "31.12.2026 garbage");
    Launch(TimeSpan::FromDays(1));
    // The unreadable text must have been replaced during the start by a date that parses, or the
    // next reset would have nothing to count from.
    EXPECT_TRUE(engine::DateTime::TryParseRoundTrip(UPlayerUtils::GetString("ADControl_DataTime")).has_value());
}

TEST_F(Videos, AVideoInTheEditorWaitsThreeRealSecondsAndLeavesTheMusicSettingAlone) {
    // The device is shared between tests, so the flag is put back at the end.
    engine::Device::Get().isEditor = true;
    App::SetMusicEnabled(true);
    std::optional<bool> answer;
    Ads().SetWatchVideo(WatchVideoSite::封面, {engine::NoOwner, [&](bool watched) { answer = watched; }}, true);
    EXPECT_TRUE(App::PayWait()->IsActiveSelf());
    // The two waits, 2.5 and then 1, bracket the three seconds: no answer after the first, an
    // answer after the second.
    RunSeconds(2.5);
    EXPECT_FALSE(answer.has_value());
    // Two separate states: the player's setting stays on while the playing music is muted, and the
    // mute goes when the video ends.
    EXPECT_TRUE(App::MusicEnabled());
    EXPECT_TRUE(Framework::Music::Mute());
    RunSeconds(1);
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(Framework::Music::Mute());
    EXPECT_FALSE(App::PayWait()->IsActiveSelf());
    engine::Device::Get().isEditor = false;
}

TEST_F(Videos, CoinLinesGrowWithTheSpecialLevelsWonAndFollowTheServer) {
    const int base = Ads().GetWatchVideoReward(WatchVideoType::免费金币).at(0).count;
    for (int level = 0; level < 3; ++level) User().Regions()[0]->SpecialLevels()[level]->Win();
    // Three wins raise the line by three tenths and the fraction is cut off, so a base of 25 would
    // pay 32.
    EXPECT_EQ(Ads().GetWatchVideoReward(WatchVideoType::免费金币).at(0).count, static_cast<int>(base * 1.3f));
    // The 50 replaces the coin base, and the factor for the wins still applies, giving 65. The -1
    // leaves a diamond line that still pays something.
    Ads().SetVideoRewardByCoinAndDiamond(50, -1);
    const auto bonus = Ads().GetWatchVideoReward(WatchVideoType::主界面弹出视频);
    EXPECT_EQ(bonus.at(1).count, static_cast<int>(50 * 1.3f));
    EXPECT_GT(bonus.at(0).count, 0);
}

TEST_F(Videos, TheDoubleCoinsOfferWaitsForEnoughMissionsBySegment) {
    for (int level = 0; level < 4; ++level) User().Regions()[0]->NormalLevels()[level]->Win();
    Ads().enterGameTimesBySuccess = 4;
    EXPECT_FALSE(Ads().CanShowSuccessVideo(0, UserScoreGrade::中额付费用户));
    Ads().enterGameTimesBySuccess = 5;
    EXPECT_TRUE(Ads().CanShowSuccessVideo(0, UserScoreGrade::中额付费用户));
    // A granted offer sets the counter back to 0, so the call is more than a question and the
    // order of these checks matters. At 0, 大额付费用户 is refused while 纯广告用户 is still offered the
    // video.
    EXPECT_EQ(Ads().enterGameTimesBySuccess, 0);
    EXPECT_FALSE(Ads().CanShowSuccessVideo(0, UserScoreGrade::大额付费用户));
    EXPECT_TRUE(Ads().CanShowSuccessVideo(0, UserScoreGrade::纯广告用户));
}

}  // namespace videos_test
