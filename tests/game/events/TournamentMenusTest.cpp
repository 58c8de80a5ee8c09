/*
 * Checks the tournament's part of the menus: the map pin, starting a tournament mission, the
 * upgrade advice, the energy window and the reward view. The tests set state on the app-wide
 * tournament manager, user and remote config, then call the component's own update method or let
 * time run before reading the result. Popups get a second of running time to open or close before
 * they are checked.
 */
#include "engine/widgets/controls/ButtonBase.h"
#include "game/app/config/RemoteConfig.h"
#include "game/content/levels/RegionData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/tournament/TournamentBuyEnergy.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/events/tournament/TournamentMapPin.h"
#include "game/events/tournament/TournamentRepetitionLevelData.h"
#include "game/events/tournament/TournamentRewardView.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/menus/missions/Missions.h"
#include "game/store/Store.h"
#include "support/MenusTest.h"

namespace tournament_menus_test {

struct TournamentMenus : MenusTest {
    static TournamentManager& Manager() { return *App::GetTournamentManager(); }
    static void SwitchOn(bool on = true) {
        auto& config = RemoteConfig::GetMutable<TournamentManager::Config>("TournamentConfig");
        config.Enabled = on;
        // The platform switches stay on even when the tournament is switched off, so Enabled alone
        // decides the outcome on whatever platform the tests run.
        config.EnabledForSmart = config.EnabledForAndroid = true;
    }
    // Index 1 is the second city, the one whose opening the pin waits for.
    engine::Ref<LevelData> TournamentLevel() const { return User().Regions()[1]->TournamentLevels()[0]; }
};

TEST_F(TournamentMenus, ThePinNeedsTheSecondCityAndTheSwitchAndCountsDownTheRound) {
    // With the test option that unlocks all levels left on, the second city would be open from the
    // start and the first check could not hold.
    StartGame({"TestController.beUnlockAllLevel=false"});
    GoTo("Map");
    // Inactive objects are included because the pin switches its own object off, and a plain
    // search could miss it.
    const auto pins = root->GetComponentsInChildren<TournamentMapPin>(engine::Inactive::Include);
    ASSERT_FALSE(pins.empty());
    TournamentMapPin& pin = *pins.front();
    // Switched on before the first check, so the closed city is the one condition still missing.
    SwitchOn();
    pin.UpdatePinState();
    EXPECT_FALSE(pin.Object().IsActiveSelf()) << "only the first city is open";

    // Takes the region before the one to open: passing the first city unlocks the second.
    User().Regions().UnlockNextRegion(&*User().Regions()[0]);
    pin.UpdatePinState();
    EXPECT_TRUE(pin.Object().IsActiveSelf());
    EXPECT_TRUE(pin.HasTournamentStarted());
    SwitchOn(false);
    pin.UpdatePinState();
    EXPECT_FALSE(pin.Object().IsActiveSelf());
}

TEST_F(TournamentMenus, ATournamentMissionChecksTournamentEnergyAndOpensItsOwnWindow) {
    StartGame();
    const engine::Ref<LevelData> level = TournamentLevel();
    GoTo("Map");
    // The map opens on the story missions; the tournament is chosen on it.
    User().Regions().SetSelectedLevel(level);
    auto& missions = *At("Windows/Missions").GetComponent<Menu::Missions>();

    // One point short of the cost while ordinary energy is plentiful, so a refusal can come only
    // from the tournament's own energy.
    Manager().SetTournamentEnergy(level->EnergyCost() - 1);
    User().SetEnergy(20);
    // Redrawn before each start, so that the window works with the level and energy just set.
    missions.UpdateUI();
    missions.TryStartMission();
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Popups/TournamentBuyEnergy"));
    EXPECT_FALSE(IsShown("Popups/NotEnoughEnergy"));
    EXPECT_FALSE(App::ChangingScene());
    At("Popups/TournamentBuyEnergy").GetComponent<Menu::TournamentBuyEnergy>()->Dismiss();
    RunSeconds(1);

    // Now the other way round: full tournament energy and no ordinary energy. The mission has to
    // start, take its cost from the first and leave the second at 0.
    Manager().SetTournamentEnergy(Manager().TournamentMaxEnergy());
    User().SetEnergy(0);
    missions.UpdateUI();
    missions.TryStartMission();
    ASSERT_TRUE(RunUntil([&] { return App::CurrentLevel() == level; }));
    EXPECT_FALSE(IsShown("Popups/NotEnoughEnergy"));
    EXPECT_EQ(Manager().TournamentEnergy(), Manager().TournamentMaxEnergy() - level->EnergyCost());
    EXPECT_EQ(User().Energy(), 0);
}

TEST_F(TournamentMenus, ATournamentLevelRecommendsAnUpgradeAndRequiresNone) {
    StartGame();
    // The cast gives null for a level of another type, hence the check before it is used.
    auto level = TournamentLevel().As<TournamentRepetitionLevelData>();
    ASSERT_TRUE(level);
    EXPECT_FALSE(level->LevelDesc().empty());
    const auto weak = engine::Resources::Load<WeaponData>("Items/Weapons/Thrush");
    weak->SetAmount(1);
    User().SetSelectedWeapon(weak);
    // A control case: the same rifle must be refused by a hard level first. Otherwise the missing
    // requirement on the tournament level could simply mean that the rifle is good enough.
    User().Regions().SetSelectedLevel(User().Regions()[3]->SpecialLevels().Last());
    ASSERT_TRUE(User().IsUpgradeRequired()) << "the last special operation is beyond this rifle";
    User().Regions().SetSelectedLevel(level);
    EXPECT_TRUE(User().IsUpgradeRecommended());
    EXPECT_FALSE(User().IsUpgradeRequired());
}

TEST_F(TournamentMenus, TheEnergyWindowHearsOnlyOfTournamentPacks) {
    StartGame();
    auto& window = *At("Popups/TournamentBuyEnergy").GetComponent<Menu::TournamentBuyEnergy>();
    int bought = 0;
    window.OnTournamentPackBought.Add(engine::NoOwner, [&] { ++bought; });
    // It listens from its first frame on.
    window.Show();
    RunSeconds(1);
    window.Dismiss();
    RunSeconds(1);
    window.SetTitle("Refill");
    EXPECT_EQ(TextAt("Popups/TournamentBuyEnergy/Frame/Header/Title"), "Refill");
    const auto pack = [](const std::string& name) {
        return engine::Resources::Load<StoreItemPackData>("Items/Packs/" + name);
    };
    // The store's event is raised directly, without a purchase. Another energy pack must not
    // count, and the tournament's own counts once.
    App::GetStore()->ItemBought(pack("ArenaEnergy"), 1, StoreCurrency::Hard);
    EXPECT_EQ(bought, 0);
    App::GetStore()->ItemBought(pack("TournamentEnergy"), 1, StoreCurrency::Hard);
    EXPECT_EQ(bought, 1);
}

TEST_F(TournamentMenus, TheRewardViewShowsWhatItIsGivenAndHandsBackOnceCollected) {
    StartGame();
    auto& view = *At("Popups/TournamentReward").GetComponent<Menu::TournamentRewardView>();
    int collected = 0;
    // The arguments are diamonds, coins, position, weapon and the callback for collecting. Null
    // stands for a prize without a weapon.
    view.Show(50, 1200, 3, nullptr, {engine::NoOwner, [&] { ++collected; }});
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Popups/TournamentReward"));
    EXPECT_EQ(TextAt("Popups/TournamentReward/Frame/Body/Currencies/Row/Coins/Label"), "1,200");
    EXPECT_EQ(TextAt("Popups/TournamentReward/Frame/Body/Currencies/Row/Diamonds/Label"), "50");
    EXPECT_EQ(TextAt("Popups/TournamentReward/Frame/Body/Position"), "Position 3");
    EXPECT_EQ(TextAt("Popups/TournamentReward/Frame/Body/Weapon/Name"), "") << "no weapon leaves its title alone";
    EXPECT_FALSE(RifleView::Instance()->Object().IsActiveSelf()) << "the stand hides under it";

    // Collecting closes the popup, brings the rifle stand back and calls the callback once; a
    // second of running covers the closing.
    view.OnCollect();
    RunSeconds(1);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(IsShown("Popups/TournamentReward"));
    EXPECT_TRUE(RifleView::Instance()->Object().IsActiveSelf());

    const auto rifle = engine::Resources::Load<WeaponData>("Items/Weapons/Heron");
    // The same view is shown again, this time with a rifle, so the title it left alone before must
    // now be filled in.
    view.Show(0, 0, 1, rifle, {engine::NoOwner, [&] { ++collected; }});
    RunSeconds(1);
    EXPECT_EQ(TextAt("Popups/TournamentReward/Frame/Body/Weapon/Name"), rifle->Title());
}

}  // namespace tournament_menus_test
