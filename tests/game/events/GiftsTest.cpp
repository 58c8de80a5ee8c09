/*
 * Checks two kinds of help for a struggling player: comeback gifts, planned when the player keeps
 * failing or lacks coins for an upgrade, and catch-up prizes for those who repeat missions before
 * the second city. The first fixture puts the player in a known state, lets ScheduleGifts write a
 * plan into the user data, then relaunches with the clock moved on to see the plan paid out. The
 * second varies completed levels and repetition wins and asks which prize is offered. Both start
 * from a won tutorial and a selected rifle, since the gift amounts and offers are read from that
 * shared user state.
 */
#include "game/app/save/SaveDocument.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/RegionData.h"
#include "game/content/weapons/UpgradablePart.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/gifts/Gifts.h"
#include "game/events/gifts/HelpsToReachSecondCity.h"
#include "game/mission/powerups/PowerupData.h"
#include "support/AppTest.h"

namespace gifts_test {

using Player::Powerup::Powerups;

/// Weapons can be chosen from then on.
void WinTutorials() {
    for (int level = 0; level < 3; ++level) App::User()->Regions()[0]->NormalLevels()[level]->Win();
}

// Leaves the player owning and holding one rifle, which UpgradeCost prices. The switch for the
// gifts is registered before the first Launch and for later ones too, because a test here restarts
// the game several times.
struct ComebackGifts : AppTest {
    void SetUp() override {
        SetForEveryLaunch("App._comebackGifts=true");
        Launch();
        WinTutorials();
        rifle = User().FirstWeapon();
        ASSERT_TRUE(rifle);
        rifle->SetAmount(1);
        User().SetSelectedWeapon(rifle);
    }
    static Gifts& Gift() { return *App::GetGifts(); }
    /// The coins of the rifle's best next upgrade.
    int UpgradeCost() const {
        // Prices the upgrade against the last normal level of the last region, not against the
        // current level. When the upgrade has no coin price the result is 0, so a test that
        // divides the cost should first make sure it is large enough.
        auto& furthest = *User().Regions().Top()->NormalLevels().Top();
        return rifle->GetBestPartUpgrade(furthest.WeaponRequirements())->SoftCurrencyCost().value_or(0);
    }
    /// The player has failed the level twice since last winning it.
    static engine::Ref<LevelData> Frustrating(engine::Ref<LevelData> level) {
        // The level is made current before it fails, because the gift checks take no level
        // argument and have to find it through the app.
        App::SetCurrentLevel(level);
        level->Fail();
        level->Fail();
        return level;
    }

    engine::Ref<WeaponData> rifle;
};

TEST_F(ComebackGifts, APlayerWhoKeepsFailingIsPlannedTheMissionsPowerupOrCoinsWithPowerupsOff) {
    const auto level = Frustrating(User().Regions()[0]->SpecialLevels()[0]);
    ASSERT_NE(level->RecommendedPowerup(), Powerups::None);
    // With 100 coins more than the upgrade costs, the shortage gift is ruled out, so only the
    // repeated fails can earn something.
    User().SetSoftCurrency(UpgradeCost() + 100);
    App::SetUsePowerups(true);
    EXPECT_EQ(Gifts::CanReceiveFreeCurrency(), Gifts::NoGift);
    EXPECT_EQ(Gifts::CanReceiveFreePowerups(), Gifts::PowerupGift);
    Gift().ScheduleGifts();
    EXPECT_EQ(User().PendingPowerupGift(), level->RecommendedPowerup());
    EXPECT_TRUE(User().PendingFrustrationGift());
    EXPECT_EQ(User().PendingSCGift(), 0);

    App::SetUsePowerups(false);
    // Scheduling again replaces the earlier plan instead of adding to it: the powerup from the
    // first call is gone and coins stand in its place.
    Gift().ScheduleGifts();
    EXPECT_EQ(User().PendingPowerupGift(), Powerups::None);
    EXPECT_EQ(User().PendingSCGift(), Gift().FreeSoftCurrencyToReceive());

    // One fail is no frustration.
    level->ResetRecentFails();
    // The counter has to be cleared first, or this fail would come on top of the two from
    // Frustrating.
    level->Fail();
    EXPECT_EQ(Gifts::CanReceiveFreePowerups(), Gifts::NoGift);
}

TEST_F(ComebackGifts, APlayerShortOfCoinsForTheNextUpgradeIsPlannedTheDifferenceInPlaceOfAFrustrationGift) {
    Frustrating(User().Regions()[0]->NormalLevels()[0]);
    const int cost = UpgradeCost();
    ASSERT_GT(cost, 1);
    // Whole-number division matters here: for a cost of 100 the player holds 33 and is due 67,
    // which is why the expectation repeats cost - cost / 3 rather than two thirds of the cost.
    User().SetSoftCurrency(cost / 3);
    EXPECT_EQ(Gifts::CanReceiveFreeCurrency(), cost - cost / 3);
    EXPECT_EQ(Gifts::CanReceiveFreePowerups(), Gifts::NoGift);
    Gift().ScheduleGifts();
    EXPECT_TRUE(User().PengingUpgradeGift());
    EXPECT_FALSE(User().PendingFrustrationGift());
    EXPECT_EQ(User().PendingSCGift(), cost - cost / 3);

    // Reaching the maximum number of coin gifts stops further ones even though the player is still
    // short. The count goes back to 0 afterwards so that the next check fails for its own reason
    // and not because of this limit.
    User().SetNumberOfGiftedSC(Gift().MaxFreeCurrencyGifts());
    EXPECT_EQ(Gifts::CanReceiveFreeCurrency(), Gifts::NoGift);
    User().SetNumberOfGiftedSC(0);
    // A weapon that the current mission asks more of earns nothing.
    App::SetCurrentLevel(User().Regions()[0]->SpecialLevels()[User().Regions()[0]->SpecialLevels().Count() - 1]);
    EXPECT_EQ(Gifts::CanReceiveFreeCurrency(), Gifts::NoGift);
}

TEST_F(ComebackGifts, PlannedGiftsAreHandedOverOnTheFirstReturnAfterTheirTimeAndOnlyOnce) {
    App::SetCurrentLevel(User().Regions()[0]->NormalLevels()[0]);
    // For a cost of 100 the player holds 25 and is due 75, so the payout brings the balance to
    // exactly the cost.
    const int cost = UpgradeCost(), soft = cost / 4, gift = cost - soft;
    User().SetSoftCurrency(soft);
    Gift().ScheduleGifts();
    ASSERT_EQ(User().PendingSCGift(), gift);
    const engine::DateTime due = User().TimeToReceiveGifts();
    EXPECT_NEAR((due - AppDateTime::UtcNow()).TotalMinutes(), Gift().MinutesToFreeGifts(), 0.1);

    // The two launches bracket the waiting time: after 59 minutes nothing has moved, and the 2
    // minutes more make 61, past the due time.
    Launch(engine::TimeSpan::FromMinutes(59));
    EXPECT_EQ(User().SoftCurrency(), soft);
    EXPECT_EQ(User().PendingSCGift(), gift);
    Launch(engine::TimeSpan::FromMinutes(2));
    EXPECT_EQ(User().SoftCurrency(), cost);
    EXPECT_EQ(User().PendingSCGift(), 0);
    EXPECT_EQ(User().NumberOfGiftedSC(), 1);
    EXPECT_EQ(Gift().PendingGift().Amount, gift);
    // Saves the state after the payout, so the following launch shows that a gift already handed
    // over is neither planned nor paid again.
    App::SaveGame();
    Launch(engine::TimeSpan::FromMinutes(2));
    EXPECT_EQ(User().SoftCurrency(), cost);
    EXPECT_EQ(User().NumberOfGiftedSC(), 1);
}

TEST_F(ComebackGifts, CoinsAndAPowerupTogetherLeaveThePowerupAsTheLastGift) {
    const auto precision = Player::Powerup::PowerupData::GetDataFromEnum(Powerups::Precision);
    ASSERT_TRUE(precision);
    const int owned = precision->Amount(), coins = User().SoftCurrency();
    User().SetPendingSCGift(250);
    User().SetPendingPowerupGift(Powerups::Precision);
    User().SetPendingFrustrationGift(true);
    // A due time one minute in the past lets RescueGifts pay at once, without a restart.
    User().SetTimeToReceiveGifts(AppDateTime::UtcNow().AddMinutes(-1));
    Gift().RescueGifts();
    EXPECT_EQ(User().SoftCurrency(), coins + 250);
    EXPECT_EQ(precision->Amount(), owned + 1);
    // PendingGift describes a single gift. Both are paid, but the powerup is recorded after the
    // coins, so the amount reads 1 and not 250.
    EXPECT_EQ(Gift().PendingGift().Powerup, precision);
    EXPECT_EQ(Gift().PendingGift().Amount, 1);
    EXPECT_EQ(User().NumberOfGiftedPowerUps(), 1);
    EXPECT_FALSE(User().PendingFrustrationGift());
}

TEST_F(ComebackGifts, NothingIsPlannedWhileTheyAreSwitchedOff) {
    Frustrating(User().Regions()[0]->SpecialLevels()[0]);
    App::SetComebackGiftsEnabled(false);
    // Taken before scheduling, because an unchanged due time is the sign that no plan was written.
    const engine::DateTime due = User().TimeToReceiveGifts();
    Gift().ScheduleGifts();
    EXPECT_EQ(User().TimeToReceiveGifts(), due);
    EXPECT_FALSE(User().PendingFrustrationGift());
}

// Builds a player who has completed the first region's normal levels, the state in which help may
// be offered. The corrective measures flag is a static that outlives the test, so TearDown
// switches it off again.
struct CatchUpHelp : AppTest {
    void SetUp() override {
        Launch();
        App::EnabledWantedCorrectiveMeasures = true;
        WinTutorials();
        const auto rifle = User().FirstWeapon();
        rifle->SetAmount(1);
        User().SetSelectedWeapon(rifle);
        auto& story = User().Regions()[0]->NormalLevels();
        for (int level = 0; level < story.Count(); ++level) story[level]->SetIsCompleted(true);
    }
    void TearDown() override { App::EnabledWantedCorrectiveMeasures = false; }
    static HelpsToReachSecondCity& Help() { return *App::GetHelpsToReachSecondCity(); }
    static void SetRepetitionWins(int wins) { User().Regions()[0]->RepetitionLevels()[0]->SetNumberOfWins(wins); }
};

TEST_F(CatchUpHelp, IsTheFullUpgradeThenCoinsAndNothingFromTwentyRepeatableWins) {
    struct Case {
        int wins;
        bool offered, fullUpgrade;
    };
    // The cases sit on both sides of each limit: 0 to 9 wins offer the full upgrade, 10 to 19
    // still offer a prize but not that one, and 20 ends the offer.
    for (const Case c : {Case{0, true, true}, Case{9, true, true}, Case{10, true, false}, Case{19, true, false},
                         Case{20, false, false}}) {
        SetRepetitionWins(c.wins);
        EXPECT_EQ(Help().ShouldGivePrizesToReachSecondCity(), c.offered) << c.wins;
        EXPECT_EQ(Help().ShouldGiveFullUpgrades(), c.fullUpgrade) << c.wins;
    }
    SetRepetitionWins(0);
    // One unfinished normal level is enough to withdraw the offer, even at 0 wins. It is completed
    // again before the flag is cleared, so that each condition is tested alone.
    User().Regions()[0]->NormalLevels()[3]->SetIsCompleted(false);
    EXPECT_FALSE(Help().ShouldGivePrizesToReachSecondCity());
    User().Regions()[0]->NormalLevels()[3]->SetIsCompleted(true);
    App::EnabledWantedCorrectiveMeasures = false;
    EXPECT_FALSE(Help().ShouldGivePrizesToReachSecondCity());
}

TEST_F(CatchUpHelp, IsGivenOnceAndRemembersSoAcrossARestart) {
    SetRepetitionWins(0);
    ASSERT_TRUE(Help().ShouldGivePrizesToReachSecondCity());
    Help().SetPrizeGiven(true);
    EXPECT_FALSE(Help().ShouldGivePrizesToReachSecondCity());
    App::SaveGame();
    Launch();
    EXPECT_TRUE(Help().PrizeGiven());

    const Framework::SaveDocument document;
    // Neither a bare true value nor an object without fields may clear the flag; losing it would
    // let the prize be given a second time.
    Help().Load(Framework::SaveValue(true), document);
    EXPECT_TRUE(Help().PrizeGiven());
    Help().Load(Framework::SaveObject(), document);
    EXPECT_TRUE(Help().PrizeGiven());
}

}  // namespace gifts_test
