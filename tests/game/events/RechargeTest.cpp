#include "game/app/save/SaveDocument.h"
#include "game/app/time/AppDateTime.h"
#include "game/events/tournament/TimeRechargeableItemData.h"
#include "game/events/tournament/TournamentManager.h"
#include "support/AppTest.h"

namespace recharge_test {

using engine::TimeSpan;

struct TournamentEnergy : AppTest {
    void SetUp() override { Launch(); }

    static TournamentItemData& Energy() { return *App::GetTournamentManager()->EnergyItem(); }
    static double MinutesTo(engine::DateTime date) { return (date - AppDateTime::UtcNow()).TotalSeconds() / 60; }
};

TEST_F(TournamentEnergy, SpendingFromFullStartsAnIntervalAndFullnessCountsTheMissingUnits) {
    ASSERT_TRUE(AppDateTime::Validated());
    ASSERT_EQ(Energy().Amount(), Energy().MaxQuantity());
    const double interval = Energy().TimePerItem().TotalSeconds() / 60;
    EXPECT_NEAR(MinutesTo(Energy().FullRechargeDate()), 0, 0.01);

    App::GetTournamentManager()->SetTournamentEnergy(Energy().MaxQuantity() - 3);
    EXPECT_NEAR(MinutesTo(Energy().NextRechargeDate()), interval, 0.01);
    EXPECT_NEAR(MinutesTo(Energy().FullRechargeDate()), 3 * interval, 0.01);

    // Spending when not full keeps the running interval.
    RunSeconds(60);
    App::GetTournamentManager()->SetTournamentEnergy(Energy().Amount() - 1);
    EXPECT_NEAR(MinutesTo(Energy().NextRechargeDate()), interval - 1, 0.05);
}

TEST_F(TournamentEnergy, UnitsThatCameDueWhileClosedArriveTogetherAndKeepTheirPhase) {
    const double interval = Energy().TimePerItem().TotalSeconds() / 60;
    const int max = Energy().MaxQuantity();
    App::GetTournamentManager()->SetTournamentEnergy(0);
    RunSeconds(interval * 0.7 * 60);
    App::SaveGame();

    Launch(TimeSpan::FromSeconds(interval * 2.5 * 60));
    RunFrames(2);
    // Due 0.3, 1.3 and 2.3 intervals after closing.
    EXPECT_EQ(Energy().Amount(), 3);
    EXPECT_NEAR(MinutesTo(Energy().NextRechargeDate()), interval * 0.8, 0.1);

    Launch(TimeSpan::FromSeconds(interval * 60 * (max + 4)));
    RunFrames(2);
    EXPECT_EQ(Energy().Amount(), max);
}

TEST_F(TournamentEnergy, AFarNextDateIsPulledToOneIntervalAndAMissingOneGivesAUnitAtOnce) {
    const double interval = Energy().TimePerItem().TotalSeconds() / 60;
    App::GetTournamentManager()->SetTournamentEnergy(1);
    Energy().SetNextRechargeDate(AppDateTime::UtcNow() + TimeSpan::FromHours(5));
    RunFrames(2);
    EXPECT_NEAR(MinutesTo(Energy().NextRechargeDate()), interval, 0.05);

    Framework::SaveObject broken;
    broken.Set("Amount", 2);
    broken.Set("NextRecharge", "soon");
    Energy().Load(broken, *App::GetDocumentFromPath(App::SaveFilePath()));
    RunFrames(2);
    EXPECT_EQ(Energy().Amount(), 3);
}

}  // namespace recharge_test
