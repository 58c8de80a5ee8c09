/*
 * Runs the payer score through relaunches and checks how a stored score becomes a segment, and how
 * score, segment and saved flags steer ads, gift packs and pushes. A new score does not always
 * move the segment at once: a server base score leaves it alone until the next launch, while a
 * purchase changes it within the same run. Launch with a time span starts the game again that much
 * later, which is how the tests tell a same-day restart from a new day. The manager is fetched
 * afresh through Score() at every use, so no test carries a reference over a launch.
 */
#include "game/app/prefs/UPlayerUtils.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "support/AppTest.h"

namespace payer_score_test {

using engine::TimeSpan;

struct PayerScore : AppTest {
    void SetUp() override { Launch(); }

    static UserAppraiseScoreManager& Score() { return *UserAppraiseScoreManager::Instance(); }
    /// Stores a score and starts the game again on the same day.
    void LaunchWithScore(int score) {
        // The save has to come before the launch, because it is the launch that turns the stored
        // number into a segment.
        UPlayerUtils::Save(UserAppraiseScoreManager::SavingUserScore, score);
        Launch();
    }
};

TEST_F(PayerScore, ANewPlayerStartsInTheDefaultSegmentAndGetsTheDailyPointsOnceADay) {
    // The publisher's base score replaces the first run's daily points.
    EXPECT_EQ(Score().UserScore(), Score().UserBaseScore());
    EXPECT_EQ(Score().GetUserScoreGrade(), UserScoreGrade::默认付费用户);
    EXPECT_TRUE(Score().BeFirstEnterGame());
    // One hour later is still the same day, so the score must not move; only the first-run flag
    // drops.
    Launch(TimeSpan::FromHours(1));
    EXPECT_EQ(Score().UserScore(), Score().UserBaseScore());
    EXPECT_FALSE(Score().BeFirstEnterGame());
    Launch(TimeSpan::FromDays(1));
    // The daily amount is measured as a difference, so the test does not depend on the configured
    // number. It has to be positive, or the check after the next launch could not tell one grant
    // from two.
    const int daily = Score().UserScore() - Score().UserBaseScore();
    EXPECT_GT(daily, 0);
    Launch(TimeSpan::FromHours(1));
    EXPECT_EQ(Score().UserScore(), Score().UserBaseScore() + daily);
}

TEST_F(PayerScore, TheServerBaseScoreCountsOnlyInTheFirstRun) {
    // Clearing the flag lets the next server base score in. The 1500 is then taken, and the 10
    // that follows is ignored.
    UPlayerUtils::Save("beHasSetBaseScore", 0);
    const UserScoreGrade before = Score().GetUserScoreGrade();
    Score().SetServerBaseScore(1500);
    EXPECT_EQ(Score().UserScore(), 1500);
    EXPECT_EQ(Score().GetUserScoreGrade(), before);
    Score().SetServerBaseScore(10);
    EXPECT_EQ(Score().UserScore(), 1500);

    // The flag is cleared once more, but the game is now past its first run. The relaunch moves
    // the segment to match 1500, the 10 is still refused, and the flag reads as set at the end.
    UPlayerUtils::Save("beHasSetBaseScore", 0);
    Launch(TimeSpan::FromHours(1));
    EXPECT_EQ(Score().GetUserScoreGrade(), UserScoreGrade::大额付费用户);
    Score().SetServerBaseScore(10);
    EXPECT_EQ(Score().UserScore(), 1500);
    EXPECT_TRUE(Score().beHasSetBaseScore());
}

TEST_F(PayerScore, TheBandsReachEveryNineSegments) {
    // One sample score for each segment. The samples do not fix the exact borders: they only show,
    // for example, that one lies somewhere above 25 and no higher than 45.
    const std::pair<int, UserScoreGrade> cases[] = {
        {0, UserScoreGrade::强弹用户},
        {25, UserScoreGrade::广告_强弹用户},
        {45, UserScoreGrade::纯广告用户},
        {100, UserScoreGrade::默认付费用户},
        {250, UserScoreGrade::IOS},
        {350, UserScoreGrade::小额付费用户},
        {600, UserScoreGrade::纯计费用户},
        {900, UserScoreGrade::中额付费用户},
        {100000, UserScoreGrade::大额付费用户},
    };
    for (const auto& [score, segment] : cases) {
        LaunchWithScore(score);
        EXPECT_EQ(Score().GetUserScoreGrade(), segment) << score;
    }
}

TEST_F(PayerScore, DeclinesFallToZeroButAPaymentKeepsAFloor) {
    // The score starts as low as 5 so that a single decline is enough to bring it down to 0.
    LaunchWithScore(5);
    Score().UpdateUserScore(ScoreType::枪械折扣, 0, false, false);
    EXPECT_EQ(Score().UserScore(), 0);
    // A charge id with no row changes nothing, though other purchases have rows.
    Score().UpdateUserScore(ScoreType::计费点, 999, true, true);
    EXPECT_EQ(Score().UserScore(), 0);

    // A real purchase lifts the score from 0 to the payer's minimum. The same decline that took 5
    // to 0 before now stops at that minimum, and the segment follows without a relaunch.
    EXPECT_EQ(Buy(Pack("Starter"), StoreCurrency::Iap), Store::BuyResult::Succeeded);
    EXPECT_TRUE(Score().BeHasBuyPayment());
    EXPECT_EQ(Score().UserScore(), Score().GetUserMinScore());
    Score().UpdateUserScore(ScoreType::枪械折扣, 0, false, false);
    EXPECT_EQ(Score().UserScore(), Score().GetUserMinScore());
    EXPECT_EQ(Score().GetUserScoreGrade(), UserScoreGrade::小额付费用户);
}

TEST_F(PayerScore, TheEditionOverridesTheSegment) {
    // This score alone gives the top segment, so the first three rows can only get theirs from the
    // edition. The last row shows an edition that leaves the score's own segment in place.
    LaunchWithScore(100000);
    const std::pair<const char*, UserScoreGrade> cases[] = {
        {"纯计费版本", UserScoreGrade::纯计费用户},
        {"国内Android", UserScoreGrade::默认付费用户},
        {"国内android_投放", UserScoreGrade::纯广告用户},
        {"广告版本", UserScoreGrade::大额付费用户},
    };
    for (const auto& [edition, segment] : cases) {
        // The edition must be set before the launch that is to use it; each turn replaces the one
        // before.
        SetForEveryLaunch(std::string("UserAppraiseScoreManager._appVersion=") + edition);
        Launch();
        EXPECT_EQ(Score().GetUserScoreGrade(), segment) << edition;
    }
}

TEST_F(PayerScore, TheResultInterstitialFollowsTheBandIntervalAndDailyCap) {
    // These wins get the player past the tutorial's block on the menus, which is checked below
    // before any ad is asked for.
    for (int level = 0; level < 4; ++level) User().Regions()[0]->NormalLevels()[level]->Win();
    LaunchWithScore(100);  // the default segment: after three missions, four a day
    EXPECT_FALSE(User().TutorialBlockMenuAccess());
    std::vector<int> shownAt;
    for (int mission = 0; mission < 40; ++mission) {
        // Raising the counter by hand stands for playing a mission. After the ad at 0, the asks at
        // 1, 2 and 3 are refused and 4 shows again. The fourth ad comes at 12, and from then on
        // the daily cap refuses the rest, 16 included.
        if (Score().ShowADBySettlt()) shownAt.push_back(mission);
        ++UserAppraiseScoreManager::enterLevelTimeBySettltShowAD;
    }
    EXPECT_THAT(shownAt, testing::ElementsAre(0, 4, 8, 12));
    EXPECT_EQ(Score().ShowTimeBySettltShowAD(), 4);
    Launch(TimeSpan::FromDays(1));
    EXPECT_EQ(Score().ShowTimeBySettltShowAD(), 0);
}

TEST_F(PayerScore, TheDiscountGiftListKeepsItsLeadingEmptyEntry) {
    const std::string first = Score().GetPopGiftStoreItemPackData(false)->UniqueId();
    Score().SetBuyGiftSoftOrHard(first);
    EXPECT_EQ(UPlayerUtils::GetString(UserAppraiseScoreManager::SAVE_DiscountGiftBuyData), "_" + first);
    // The saved text is split by underscores and begins with an empty entry, so one purchase is
    // stored as an underscore and the id. The relaunch proves that this form can be read back and
    // that the bought pack is not offered again.
    Launch();
    EXPECT_TRUE(Score().CheckDisountGiftBuy(first));
    EXPECT_NE(Score().GetPopGiftStoreItemPackData(false)->UniqueId(), first);
}

TEST_F(PayerScore, RegionPushGiftsComeAtTheirLevelsOnce) {
    EXPECT_TRUE(Score().CheckPushGiftByUserPaymentInRegion(0, 4));
    EXPECT_FALSE(Score().CheckPushGiftByUserPaymentInRegion(0, 5));
    EXPECT_FALSE(Score().CheckPushGiftByUserPaymentInRegion(4, 9));
    // Recording the push is what the last check relies on: the pair 0 and 4, which had a gift
    // before, now gets a no.
    Score().SetPushGiftByUserPaymentInRegion(0, 4);
    EXPECT_FALSE(Score().CheckPushGiftByUserPaymentInRegion(0, 4));
}

TEST_F(PayerScore, TheLadderStepReadsOneOnceTheMonthlyPopupSold) {
    // The stored step is not returned as it is: 5 reads back as 2. With the success flag set, the
    // same stored step reads as 1.
    Score().SetBuyMoneyType(5);
    EXPECT_EQ(Score().BuyMoneyType(), 2);
    Score().SetBeBuyMoneySuccess(true);
    EXPECT_EQ(Score().BuyMoneyType(), 1);
}

}  // namespace payer_score_test
