/*
 * Plays through a player's progress in a launched app: energy, experience, pay for levels, weapon
 * parts, and what a save keeps or mends. Each test begins with the launch in SetUp, and a further
 * launch inside a test starts the game again from what was stored, with time passed in between if
 * a span is given. Weapons, parts and regions are therefore looked up afresh after a launch and
 * not held across it. Levels and regions are picked by their index from zero.
 */
#include "game/app/save/SaveDocument.h"
#include "game/content/levels/LevelData.h"
#include "game/content/weapons/UpgradablePart.h"
#include "support/AppTest.h"

namespace profile_test {

using engine::TimeSpan;

struct Progress : AppTest {
    void SetUp() override { Launch(); }

    static RegionData& Region(int number) { return *User().Regions()[number]; }
    // Wins the level for real and measures the change in the balance, so a second call on the same
    // level gets the pay of a replay.
    static int CoinsForWinning(LevelData& level) {
        const int before = User().SoftCurrency();
        level.Win();
        return User().SoftCurrency() - before;
    }
    static double MinutesToNextEnergy() { return User().TimeToNextEnergy().TotalSeconds() / 60; }
};

// A point takes ten minutes. The 30 seconds before the first spending do not count, and the second
// spending a minute later does not start the wait again, which leaves 9. Of the 24 minutes closed,
// 9 and then 10 bring two points, 5 to 7, and the last 5 leave 5 to go.
TEST_F(Progress, EnergyRechargesFromTheFirstSpendingAndWhileTheGameIsClosed) {
    RunSeconds(30);
    User().SetEnergy(8);
    EXPECT_NEAR(MinutesToNextEnergy(), 10, 0.01);
    RunSeconds(60);
    User().SetEnergy(5);
    EXPECT_NEAR(MinutesToNextEnergy(), 9, 0.01);
    Launch(TimeSpan::FromMinutes(24));
    EXPECT_EQ(User().Energy(), 7);
    EXPECT_NEAR(MinutesToNextEnergy(), 5, 0.1);
}

TEST_F(Progress, VipLiftsEnergyOnceAndShortensDeliveries) {
    // Finds the part at each call, because the second reading comes after another launch.
    const auto clip = [] { return Weapon("Thrush")->GetPartUpgrade("Clip"); };
    Weapon("Thrush")->SetAmount(1);
    Weapon("Thrush")->Upgrades().Set("Clip", 4);
    const double plainSeconds = clip()->DeliveryTime().TotalSeconds();
    EXPECT_FALSE(App::HasVIP());
    Buy(Pack("Vip"), StoreCurrency::Iap);
    // Far above the maximum, to show that no more than the 12 that VIP allows is there after the
    // launch.
    User().SetEnergy(99);
    Launch();
    EXPECT_EQ(User().Energy(), 12);
    EXPECT_EQ(User().MaxEnergy(), 12);
    EXPECT_NEAR(clip()->DeliveryTime().TotalSeconds(), plainSeconds * 0.8, 0.01);
}

TEST_F(Progress, LaterLevelsPayFourFifthsAndAReplayATenth) {
    // At the top level no win can bring a level-up, so nothing that one might pay gets into the
    // coins measured.
    User().SetXPLevel(User().MaxXPLevel());
    LevelData& early = *Region(0).NormalLevels()[4];
    LevelData& later = *Region(0).NormalLevels()[7];
    EXPECT_EQ(CoinsForWinning(early), early.CurrentMissionInfo().MissionReward().SoftCurrency());
    const int first = CoinsForWinning(later);
    EXPECT_NEAR(first, later.CurrentMissionInfo().MissionReward().SoftCurrency() * 0.8, 1);
    // A tenth of what the first win paid, not of the full reward: 1000 pays 800 first and 80 after
    // that. The margin of 1 leaves room for rounding.
    EXPECT_NEAR(CoinsForWinning(later), first * 0.1, 1);
    later.SetRecentHeadshots(3);
    // Headshots are paid in full on top, even on a replay.
    EXPECT_NEAR(CoinsForWinning(later), first * 0.1 + 3 * User().HeadshotReward()->Reward().SoftCurrency(), 1);
}

TEST_F(Progress, AStoryLevelWithoutExperiencePaysOnePointOnlyOnItsFirstWin) {
    SetForEveryLaunch("NormalLevelData._missionInfo._missionReward._softCurrency=1000");
    SetForEveryLaunch("NormalLevelData._missionInfo._missionReward._xp=0");
    // The launch in SetUp came before these settings, so the game is launched again with them.
    Launch();
    // Gives the coins and experience that one win brings. XP counts within the current level, so
    // the difference holds only while the win does not cross into the next one.
    const auto win = [](LevelData& level) {
        const int coins = User().SoftCurrency(), experience = User().XP();
        level.Win();
        return std::pair(User().SoftCurrency() - coins, User().XP() - experience);
    };
    LevelData& later = *Region(0).NormalLevels()[7];
    // The reward has no experience, yet the first win gives one point. The level at index 7 pays
    // four fifths of 1000; the one at index 4 below pays it whole.
    EXPECT_EQ(win(later), std::pair(800, 1));
    EXPECT_EQ(win(later), std::pair(80, 0));
    EXPECT_EQ(win(*Region(0).NormalLevels()[4]), std::pair(1000, 1));
}

TEST_F(Progress, ExperienceCarriesOverAndStopsAtTheTop) {
    const int diamonds = User().HardCurrency();
    // Ten points past the threshold: the level goes from 1 to 2, the ten carry over, and the
    // level-up pays diamonds.
    User().SetXP(User().XPToNextLevel() + 10);
    EXPECT_EQ(User().XPLevel(), 2);
    EXPECT_EQ(User().XP(), 10);
    EXPECT_GT(User().HardCurrency(), diamonds);
    // Less than the 10 already there, so it changes nothing.
    User().SetXP(5);
    EXPECT_EQ(User().XP(), 10);
    User().SetXP(1000000);
    EXPECT_EQ(User().XPLevel(), User().MaxXPLevel());
    // With no level left to reach, experience stops one point short of the threshold, however much
    // is given.
    EXPECT_EQ(User().XP(), User().XPToNextLevel() - 1);
}

TEST_F(Progress, TheLastSpecialLevelOpensTheNextRegionAndItsTierForGood) {
    for (const auto& level : Region(0).NormalLevels()) level->Win();
    for (const auto& level : Region(0).SpecialLevels()) {
        // Asked before each win, so the tier has to stay locked until the last special level is
        // won.
        EXPECT_TRUE(Weapon("Siskin")->LockedByTier());
        level->Win();
    }
    // The selection, the notice and the open tier are read after a launch, so they have to come
    // from the save. Only the next region opens: the one at index 2 and Krait stay locked.
    Launch();
    EXPECT_EQ(User().Regions().Selected()->Number(), 1);
    EXPECT_EQ(User().RegionUnlockNotify(), User().Regions()[1]);
    EXPECT_FALSE(Region(2).IsUnlocked());
    EXPECT_FALSE(Weapon("Siskin")->LockedByTier());
    EXPECT_TRUE(Weapon("Krait")->LockedByTier());
}

TEST_F(Progress, PartsRaiseStatsAndPricesAndSurviveARestart) {
    const auto body = [] { return Weapon("Thrush")->GetPartUpgrade("Body"); };
    Weapon("Thrush")->SetAmount(1);
    User().SetSoftCurrency(10000);
    // Taken with no parts bought, so it is the base that the first row of the part's upgrades is
    // applied to below.
    const WeaponParams before = Weapon("Thrush")->UpgradedParams();
    const int price = *body()->SoftCurrencyCost();
    EXPECT_EQ(Buy(body(), StoreCurrency::Soft), Store::BuyResult::Succeeded);
    CrashAndLaunch();
    EXPECT_EQ(User().SoftCurrency(), 10000 - price);
    EXPECT_EQ(body()->GetUpgradeLevel(), 1);
    EXPECT_GT(body()->SoftCurrencyCost(), price);
    EXPECT_FALSE(before.IsBetterThan(Weapon("Thrush")->UpgradedParams()));
    // Row 0 is the step from level 0 to 1, which was just bought; row 1 holds the price of the
    // step after it.
    const WeaponUpgrade& row = body()->Upgrades().at(0);
    EXPECT_FLOAT_EQ(Weapon("Thrush")->UpgradedParams().Damage(), row.Damage().Compute(before.Damage()));
    EXPECT_FLOAT_EQ(Weapon("Thrush")->UpgradedParams().FireRate(), row.FireRate().Compute(before.FireRate()));
    EXPECT_EQ(body()->SoftCurrencyCost(), body()->Upgrades().at(1).SoftCurrencyCost());

    Weapon("Thrush")->MaximizeUpgrades();
    // The cost is optional, and a part at its highest level has none. Maximizing leaves the
    // silencer at 0.
    EXPECT_FALSE(body()->SoftCurrencyCost());
    EXPECT_EQ(Weapon("Thrush")->Upgrades()["Silencer"], 0);
}

TEST_F(Progress, AskingWhetherALevelIsAffordableEndsAndLeavesThePartsAlone) {
    for (const int number : {0, 1, 2}) Region(0).NormalLevels()[number]->Win();
    Weapon("Thrush")->SetAmount(1);
    User().SetSelectedWeapon(Weapon("Thrush"));
    User().SetSoftCurrency(100000000);
    // The answer can be no even with a hundred million coins. Asking must not leave any upgrade
    // behind on the weapon, which the total below checks.
    EXPECT_TRUE(User().HasMoneyForLevel(Region(0).NormalLevels()[6]));
    EXPECT_FALSE(User().HasMoneyForLevel(Region(3).NormalLevels().Last()));
    EXPECT_EQ(Weapon("Thrush")->TotalUpgrades(), 0);
}

TEST_F(Progress, TheAdvisedPartMeetsANeedBeforeOneThatOnlyNearsIt) {
    const engine::Ref<WeaponData> weapon = Weapon("Thrush");
    const WeaponParams now = weapon->UpgradedParams();
    const WeaponParams withBody = weapon->GetUpgradedParamsForPart("Body", 1);
    const WeaponParams withMuzzle = weapon->GetUpgradedParamsForPart("Muzzle", 1);
    // The needs below are built from these gains; if a part did not raise its stat, they would not
    // tell the two parts apart.
    ASSERT_GT(withBody.Damage(), now.Damage());
    ASSERT_GT(withMuzzle.Range(), now.Range());
    WeaponParams need = now;
    // Body reaches the damage needed exactly, while Muzzle still falls 100 short of the range.
    // Further down the two change places, so neither part can win by its order alone.
    need.SetDamage(withBody.Damage());
    need.SetRange(withMuzzle.Range() + 100);
    EXPECT_EQ(weapon->GetBestPartUpgrade(need)->PartName(), "Body");
    need.SetDamage(withBody.Damage() + 100);
    need.SetRange(withMuzzle.Range());
    EXPECT_EQ(weapon->GetBestPartUpgrade(need)->PartName(), "Muzzle");

    weapon->MaximizeUpgrades();
    // The silencer is still at 0 after maximizing, so it is the part that could wrongly be taken
    // for one left to improve. It is not advised, with a need or without one.
    EXPECT_NE(weapon->GetBestPartUpgrade(need)->PartName(), "Silencer");
    EXPECT_NE(weapon->GetBestPartUpgrade(std::nullopt)->PartName(), "Silencer");
}

TEST_F(Progress, DiscountsKeepTheirSinglePrecisionRounding) {
    Weapon("Thrush")->SetDiscount(0.25f);
    EXPECT_EQ(Weapon("Thrush")->DiscountedValue(1000), 750);
    // In single precision 1 - 0.4f comes to a little over 0.6, so a hundred times that is just
    // above 60 and goes up to 61. The 0.25 above is exact in binary and gives an even 750.
    Weapon("Thrush")->SetDiscount(0.4f);
    EXPECT_EQ(Weapon("Thrush")->DiscountedValue(100), 61);
}

TEST_F(Progress, ASavedIndexOrPartThatDoesNotExistIsSkipped) {
    Framework::SaveObject regions, parts;
    // An index outside the list falls back to the top region.
    regions.Set("SelectIndex", -3);
    User().Regions().Load(regions, {});
    EXPECT_EQ(User().Regions().Selected(), User().Regions().Top());

    // No such part exists, so only the 2 of Body come into the total.
    parts.Set("Bayonet", 2);
    parts.Set("Body", 2);
    Weapon("Thrush")->Upgrades().Load(parts, {});
    EXPECT_EQ(Weapon("Thrush")->TotalUpgrades(), 2);
    // The draw is random, so it is repeated to give an empty result many chances to show.
    for (int draw = 0; draw < 200; ++draw) ASSERT_TRUE(User().GetRandomWeapon());
}

TEST_F(Progress, EveryProfileFieldSurvivesARestart) {
    using Powerups = Player::Powerup::Powerups;
    for (const int number : {0, 1, 2, 3}) Region(0).NormalLevels()[number]->Win();
    Weapon("Thrush")->SetAmount(1);
    User().SetSelectedWeapon(Weapon("Thrush"));
    // Each counter gets a number of its own, so two that were mixed up in the save would not
    // match.
    User().SetNumberOfOutOfEnergy(3);
    User().SetNumberOfEnergyRefills(4);
    User().SetNumberOfGiftedPowerUps(5);
    User().SetNumberOfGiftedSC(6);
    User().SetPendingSCGift(7);
    User().SetPendingPowerupGift(Powerups::SlowMo);
    User().SetTimeToReceiveGifts(engine::DateTime(2027, 5, 6, 7, 8, 9, 10, engine::DateTimeKind::Utc));
    User().RegisterHeadShot();
    User().SetXP(User().XPToNextLevel() + 3);
    const auto flags = {&UserSelf::Profile::SetPendingFrustrationGift,
                        &UserSelf::Profile::SetPengingUpgradeGift,
                        &UserSelf::Profile::SetHasSeenWantedTutorialPopup,
                        &UserSelf::Profile::SetHasSeenSilencerTutorial,
                        &UserSelf::Profile::SetHasSeenSilencerReminder,
                        &UserSelf::Profile::SetHasReceivedFacebookGems,
                        &UserSelf::Profile::SetBetterWeaponNeededNotify,
                        &UserSelf::Profile::SetArsenalNotify,
                        &UserSelf::Profile::SetStarterPackNotify,
                        &UserSelf::Profile::SetMultiKillNotify,
                        &UserSelf::Profile::SetSpecOpsNotify,
                        &UserSelf::Profile::SetDailyNotify};
    for (const auto set : flags) (User().*set)(true);
    // Noted before the launch, after the experience above has already raised the level.
    const engine::DateTime created = User().CreationDateTime();
    const int level = User().XPLevel(), experience = User().XP();

    Launch(TimeSpan::FromMinutes(5));
    EXPECT_EQ(User().SelectedWeapon(), Weapon("Thrush"));
    EXPECT_EQ(std::tuple(User().NumberOfOutOfEnergy(), User().NumberOfEnergyRefills(), User().NumberOfGiftedPowerUps(),
                         User().NumberOfGiftedSC(), User().PendingSCGift(), User().TotalHeadShots()),
              std::tuple(3, 4, 5, 6, 7, 1));
    EXPECT_EQ(User().PendingPowerupGift(), Powerups::SlowMo);
    EXPECT_EQ(User().TimeToReceiveGifts(), engine::DateTime(2027, 5, 6, 7, 8, 9, 10, engine::DateTimeKind::Utc));
    // Compared in whole milliseconds, as finer ticks need not survive the save.
    EXPECT_EQ(User().CreationDateTime().Ticks() / TimeSpan::TicksPerMillisecond,
              created.Ticks() / TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(std::pair(User().XPLevel(), User().XP()), std::pair(level, experience));
    // Two seconds of each run; the minutes in between, closed, do not count.
    EXPECT_NEAR(User().TotalPlayingTime().TotalSeconds(), 2 + 2, 0.01);
    const std::vector<bool> read{
        User().PendingFrustrationGift(),   User().PengingUpgradeGift(),      User().HasSeenWantedTutorialPopup(),
        User().HasSeenSilencerTutorial(),  User().HasSeenSilencerReminder(), User().HasReceivedFacebookGems(),
        User().BetterWeaponNeededNotify(), User().ArsenalNotify(),           User().StarterPackNotify(),
        User().MultiKillNotify(),          User().SpecOpsNotify(),           User().DailyNotify()};
    // Also compares lengths, so a flag added to only one of the two lists makes this fail.
    EXPECT_EQ(read, std::vector<bool>(flags.size(), true));
}

TEST_F(Progress, LoadingMendsTheLevelTheExperienceAndAWeaponNoLongerOwned) {
    // Without a selection the save has no such key, not an empty one.
    EXPECT_FALSE(User().Save({}).Has("SelectedWeapon"));
    for (const int number : {0, 1, 2, 3}) Region(0).NormalLevels()[number]->Win();
    Weapon("Siskin")->SetAmount(1);
    int changes = 0;
    User().SelectedWeaponChanged.Add(engine::NoOwner, [&](auto, auto) { ++changes; });

    Framework::SaveObject save;
    // Thrush is not owned here, only Siskin was given, so the load has to choose another weapon.
    // It does so without raising SelectedWeaponChanged.
    save.Set("SelectedWeapon", Weapon("Thrush")->UniqueId());
    save.Set("XPLevel", 0);
    save.Set("XP", 1000000);
    User().Load(save, {});
    EXPECT_EQ(User().SelectedWeapon(), User().FirstSelectableWeapon());
    EXPECT_TRUE(User().SelectedWeapon()->Owned());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(User().XPLevel(), 1);
    // Unlike SetXP, loading does not turn surplus experience into levels: level 0 is raised to 1,
    // and the million is cut to one below its threshold.
    EXPECT_EQ(User().XP(), User().XPToNextLevel() - 1);
    // The save does not name a gift, so this is what stands in for a missing one.
    EXPECT_EQ(User().PendingPowerupGift(), Player::Powerup::Powerups::Precision);
}

TEST_F(Progress, AnOlderSaveIsImportedAndItsExperienceRebuilt) {
    const auto wins = [](bool completed, int count) {
        Framework::SaveObject level;
        level.Set("Completed", completed);
        level.Set("NumberOfWins", count);
        return level;
    };
    // This save has wins but neither level nor experience, so both have to be worked out from the
    // wins.
    Framework::SaveObject oldLevels, oldRepetitions, save;
    oldLevels.Set("27ab7164", wins(true, 1));
    oldLevels.Set("d770d312", wins(true, 1));
    // A third win that the sum below leaves out: only the levels at 0 and 1 count.
    oldLevels.Set("ffffffff", wins(true, 1));
    oldRepetitions.Set("f5c3266f", wins(true, 2));
    save.Set("Levels", oldLevels);
    save.Set("RepetitionLevels", oldRepetitions);
    // Read before loading, because afterwards it would be the threshold of the level reached.
    const int firstThreshold = User().XPToNextLevel();
    User().Load(save, {});

    EXPECT_TRUE(Region(0).NormalLevels()[1]->IsCompleted());
    EXPECT_FALSE(Region(0).NormalLevels()[2]->IsCompleted());
    EXPECT_EQ(Region(0).RepetitionLevels()[0]->NumberOfWins(), 2);
    // Each win earns the base reward, so the repetition level counts twice. With a threshold of
    // 100, say, a sum of 130 would give level 2 and 30 points.
    int experience = 2 * Region(0).RepetitionLevels()[0]->BaseMissionReward().XP();
    for (const int position : {0, 1}) experience += Region(0).NormalLevels()[position]->BaseMissionReward().XP();
    ASSERT_GE(experience, firstThreshold);
    EXPECT_EQ(User().XPLevel(), 2);
    EXPECT_EQ(User().XP(), experience - firstThreshold);
}

}  // namespace profile_test
