/*
 * Walks the daily login prize through weeks of play, and the hourly boost window through a day, by
 * relaunching the app at chosen times. A prize opens at midnight; collecting it closes it until
 * the next one, and skipping a day starts the week again. Six days pay currency from the current
 * week's row and the seventh pays a rifle, or a fixed prize when no rifle is left to give.
 * Currency, weapons, saved progress and the clock are shared between these steps, so balances are
 * read just before the collection they are compared with.
 */
#include "engine/widgets/text/Localization.h"
#include "game/app/save/SaveDocument.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/RegionData.h"
#include "game/events/boost/DailyRewardBoostInterval.h"
#include "game/events/daily/DailyBonus.h"
#include "support/AppTest.h"

namespace daily_bonus_test {

using PrizeType = DailyBonus::PrizeType;

struct DailyLoginBonus : AppTest {
    void SetUp() override {
        // Winning three story missions first is what makes the bonus available; without it
        // CanGetPrize stays false.
        Launch();
        auto& story = User().Regions()[0]->NormalLevels();
        for (int level = 0; level < 3; ++level) story[level]->Win();
        RunFrames(2);
    }
    // Looked up at each use, since tests relaunch the app midway and should not hold on to an
    // object from an earlier launch.
    static DailyBonus& Bonus() { return *App::GetDailyBonus(); }
    /// Comes back some minutes after the next prize's midnight, plus whole days.
    void ComeBack(int minutes, int daysLater = 0) {
        // Launch takes a span from the present clock, not a moment, hence the subtraction. At
        // 15:00 with the prize due at midnight, ComeBack(10) passes 9 h 10 min, and ComeBack(-10)
        // passes 8 h 50 min, which lands just before the prize.
        Launch((Bonus().NextPrizeDate() - AppDateTime::UtcNow()) + engine::TimeSpan::FromDays(daysLater) +
               engine::TimeSpan::FromMinutes(minutes));
        RunFrames(2);
    }
};

TEST_F(DailyLoginBonus, AWeekPaysItsRowThenTheNextRifleThenTheNextWeeksFirstDay) {
    ASSERT_TRUE(Bonus().CanGetPrize());
    // The first week's six currency days in order; the rifle of the seventh is checked after the
    // loop.
    const std::vector<std::pair<PrizeType, int>> week = {{PrizeType::Soft, 100}, {PrizeType::Soft, 150},
                                                         {PrizeType::Hard, 5},   {PrizeType::Soft, 250},
                                                         {PrizeType::Soft, 300}, {PrizeType::Hard, 10}};
    for (const auto& [type, value] : week) {
        ASSERT_TRUE(Bonus().CanGetPrize());
        // Both balances are taken before collecting, so the test also catches a prize paid in the
        // wrong currency.
        const int soft = User().SoftCurrency(), hard = User().HardCurrency();
        const auto prize = Bonus().CollectBonus();
        ASSERT_TRUE(prize);
        EXPECT_EQ(prize->GetPrizeType(), type);
        EXPECT_EQ(prize->PrizeValue(), value);
        EXPECT_EQ(User().SoftCurrency() - soft, type == PrizeType::Soft ? value : 0);
        EXPECT_EQ(User().HardCurrency() - hard, type == PrizeType::Hard ? value : 0);
        EXPECT_FALSE(Bonus().CanGetPrize());
        // A second collection on the same day must return nothing.
        EXPECT_FALSE(Bonus().CollectBonus());
        ComeBack(10);
    }
    EXPECT_EQ(Weapon("Heron")->Amount(), 0);
    // On a rifle day the notification has wording of its own; the general text returns when the
    // week end pays the fixed prize.
    EXPECT_NE(Bonus().NotificationMessage(), engine::Localization::Get("DailyBonusNotification"));
    const auto weekEnd = Bonus().CollectBonus();
    ASSERT_TRUE(weekEnd);
    EXPECT_EQ(weekEnd->GetPrizeType(), PrizeType::Weapon);
    EXPECT_EQ(weekEnd->WeaponPrize, Weapon("Heron"));
    EXPECT_EQ(Weapon("Heron")->Amount(), 1);
    // The next rifle is lined up as soon as this one is collected, without waiting for the new
    // week.
    EXPECT_EQ(Bonus().CurrentWeaponPrize(), Weapon("Tusker"));

    ComeBack(10);
    // Weeks and days count from 0, so this is the first day of the second week. It pays 200 where
    // the first week's paid 100.
    EXPECT_EQ(Bonus().CurrentWeek(), 1);
    EXPECT_EQ(Bonus().CurrentDay(), 0);
    EXPECT_EQ(Bonus().CollectBonus()->PrizeValue(), 200);
}

TEST_F(DailyLoginBonus, AMissedDayOrAnUncollectedPrizeRestartsTheWeek) {
    for (int day = 0; day < 3; ++day) {
        Bonus().CollectBonus();
        ComeBack(10);
    }
    // Three collected days leave the index at 3, the fourth day.
    EXPECT_EQ(Bonus().CurrentDay(), 3);
    ASSERT_TRUE(Bonus().CanGetPrize());
    // The fourth day's prize is left; after the next midnight it is gone and the week starts again.
    ComeBack(10, 1);
    EXPECT_EQ(Bonus().CurrentDay(), 0);
    // Restarting the week does not cost today's prize: the first day's 100 can be collected
    // straight away.
    EXPECT_TRUE(Bonus().CanGetPrize());
    EXPECT_EQ(Bonus().CollectBonus()->PrizeValue(), 100);

    // Ten minutes before midnight, today's prize is already taken and the next is not yet open.
    ComeBack(-10);
    EXPECT_FALSE(Bonus().CanGetPrize());
    // Passes the midnight ten minutes away and the following one too, so a whole day goes by
    // uncollected and the week restarts.
    ComeBack(10, 1);
    EXPECT_EQ(Bonus().CurrentDay(), 0);
    EXPECT_TRUE(Bonus().CanGetPrize());
}

TEST_F(DailyLoginBonus, OnceEveryRifleIsOwnedTheWeekEndPaysTheFixedPrize) {
    // Owning these three leaves no rifle for the week end to give.
    for (const char* id : {"Heron", "Tusker", "Krait"}) Weapon(id)->SetAmount(1);
    for (int day = 0; day < 6; ++day) {
        Bonus().CollectBonus();
        ComeBack(10);
    }
    // Read after the six days, because two of them pay hard currency themselves and would blur the
    // difference.
    const int hard = User().HardCurrency();
    const auto prize = Bonus().CollectBonus();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->GetPrizeType(), PrizeType::Hard);
    EXPECT_EQ(User().HardCurrency() - hard, Bonus().LastBonus().PrizeValue());
    EXPECT_EQ(Bonus().NotificationMessage(), engine::Localization::Get("DailyBonusNotification"));
}

TEST_F(DailyLoginBonus, TheCurrencyTestMultiplierScalesWhatIsPaid) {
    // SetUp has already launched without the setting, so a second launch is needed for it to take
    // effect. The first day's 100 then becomes 200, both in the prize shown and in the balance.
    SetForEveryLaunch("TestController.weaponBuyCostBySoftMul=2");
    Launch();
    RunFrames(2);
    const int soft = User().SoftCurrency();
    const auto prize = Bonus().CollectBonus();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->PrizeValue(), 200);
    EXPECT_EQ(User().SoftCurrency() - soft, 200);
}

TEST_F(DailyLoginBonus, ASavedDayOrWeekBeyondThePrizeTableIsBroughtWithinIt) {
    using Tag = DailyBonus::SaveTag;
    struct Case {
        int day, week, expectedDay, expectedWeek;
    };
    // Day 6 is one past the last of the six currency rows and stands for the rifle day, so it is a
    // valid index here; weeks run from 0 to 2.
    const int lastWeek = 2, weekEnd = 6;
    // Below the range goes to the first entry, above it to the last, and a day and week within it
    // are kept as saved.
    for (const Case& given : {Case{-3, -1, 0, 0}, Case{99, 99, weekEnd, lastWeek}, Case{2, 1, 2, 1}}) {
        Framework::SaveObject save;
        save.Set(Tag::CurrentDay, given.day);
        save.Set(Tag::CurrentWeek, given.week);
        // Marks the prize as open in each save, so that every case can collect without moving the
        // clock, including the one held to the week end.
        save.Set(Tag::CanGetPrize, true);
        Bonus().Load(save, App::CreateGameSaveDocument());
        EXPECT_EQ(Bonus().CurrentDay(), given.expectedDay) << given.day;
        EXPECT_EQ(Bonus().CurrentWeek(), given.expectedWeek) << given.week;
        ASSERT_EQ(Bonus().CurrentBonusSequence().size(), static_cast<std::size_t>(weekEnd));
        EXPECT_TRUE(Bonus().CollectBonus());
    }
}

struct FreshGame : AppTest {
    void SetUp() override { Launch(); }
};

TEST_F(FreshGame, NoLoginBonusBeforeTheThirdStoryMission) {
    auto& story = User().Regions()[0]->NormalLevels();
    story[0]->Win();
    RunFrames(2);
    // One win is not enough; the same calls turn true after the third.
    EXPECT_FALSE(App::GetDailyBonus()->CanShow());
    EXPECT_FALSE(App::GetDailyBonus()->CanGetPrize());
    story[1]->Win();
    story[2]->Win();
    RunFrames(2);
    EXPECT_TRUE(App::GetDailyBonus()->CanGetPrize());
}

struct BoostWindow : AppTest {
    void SetUp() override { Launch(); }
    void TearDown() override {
        // The switch is static and the clock offset was changed on a shared service, so both are
        // put back before the base teardown to keep them out of later tests.
        App::EnabledDailyRewardBoost = false;
        services.clock.SetLocalOffset({});
        AppTest::TearDown();
    }
    static DailyRewardBoostInterval& Window() { return *App::GetDailyRewardBoostInterval(); }
    // Relaunches at the given hour of the clock's current UTC date. The span is negative if that
    // hour has already passed.
    void At(int hour) {
        const engine::DateTime now = AppDateTime::UtcNow();
        Launch((now.Date() + engine::TimeSpan::FromHours(hour)) - now);
    }
};

TEST_F(BoostWindow, OffUnlessSwitchedOnAndThenOpensAtTheLocalHourEachUtcDate) {
    // With the switch off, the start time is the minimum date, which serves as the mark for no
    // window.
    EXPECT_EQ(Window().TodayStartTime(), engine::DateTime::MinValue());
    EXPECT_FALSE(DailyRewardBoostInterval::ShouldShowEventDescription());

    App::EnabledDailyRewardBoost = true;
    At(17);
    const engine::DateTime today = AppDateTime::UtcNow().Date();
    EXPECT_EQ(Window().NextBonusTime().Ticks(), (today + engine::TimeSpan::FromHours(18)).Ticks());
    At(19);
    // The window opens at 18:00 and lasts 60 minutes, so by 19:00 it is over and the next opening
    // is 18 + 24 = 42 hours after today's midnight, that is 18:00 tomorrow.
    EXPECT_EQ(Window().NextBonusTime().Ticks(), (today + engine::TimeSpan::FromHours(18 + 24)).Ticks());
    EXPECT_EQ(Window().Duration(), engine::TimeSpan::FromMinutes(60));

    services.clock.SetLocalOffset(engine::TimeSpan::FromHours(8));
    // The opening hour is local: 18:00 at an offset of 8 hours is 10:00 UTC on the same date.
    EXPECT_EQ(Window().TodayStartTime().Ticks(), (today + engine::TimeSpan::FromHours(10)).Ticks());
}

}  // namespace daily_bonus_test
