/*
 * Checks the records behind levels, free energy, rewards and weapon stats, mostly at the edges of
 * their rules: the order of events, missing saved values, rounding and the ends of time windows.
 * The Records tests work on the live player of a launched app, while the others need no launch and
 * calculate on plain values.
 */
#include "game/app/save/SaveDocument.h"
#include "game/content/levels/LevelData.h"
#include "game/content/profile/UnlimitedEnergy.h"
#include "game/content/rewards/BaseDataUtils.h"
#include "game/content/rewards/RewardBoostInteractor.h"
#include "game/content/weapons/WeaponData.h"
#include "support/AppTest.h"

namespace records_test {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

struct Records : AppTest {
    void SetUp() override { Launch(); }

    static RegionData& Region(int number) { return *User().Regions()[number]; }
    static std::vector<int> Numbers(const std::vector<engine::Ref<LevelData>>& levels) {
        std::vector<int> numbers;
        for (const auto& level : levels) numbers.push_back(level->Number());
        return numbers;
    }
};

TEST_F(Records, ALevelOpensWhenTheOneBeforeItIsWonAndTheFurthestIsTop) {
    LevelList& list = Region(0).NormalLevels();
    ASSERT_GE(list.Count(), 7);
    for (const int number : {0, 1, 4}) list[number]->SetIsCompleted(true);
    // Level 2 is open because 1 is won, and 5 because 4 is; 3 stays closed behind 2. Unlocked
    // leaves out the levels already won, and UnlockedAndCompleted has both kinds.
    EXPECT_EQ(Numbers(list.Unlocked()), (std::vector{2, 5}));
    EXPECT_EQ(Numbers(list.UnlockedAndCompleted()), (std::vector{0, 1, 2, 4, 5}));
    EXPECT_EQ(list.Top()->Number(), 5);

    // Replaying an early level walks the selection forward one level at a time.
    list.SetSelected(list[0]);
    list[0]->Win();
    EXPECT_EQ(list.Selected()->Number(), 1);
    list[1]->Win();
    EXPECT_EQ(list.Selected()->Number(), 2);
    list[2]->Win();
    EXPECT_EQ(list.Selected()->Number(), 3);
    // Winning the furthest level selects the new furthest one.
    list.SetSelected(list[5]);
    list[5]->Win();
    EXPECT_EQ(list.Selected()->Number(), 6);
}

TEST_F(Records, AWinIsAnnouncedBeforeItCountsAndOnlyStoryLevelsAreCompleted) {
    LevelData& level = *Region(0).NormalLevels()[5];
    level.Start();
    level.Start();
    level.Fail();
    std::vector<std::string> heard;
    level.WillWin.Add(engine::NoOwner, [&] { heard.push_back(level.IsCompleted() ? "will, done" : "will, open"); });
    level.Completed.Add(engine::NoOwner, [&] { heard.push_back("completed"); });
    level.Won.Add(engine::NoOwner, [&] { heard.push_back("won " + std::to_string(level.NumberOfWins())); });
    level.Win();
    level.Start();
    level.Win();
    // WillWin comes while the level still stands as it was before the win, and Won after the count
    // has gone up. Completed is heard on the first win only.
    EXPECT_EQ(heard, (std::vector<std::string>{"will, open", "completed", "won 1", "will, done", "won 2"}));
    // One for each of the three starts; the fail adds none, and a win clears the recent fails.
    EXPECT_EQ(level.NumberOfAttempts(), 3);
    EXPECT_EQ(level.NumberOfRecentFails(), 0);

    LevelData& repeatable = *Region(0).MainRepetitionLevelData();
    repeatable.Start();
    repeatable.Win();
    EXPECT_FALSE(repeatable.IsCompleted());
    // A repetition level counts its wins but neither completes nor counts attempts.
    EXPECT_EQ(repeatable.NumberOfAttempts(), 0);
    EXPECT_EQ(repeatable.NumberOfWins(), 1);
}

TEST_F(Records, ALevelSavedWithoutItsCountersGetsThemFromItsWins) {
    LevelData& level = *Region(0).NormalLevels()[3];
    Framework::SaveObject saved;
    saved.Set(LevelData::SaveTag::Completed, true);
    saved.Set(LevelData::SaveTag::NumberOfWins, 4);
    level.Load(saved, Framework::SaveDocument());
    // The save has no counters, so the starts are taken from the 4 wins, and the attempts are 1
    // because the level is completed.
    EXPECT_EQ(level.NumberOfStarts(), 4);
    EXPECT_EQ(level.NumberOfAttempts(), 1);
    // A number where a boolean belongs reads as not completed, and the attempts then come to 0.
    saved.Set(LevelData::SaveTag::Completed, 7);
    level.Load(saved, Framework::SaveDocument());
    EXPECT_FALSE(level.IsCompleted());
    EXPECT_EQ(level.NumberOfAttempts(), 0);
}

TEST_F(Records, AFreeEnergyPeriodMarkedStartedWithoutAStartEndsOnTheNextFrameAndStaysEnded) {
    const auto unlimited = [] { return UnlimitedEnergy::Instance(); };
    // Sets the mark alone, without a time of starting. The period counts as running until the next
    // frame ends it.
    unlimited()->SetBeHasUseUnlimitedPVPEnergy(true);
    EXPECT_TRUE(unlimited()->CheckInUnlimitedPVPEnergy());
    RunSeconds(0.1);
    EXPECT_FALSE(unlimited()->CheckInUnlimitedPVPEnergy());
    EXPECT_TRUE(unlimited()->BeEndUseUnlimitedPVPEnergy());
    Launch();
    EXPECT_TRUE(unlimited()->BeHasUseUnlimitedPVPEnergy());
    EXPECT_FALSE(unlimited()->CheckInUnlimitedPVPEnergy());
    // The PVP period has marks of its own and leaves those of ordinary energy alone.
    EXPECT_FALSE(unlimited()->BeHasUseUnlimitedEnergy());

    unlimited()->SetBeEndUseUnlimitedPVPEnergy(false);
    EXPECT_FALSE(unlimited()->BeEndUseUnlimitedPVPEnergy());
}

TEST_F(Records, OnlyCoinsGrowWithSpecialMissionsAndEveryAmountPassesThroughSinglePrecision) {
    LevelList& special = Region(0).SpecialLevels();
    ASSERT_GE(special.Count(), 4);
    // Three special levels won raise coins by 30 per cent, 200 to 260, while diamonds and energy
    // stay as they are.
    for (const int number : {0, 1, 2}) special[number]->SetIsCompleted(true);
    const struct {
        ItemID item;
        int amount, counted;
    } cases[] = {
        {ItemID::Coin, 200, 260},
        {ItemID::Diamond, 200, 200},
        {ItemID::Energy, 5, 5},
        // Beyond 2^24 a float holds only even numbers, halves going to the even one.
        {ItemID::Diamond, 16777217, 16777216},
        {ItemID::Diamond, 16777219, 16777220},
    };
    for (const auto& line : cases) {
        EXPECT_EQ(BaseDataUtils::CountMulByLevel(static_cast<int>(line.item), line.amount), line.counted)
            << line.amount;
    }
}

TEST(RewardRecord, CurrenciesRoundHalvesToEvenAndTheRestRoundsDown) {
    using Info = RewardsData::Info;
    // The second amount, 1.5, goes to the even 2, while the last, 3.5, is cut to 3.
    EXPECT_EQ(Info(10, 3, 5, 7) * 0.5f, Info(5, 2, 2, 3));
    // In single precision 25 * 0.1f is exactly 2.5 and goes to 2; 35 gives 3.5 and goes to 4. In
    // double precision the first would lie just above the half and round to 3.
    EXPECT_EQ(Info(25, 0, 0, 0) * 0.1f, Info(2, 0, 0, 0));
    EXPECT_EQ(Info(35, 0, 0, 0) * 0.1f, Info(4, 0, 0, 0));
    const Info left(1, 2, 3, 4);
    EXPECT_EQ(left + Info(10, 20, 30, 40), Info(11, 22, 33, 44));
    // Adding makes a new record and leaves the left one as it was.
    EXPECT_EQ(left, Info(1, 2, 3, 4));
}

TEST(RewardBoost, AHeadshotBoostEndingInsideTheDailyWindowLengthensIt) {
    const auto at = [](int hour, int minute) { return DateTime(2026, 5, 4, hour, minute, 0, DateTimeKind::Utc); };
    const RewardBoostInteractor::Window daily{at(20, 0), TimeSpan::FromHours(2)};
    const auto endAt = [&](DateTime now, DateTime headshotStart) {
        return RewardBoostInteractor::EndTimeAt(now, daily, {headshotStart, TimeSpan::FromHours(1)});
    };
    // The headshot boost runs from 19:30 to 20:30 and shares half an hour with the daily window
    // from 20:00 to 22:00. That half hour is added at the end, giving 22:30 whenever it is asked
    // in between.
    for (const DateTime now : {at(19, 45), at(20, 45), at(22, 15)}) EXPECT_EQ(endAt(now, at(19, 30)), at(22, 30));
    // The end itself is already outside, and MinValue stands for no boost.
    EXPECT_EQ(endAt(at(22, 30), at(19, 30)), DateTime::MinValue());
    EXPECT_EQ(endAt(at(10, 30), at(10, 0)), at(11, 0));
    EXPECT_EQ(endAt(at(11, 0), at(10, 0)), DateTime::MinValue());
    // The morning boost does not touch the daily window, so each ends at its own time.
    EXPECT_EQ(endAt(at(21, 0), at(10, 0)), at(22, 0));
}

TEST(WeaponStats, StabilityIsForgivenByAHairAndZoomStepsDivideEvenly) {
    WeaponParams need;
    need.SetStability(5.0f);
    WeaponParams have;
    // The other stats are equal, so stability decides: 0.004 short is forgiven, 0.01 short is not.
    have.SetStability(4.996f);
    EXPECT_TRUE(have.IsBetterThan(need));
    have.SetStability(4.99f);
    EXPECT_FALSE(have.IsBetterThan(need));

    WeaponParams scope;
    scope.SetMaxZoom(20);
    scope.SetZoomLevels(3);
    // Step 0 is no zoom. From the top, each step down divides by three: 20, 6.667, 2.222.
    EXPECT_FLOAT_EQ(scope.GetZoom(0), 1);
    EXPECT_NEAR(scope.GetZoom(1), 2.222f, 0.001f);
    EXPECT_NEAR(scope.GetZoom(2), 6.667f, 0.001f);
    EXPECT_FLOAT_EQ(scope.GetZoom(3), 20);

    using Param = WeaponParam;
    // A shorter reload is better, so here the lower value is enough; for damage an equal value
    // will do.
    EXPECT_TRUE(WeaponData::ParamIsEnough(Param::ReloadTime, 2.0f, 2.5f));
    EXPECT_FALSE(WeaponData::ParamIsEnough(Param::ReloadTime, 3.0f, 2.5f));
    EXPECT_TRUE(WeaponData::ParamIsEnough(Param::Damage, 40.0f, 40.0f));
    EXPECT_TRUE(WeaponData::ParamIsDefault(Param::ReloadTime, WeaponParams().ReloadTime()));
    EXPECT_FALSE(WeaponData::ParamIsDefault(Param::Level, 0.0f));
    // This one cannot be weighed as a number, so asking throws and does not answer no.
    EXPECT_THROW(WeaponData::ParamIsEnough(Param::PartPrefabs, std::nullopt, 1.0f), std::invalid_argument);
}

}  // namespace records_test
