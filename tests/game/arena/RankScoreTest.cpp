/*
 * Checks the arena's score rules from grade bands and gains up to the weekly season, and the
 * lenient reading of server answers. A score change is uploaded first, and the stored score
 * follows only when the answer arrives, so tests run a few frames between SetRankScore and reading
 * the score. PVPEnd ties a finished match to score, streaks and experience. Launching again with a
 * time span moves the clock on and lets the season roll over. The reward and parser tests need no
 * running game.
 */
#include <gmock/gmock.h>

#include "engine/widgets/text/Localization.h"
#include "game/app/time/TimeDataManager.h"
#include "game/arena/ArenaTest.h"
#include "game/arena/CountryManager.h"
#include "game/arena/match/PVPSettle.h"
#include "game/arena/ranks/CommonRankData.h"

using testing::ElementsAre;

TEST(PVPGradeTest, MapsScoresToGradesAndTiers) {
    // A grade covers 100 points and includes its upper end: 100 is still in the lowest grade, 101
    // in the next. The top grade starts at 3901 and has no upper end.
    const std::vector<std::pair<int, PVPGrade>> cases = {
        {0, PVPGrade::青铜5},   {100, PVPGrade::青铜5},  {101, PVPGrade::青铜4},  {500, PVPGrade::青铜1},
        {501, PVPGrade::白银5}, {3900, PVPGrade::王者2}, {3901, PVPGrade::王者1}, {99999, PVPGrade::王者1}};
    for (const auto& [score, grade] : cases) EXPECT_EQ(PVPGrades::Of(score), grade) << score;
    EXPECT_EQ(PVPGrades::Tier(PVPGrade::王者1), 7);
    EXPECT_EQ(PVPGrades::Division(PVPGrade::白银3), 3);
}

class RankScoreTest : public ArenaTest {
protected:
    RankScoreTest() { Launch(); }
};

TEST_F(RankScoreTest, ChangesByTierRowAndRank) {
    SetScore(500);
    // The points depend on the tier: first place earns 60 at 500, the last score of its tier, and
    // 50 at 501.
    EXPECT_EQ(Arena().GetChangeScore(1), 60);
    EXPECT_EQ(Arena().GetChangeScore(8), -9);
    // The table ends at place 8, so place 9 changes nothing.
    EXPECT_EQ(Arena().GetChangeScore(9), 0);
    SetScore(501);
    EXPECT_EQ(Arena().GetChangeScore(1), 50);
    SetScore(3950);
    EXPECT_EQ(Arena().GetChangeScore(1), 18);
}

TEST_F(RankScoreTest, CapsAGainAtTheBoundaryAndPlaysTheSeriesThere) {
    SetScore(480);
    // 480 + 60 would pass the boundary at 500, so the gain is cut to 20.
    EXPECT_EQ(Arena().SetRankScore(60), 20);
    RunFrames(3);
    EXPECT_EQ(Arena().GetPVPScore(), 500);
    EXPECT_EQ(UploadedScores().back(), "500");

    const size_t uploads = UploadedScores().size();
    // At the boundary matches are played as a series of three. Second place enters a win and sixth
    // a loss, and until the series is decided the score stays and nothing is uploaded.
    EXPECT_EQ(Arena().SetRankScore(Arena().GetChangeScore(2)), 0);
    EXPECT_EQ(Arena().SetRankScore(Arena().GetChangeScore(6)), 0);
    EXPECT_EQ(UploadedScores().size(), uploads);
    EXPECT_THAT(Arena().GetPVPUpgradeInfo(),
                ElementsAre(PVPUpgradeInfo::胜利, PVPUpgradeInfo::失败, PVPUpgradeInfo::没打));

    // The second win decides the series: it pays 30, leads across the boundary to 530 and clears
    // the three slots.
    EXPECT_EQ(Arena().SetRankScore(Arena().GetChangeScore(1)), 30);
    RunFrames(3);
    EXPECT_EQ(Arena().GetPVPScore(), 530);
    EXPECT_THAT(Arena().GetPVPUpgradeInfo(),
                ElementsAre(PVPUpgradeInfo::没打, PVPUpgradeInfo::没打, PVPUpgradeInfo::没打));

    SetScore(600);
    Arena().SetPVPUpgradeInfo({PVPUpgradeInfo::失败, PVPUpgradeInfo::失败, PVPUpgradeInfo::没打});
    // With two losses entered, the series is lost even though this match brings a gain. It costs
    // 50 points and leaves 550.
    EXPECT_EQ(Arena().SetRankScore(5), -50);
    RunFrames(3);
    EXPECT_EQ(Arena().GetPVPScore(), 550);
}

TEST_F(RankScoreTest, LossesAreNotCutAndANegativeTotalIsUploadedButTheChangeIsWhatTheScoreLost) {
    // The table's -9 for a last place; what the score loses by it, as it reads after the answer.
    const std::vector<std::tuple<int, std::string, int, int>> cases = {
        {5, "-4", -5, 0}, {0, "-9", 0, 0}, {9, "0", -9, 0}, {30, "21", -9, 21}};
    // A score of 5 with -9 uploads -4 and reads 0 after the answer, so the reported change is -5,
    // not -9.
    for (const auto& [before, uploaded, change, after] : cases) {
        SetScore(before);
        EXPECT_EQ(Arena().SetRankScore(Arena().GetChangeScore(8)), change) << before;
        EXPECT_EQ(UploadedScores().back(), uploaded) << before;
        RunFrames(3);
        EXPECT_EQ(Arena().GetPVPScore(), after) << before;
        EXPECT_EQ(Arena().GetPVPScore() - before, change) << before;
    }
}

TEST_F(RankScoreTest, AFailedUploadIsNoSuccessAndKeepsTheScore) {
    SetScore(200 - 40);
    silent = true;
    services.web.Answer("inproc://ranks/ranks/setRanks", "<html>busy</html>", 503);
    // The flag is static, so an earlier test may have left it set.
    GameScreen::PVPSettle::hasUpdateScoreSuccess = false;
    Arena().PVPEnd(1);
    RunFrames(3);
    EXPECT_EQ(Arena().GetPVPScore(), 160);
    EXPECT_FALSE(GameScreen::PVPSettle::hasUpdateScoreSuccess);
}

TEST_F(RankScoreTest, IgnoresAnswersFarFromTheStoredScore) {
    SetScore(300);
    // A difference of 61 is refused, one of 60 is still taken.
    Arena().SetRankScoreCallBack(361, 0, "");
    EXPECT_EQ(Arena().GetPVPScore(), 300);
    Arena().SetRankScoreCallBack(360, 0, "");
    EXPECT_EQ(Arena().GetPVPScore(), 360);
    // An answer of -1 is how a failed upload reads, and it must not touch the score.
    Arena().SetRankScoreCallBack(-1, -1, "");
    EXPECT_EQ(Arena().GetPVPScore(), 360);
}

TEST_F(RankScoreTest, EndOfAMatchKeepsStreaksAndExperience) {
    // Fourth place already counts as a loss. The protection starts with the third loss in a row.
    Arena().PVPEnd(4);
    EXPECT_EQ(Arena().LostNum(), 1);
    EXPECT_EQ(Arena().GetPVPWinNum(), 0);
    Arena().PVPEnd(8);
    EXPECT_FALSE(Arena().isRankProtect());
    Arena().PVPEnd(8);
    EXPECT_TRUE(Arena().isRankProtect());
    EXPECT_EQ(Arena().GetPVPPlayLv(), 1);
    EXPECT_EQ(Arena().GetPVPPlayExp(), 0);
    // Third place counts as a win: it ends the protection and starts a new winning streak.
    Arena().PVPEnd(3);
    EXPECT_FALSE(Arena().isRankProtect());
    EXPECT_EQ(Arena().WinNumLevel(), 1);

    // At this level the one point of experience from the last match is not enough for an upgrade,
    // so it is kept.
    UPlayerUtils::Save("SavePVPPlayLv", 17);
    EXPECT_FALSE(Arena().CheckPVPUpgrade());
    EXPECT_EQ(Arena().GetPVPPlayExp(), 1);
}

TEST_F(RankScoreTest, KeepsClaimedGradeRowsAsText) {
    EXPECT_TRUE(Arena().CheckGetRankGradeReward(0));
    Arena().SetGetRankGradeReward(3);
    Arena().SetGetRankGradeReward(3);
    // Row 0 counts as claimed from the start, and claiming row 3 twice enters it once.
    EXPECT_EQ(UPlayerUtils::GetString("PVP_HightGradeGetReward"), "0_3");
}

TEST_F(RankScoreTest, SuggestsACountryFromTheDevicesLanguageNotTheGames) {
    const std::string gameLanguage = engine::Localization::Language();
    engine::Localization::SetLanguage("Chinese");
    const std::vector<std::pair<engine::SystemLanguage, std::string>> cases = {
        {engine::SystemLanguage::French, "FR"},     {engine::SystemLanguage::English, "GB"},
        {engine::SystemLanguage::Vietnamese, "VN"}, {engine::SystemLanguage::Chinese, "CN"},
        {engine::SystemLanguage::Polish, "CN"},     {engine::SystemLanguage::Unknown, "CN"}};
    for (const auto& [language, code] : cases) {
        services.device.language = language;
        EXPECT_EQ(CountryManager::Instance()->GetDefaultCountry(), code) << engine::EnumName(language);
    }
    // The language is global, so it is put back for the tests that follow.
    engine::Localization::SetLanguage(gameLanguage);
}

TEST_F(RankScoreTest, CutsTheTopScoresAtTheWeeksEndAndOffersLastWeeksReward) {
    SetScore(3950);
    UPlayerUtils::Save("SavePVPRank", 12);
    Launch(engine::TimeSpan::FromDays(4));
    // The score drops to 3500, the upper end of the tier below, and the cut score is uploaded as
    // well.
    EXPECT_EQ(Arena().GetPVPScore(), 3500);
    EXPECT_EQ(UploadedScores().back(), "3500");
    EXPECT_TRUE(Arena().BeHasWorldRankReward());
    // The reward follows the rank saved before the new launch, not the score after the cut.
    EXPECT_EQ(Arena().WorldRankRewardIndex(), 12);
    EXPECT_EQ(CountryManager::Instance()->GetRankRewardData(12)->RewardHardAmount(), 60);
    // The last reward row is open-ended: its upper rank is -1, and rank 5000 falls into it.
    EXPECT_EQ(CountryManager::Instance()->GetRankRewardData(5000)->_rankMax, -1);
}

TEST_F(RankScoreTest, CountsTheSeasonDownToMonday) {
    // The clock starts on a Wednesday at 12:00; the season ends on Monday at 00:00.
    const auto end = [] { return TimeDataManager::NowTime() + Arena().GetPVPEndTime(); };
    EXPECT_EQ(end(), engine::DateTime(2027, 3, 8));
    // Four days and 13 hours after Wednesday noon is Monday at 01:00, when the next season is
    // already running.
    Launch(engine::TimeSpan::FromHours(4 * 24 + 13));
    EXPECT_EQ(end(), engine::DateTime(2027, 3, 15));
    // Sunday at 10:00 ends the same night, Monday at 10:00 a week later.
    Launch(engine::TimeSpan::FromHours(6 * 24 + 9));
    EXPECT_EQ(TimeDataManager::NowTime().GetDayOfWeek(), engine::DayOfWeek::Sunday);
    EXPECT_EQ(end(), engine::DateTime(2027, 3, 15));
    Launch(engine::TimeSpan::FromHours(24));
    EXPECT_EQ(end(), engine::DateTime(2027, 3, 22));
    // A season that ends while the game runs moves on to the next Monday.
    constexpr double kWeek = 7 * 24 * 3600.0;
    services.clock.Advance(engine::TimeSpan::FromSeconds(kWeek));
    // The clock supplies the date and the frame the passed game time, so both have to move by the
    // same week.
    world->Frame(kWeek);
    EXPECT_GT(Arena().GetPVPEndTime(), engine::TimeSpan());
    EXPECT_EQ(end(), engine::DateTime(2027, 3, 29));
    const auto span = engine::TimeSpan::FromMilliseconds(((3 * 24 + 4) * 60 + 5) * 60000.0 + 6200);
    // The span has 6.2 seconds left after the minutes, and they are rounded up to 7.
    EXPECT_EQ(Utils::FormatTimeSpanByPVP(span), "3d4h5m7s");
    const std::string language = engine::Localization::Language();
    engine::Localization::SetLanguage("Chinese");
    EXPECT_EQ(Utils::FormatTimeSpanByPVP(span), "3天4时5分7秒");
    engine::Localization::SetLanguage(language);
}

TEST(RankAnswersTest, ReadsListsLeniently) {
    const auto nested =
        RankAnswers::DealArrayData(R"({"data":{"data":[{"uid":"7","nickname":"a\\\\b","score":"12.9","rank":3}]}})");
    ASSERT_EQ(nested.ranks.size(), 1);
    EXPECT_EQ(nested.ranks[0].nickname, "ab");
    EXPECT_EQ(nested.ranks[0].score, 12);
    EXPECT_FALSE(nested.hasMyRank);

    const auto mixed = RankAnswers::DealArrayData(
        R"({"data":[{"uid":"","score":1,"rank":1},{"uid":"8","score":"x","rank":2},{"uid":"9","rank":3},)"
        R"({"uid":"-3","score":1,"rank":5},{"uid":"abc","score":1,"rank":6},{"uid":"12x","score":1,"rank":7},)"
        R"({"uid":"10","score":-5,"rank":4}],"myRank":{"uid":"10","score":-5,"rank":4}})");
    // One of seven entries remains, and its score reads 0. The entries with a score of 1 are
    // therefore gone: their uids are empty, negative or not purely digits.
    ASSERT_EQ(mixed.ranks.size(), 1);
    EXPECT_EQ(mixed.ranks[0].score, 0);
    EXPECT_TRUE(mixed.hasMyRank);
    EXPECT_EQ(mixed.myRank.rankNum, 4);

    for (const char* nonsense : {"", "null", "[1,2]", "{\"data\":5", "{\"rows\":[]}"}) {
        // Unreadable input leaves data empty, which lets a caller tell it from a readable list
        // without entries.
        EXPECT_EQ(RankAnswers::DealArrayData(nonsense).data, "") << nonsense;
    }
    EXPECT_EQ(RankAnswers::ReadUpload(R"({"data":{"score":"61","score_ext":0}})").score, 61);
    // An upload's score that is no number reads as -1, the sign of failure, while in a list item
    // of the rank module it reads as 0.
    EXPECT_EQ(RankAnswers::ReadUpload(R"({"data":{"score":"x"}})").score, -1);
    EXPECT_EQ(RankAnswers::ReadUpload("oops").scoreExt, -1);
}

TEST(RankAnswersTest, ReadsItemsOfTheRankModule) {
    const auto item = CommonRankItem::Parse(engine::Json::Parse(R"({"uid":"5","score":"x"})"));
    // Missing numbers become -1, but a score that is present and no number becomes 0.
    EXPECT_EQ(item.rankNum, -1);
    EXPECT_EQ(item.score, 0);
    EXPECT_EQ(item.scoreExt, -1);
    EXPECT_EQ(item.ToString(), "用户ID => 5\n昵称 => \n名次 => -1\n分数 => 0\n其他 => -1\n");
}

TEST(PVPSettleRewardTest, PaysTheGradeKillsAndHitsWithAFifthMoreForVip) {
    const PVPSettleReward plain = PVPSettleReward::Of(300, 0, 0, 0, false);
    EXPECT_EQ(plain.total, 300);
    const PVPSettleReward vip = PVPSettleReward::Of(300, 2, 3, 1, true);
    // The mission part is 300 + 2 * 200 = 700, and three kills and one hit pay 20 each. VIP adds a
    // fifth of each part: 140, 12 and 4.
    EXPECT_EQ(vip.mission, 700);
    EXPECT_EQ(vip.head, 60);
    EXPECT_EQ(vip.heart, 20);
    EXPECT_EQ(vip.missionByVIP, 140);
    EXPECT_EQ(vip.headByVIP, 12);
    EXPECT_EQ(vip.heartByVIP, 4);
    EXPECT_EQ(vip.total, 700 + 60 + 20 + 140 + 12 + 4);
    // The VIP share is computed without VIP as well, but only VIP gets it in the total: the plain
    // reward above stays at 300.
    EXPECT_EQ(PVPSettleReward::Of(0, 0, 1, 0, false).headByVIP, 4);
}
