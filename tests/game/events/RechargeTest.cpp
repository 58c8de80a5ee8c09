/*
 * Checks how tournament energy refills over time, both while the game runs and across restarts.
 * Energy is spent through the tournament manager, while the item itself keeps the amount and the
 * date of the next unit. Tests move the clock by running frames or by relaunching after a pause,
 * then compare amounts and remaining minutes, expressed as multiples of the item's own interval.
 * The frames run after a change matter, because due units are credited during them.
 */
#include "game/app/save/SaveDocument.h"
#include "game/app/time/AppDateTime.h"
#include "game/events/tournament/TimeRechargeableItemData.h"
#include "game/events/tournament/TournamentManager.h"
#include "support/AppTest.h"

namespace recharge_test {

using engine::TimeSpan;

struct TournamentEnergy : AppTest {
    void SetUp() override { Launch(); }

    // Looked up through the manager on each call, so it refers to the current item after a
    // relaunch as well.
    static TournamentItemData& Energy() { return *App::GetTournamentManager()->EnergyItem(); }
    // Positive for a date still to come and negative for one already past.
    static double MinutesTo(engine::DateTime date) { return (date - AppDateTime::UtcNow()).TotalSeconds() / 60; }
};

TEST_F(TournamentEnergy, SpendingFromFullStartsAnIntervalAndFullnessCountsTheMissingUnits) {
    ASSERT_TRUE(AppDateTime::Validated());
    ASSERT_EQ(Energy().Amount(), Energy().MaxQuantity());
    const double interval = Energy().TimePerItem().TotalSeconds() / 60;
    // At full energy there is nothing to wait for, so the full date is simply now.
    EXPECT_NEAR(MinutesTo(Energy().FullRechargeDate()), 0, 0.01);

    // With three units missing, the next one is an interval away and the last one three intervals
    // away.
    App::GetTournamentManager()->SetTournamentEnergy(Energy().MaxQuantity() - 3);
    EXPECT_NEAR(MinutesTo(Energy().NextRechargeDate()), interval, 0.01);
    EXPECT_NEAR(MinutesTo(Energy().FullRechargeDate()), 3 * interval, 0.01);

    // Spending when not full keeps the running interval.
    RunSeconds(60);
    // One minute of the interval has already run, and spending another unit must not restart it,
    // so an interval less one minute remains.
    App::GetTournamentManager()->SetTournamentEnergy(Energy().Amount() - 1);
    EXPECT_NEAR(MinutesTo(Energy().NextRechargeDate()), interval - 1, 0.05);
}

TEST_F(TournamentEnergy, UnitsThatCameDueWhileClosedArriveTogetherAndKeepTheirPhase) {
    const double interval = Energy().TimePerItem().TotalSeconds() / 60;
    const int max = Energy().MaxQuantity();
    App::GetTournamentManager()->SetTournamentEnergy(0);
    RunSeconds(interval * 0.7 * 60);
    App::SaveGame();

    // Closing at 0.7 of an interval leaves 0.3 to go. During the 2.5 intervals away, three units
    // fall due, and the next would come at 3.3, which is 0.8 after the return.
    Launch(TimeSpan::FromSeconds(interval * 2.5 * 60));
    RunFrames(2);
    // Due 0.3, 1.3 and 2.3 intervals after closing.
    EXPECT_EQ(Energy().Amount(), 3);
    EXPECT_NEAR(MinutesTo(Energy().NextRechargeDate()), interval * 0.8, 0.1);

    // More intervals pass than there are units to fill, so this shows the amount stopping at the
    // maximum.
    Launch(TimeSpan::FromSeconds(interval * 60 * (max + 4)));
    RunFrames(2);
    EXPECT_EQ(Energy().Amount(), max);
}

TEST_F(TournamentEnergy, AFarNextDateIsPulledToOneIntervalAndAMissingOneGivesAUnitAtOnce) {
    const double interval = Energy().TimePerItem().TotalSeconds() / 60;
    App::GetTournamentManager()->SetTournamentEnergy(1);
    // Five hours has to be longer than one interval for this to count as too far away. The wait is
    // then cut to a single interval, counted from now.
    Energy().SetNextRechargeDate(AppDateTime::UtcNow() + TimeSpan::FromHours(5));
    RunFrames(2);
    EXPECT_NEAR(MinutesTo(Energy().NextRechargeDate()), interval, 0.05);

    Framework::SaveObject broken;
    broken.Set("Amount", 2);
    // Text that is no date leaves the item without a usable next date while the amount of 2 is
    // still read, so one unit is given immediately and makes 3.
    broken.Set("NextRecharge", "soon");
    Energy().Load(broken, *App::GetDocumentFromPath(App::SaveFilePath()));
    RunFrames(2);
    EXPECT_EQ(Energy().Amount(), 3);
}

TEST_F(TournamentEnergy, ManyUnitsDueAtOnceChangeTheAmountOnceAndTheWaitIsToldAtMostOnceASecond) {
    TournamentManager& tournament = *App::GetTournamentManager();
    const TimeSpan interval = Energy().TimePerItem();
    const int max = Energy().MaxQuantity();
    // Three units are about to arrive, and the bar must not be full afterwards, or there would be
    // no wait left to report.
    ASSERT_GE(max, 4);
    std::vector<std::pair<int, int>> changes;
    std::vector<double> waits;
    tournament.OnTournamentEnergyChanged.Add(engine::NoOwner,
                                             [&](int before, int after) { changes.emplace_back(before, after); });
    tournament.EnergyRechargeTimeChanged.Add(engine::NoOwner,
                                             [&](TimeSpan left) { waits.push_back(left.TotalSeconds()); });

    tournament.SetTournamentEnergy(0);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{max, 0}}));
    // Due 2.5, 1.5 and 0.5 intervals ago.
    Energy().SetNextRechargeDate(AppDateTime::UtcNow() - TimeSpan::FromSeconds(interval.TotalSeconds() * 2.5));
    // Drops what spending the energy reported, so that only the coming frame's notifications are
    // counted.
    changes.clear();
    waits.clear();
    RunFrames(1);
    // The three units arrive as one change from 0 to 3, not as three steps of one.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 3}}));
    ASSERT_EQ(waits.size(), 1u);

    waits.clear();
    RunSeconds(3.5);
    // At one message a second, 3.5 seconds hold three or four, depending on where in the second
    // the count begins.
    EXPECT_GE(waits.size(), 3u);
    EXPECT_LE(waits.size(), 4u);
    // Half an interval remained at the start. The tolerance of 5 seconds covers the 3.5 that ran
    // off meanwhile.
    for (const double wait : waits) EXPECT_NEAR(wait, interval.TotalSeconds() * 0.5, 5);
}

}  // namespace recharge_test
