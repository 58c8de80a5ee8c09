/*
 * Holds the player's state in one object and offers it through small accessors. Currency and
 * energy amounts live in the items of ProfileData: a setter changes the item, the item raises
 * AmountChanged, and the handlers added by Subscribe pass that on as events of the profile.
 * Experience and level are kept here and are bound together, since reaching the next level spends
 * points and pays rewards. The pending gifts are plain members whose setters raise no event. Save
 * writes the state and Load restores it, ending with CheckLoad and LegacyLoad.
 */
#pragma once

#include <string>
#include <vector>

#include "game/content/profile/EnergyRecharger.h"
#include "game/content/profile/ProfileData.h"
#include "game/content/profile/RegionList.h"
#include "game/content/weapons/WeaponData.h"

// Declared in the global namespace because the class below holds just a reference to it.
class SpecialLevelData;

namespace UserSelf {

/// Everything that belongs to the player: currencies, energy, experience, items, regions, and the flags that the
/// menus keep. Reached as App::User(). Changing it does not save the game.
class Profile : public engine::Entity, public Framework::ISaveable {
public:
    using ProfileData = UserSelf::ProfileData;
    using XPLevelInfo = UserSelf::XPLevelInfo;
    using XPLevelInfoAuto = UserSelf::XPLevelInfoAuto;
    using Weapon = engine::Ref<WeaponData>;
    using Pack = engine::Ref<StoreItemPackData>;

    // Save and Load must use the same tag for a value. LegacyLoad takes a missing XPLevel or
    // CreationDateTime as the sign that the value has to be rebuilt, so Save has to write both
    // every time.
    NESTED_ENUM(SaveTag, Regions, Inventory, SelectedWeapon, NextEnergyTime, TimeToReceiveGifts, TutorialStage,
                TotalPlayingTime, XPLevel, XP, CreationDateTime, RegionUnlockNotify, NumberOfOutOfEnergy,
                NumberOfEnergyRefills, BetterWeaponNeededNotify, ArsenalNotify, StarterPackNotify, MultiKillNotify,
                NumberOfHeadshots, DailyMissionNotify, SpecOpsNotify, NumberOfGiftedSC, NumberOfGiftedPowerUps,
                PendingSCGift, PendingPowerupGift, PendingUpgradeGift, PendingFrustrationGift, HasReceivedFacebookGems,
                Wanted, HasSeenWantedTutorialPopup, HasSeenSilencerTutorial, HasSeenSilencerReminder, NextPVPEnergyTime,
                LastSelectedWeapon);

    /// `data` must outlive the profile. Throws when two things for sale share a unique id.
    Profile(const ProfileData& data, Store& store);

    /// Each carries the old and the new value.
    engine::Event<Weapon, Weapon> SelectedWeaponChanged;
    // Forwarded from the item's own event, so a change made directly on the item is reported as
    // well as one made through the setters below.
    engine::Event<int, int> SoftCurrencyChanged;
    engine::Event<int, int> HardCurrencyChanged;
    // Raised after the recharger has dealt with the change, whether the amount rose or fell.
    engine::Event<int, int> EnergyChanged;
    engine::Event<int, int> PVPEnergyChanged;
    /// After a level-up the new value may be the lower one.
    engine::Event<int, int> XPChanged;
    /// Also carries the rewards of the levels left.
    engine::Event<int, int, RewardsData::Info> XPLevelChanged;
    /// Once a second while recharging.
    engine::Event<> EnergyRechargeTimeChanged;
    // Handed to the arena recharger in Update, which decides when to raise it.
    engine::Event<> PVPEnergyRechargeTimeChanged;
    /// The new total.
    engine::Event<int> HeadShotScored;

    /// The special level just won, until the menus have presented it. Not saved.
    engine::Ref<SpecialLevelData> SpecialFinished;

    /// Once a frame.
    void Update();
    /// Stops listening to the items, the regions and the store.
    void Clear();

    // Content.
    RegionList& Regions() { return _regions; }
    // Gives access to the live inventory, not a copy. The type has to be qualified, because inside
    // the class the plain name means this method.
    UserSelf::Inventory& Inventory() { return _inventory; }
    Weapon FirstWeapon() const { return _data.FirstWeapon; }
    Weapon TutorialWeapon() const { return _data.TutorailWeapon; }
    Weapon TutorialRepetitionWeapon() const { return _data.TutorialRepetitionWeapon; }
    Weapon TutorialShotgunWeapon() const { return _data.TutorialShotgunWeapon; }
    Pack VIP() const { return _data.VIP; }
    Pack StartPack() const { return _data.StartPack; }
    Pack SniperPackage() const { return _data.SniperPackage; }
    Pack SniperCertificatePack() const { return _data.SniperCertificatePack; }
    Pack MidPackage() const { return _data.MidPackage; }
    Pack DailySoftPackage() const { return _data.DailySoftPackage; }
    Pack DailyDiamondPackage() const { return _data.DailyDiamondPackage; }
    // Unlike its neighbours, this accessor is not named after its field, which is Skip.
    Pack SkipData() const { return _data.Skip; }
    engine::Ref<MonthlyItemData> DefaultMonthly() const { return _data.DefaultMonthly; }
    engine::Ref<MonthlyCardPackData> DefaultMonthlyPack() const { return _data.DefaultMonthlyPack; }
    // Paid once per recent headshot when a level is won, with its coins boosted like those of
    // other rewards.
    engine::Ref<RewardsData> HeadshotReward() const { return _data.HeadshotReward; }
    engine::Ref<RewardsData> HeartShotReward() const { return _data.HeartshotReward; }
    engine::Ref<CurrencyItemData> SoftCurrencyData() const { return _data.SoftCurrency; }
    engine::Ref<CurrencyItemData> HardCurrencyData() const { return _data.HardCurrency; }

    // Currencies. Like all amounts they are clamped by their items.
    int SoftCurrency() const { return _data.SoftCurrency->Amount(); }
    // Listeners learn of the change through SoftCurrencyChanged, by way of the item.
    void SetSoftCurrency(int amount) { _data.SoftCurrency->SetAmount(amount); }
    // Adds the amount as given. Use ApplyRewardSoft for coins that the reward boost should
    // multiply.
    void AddSoftCurrency(int amount) { _data.SoftCurrency->AddAmount(amount); }
    int HardCurrency() const { return _data.HardCurrency->Amount(); }
    void SetHardCurrency(int amount) { _data.HardCurrency->SetAmount(amount); }
    void AddHardCurrency(int amount) { _data.HardCurrency->AddAmount(amount); }

    // Mission energy.
    int Energy() const { return _energy.Amount(); }
    // Goes through the recharger, whereas ApplyReward adds energy on the item itself; both work on
    // the same EnergyItem.
    void SetEnergy(int amount) { _energy.SetAmount(amount); }
    int MaxEnergy() const { return _energy.Max(); }
    bool IsEnergyFull() const { return _energy.IsFull(); }
    // A point in time. TimeToNextEnergy gives the matching span.
    engine::DateTime NextEnergyTime() const { return _energy.NextUnitTime(); }
    engine::TimeSpan TimeToNextEnergy() const { return _energy.TimeToNextUnit(); }
    engine::DateTime GetRechargeEnergyTime(int amount) const { return _energy.RechargeTime(amount); }
    // The amount is a target, not an addition, so the maximum stands for a full bar.
    engine::DateTime FullRechargeEnergyTime() const { return GetRechargeEnergyTime(MaxEnergy()); }
    engine::TimeSpan GetTimeToRechargeEnergy(int amount) const { return _energy.TimeToRecharge(amount); }
    engine::TimeSpan TimeToFullRechargeEnergy() const { return GetTimeToRechargeEnergy(MaxEnergy()); }

    // Arena energy.
    int PVPEnergy() const { return _pvpEnergy.Amount(); }
    // Independent of mission energy: it has its own item, its own recharger and its own saved due
    // time.
    void SetPVPEnergy(int amount) { _pvpEnergy.SetAmount(amount); }
    int MaxPVPEnergy() const { return _pvpEnergy.Max(); }
    bool IsPVPEnergyFull() const { return _pvpEnergy.IsFull(); }
    engine::DateTime NextPVPEnergyTime() const { return _pvpEnergy.NextUnitTime(); }
    engine::TimeSpan TimeToNextPVPEnergy() const { return _pvpEnergy.TimeToNextUnit(); }
    engine::DateTime GetRechargePVPEnergyTime(int amount) const { return _pvpEnergy.RechargeTime(amount); }
    engine::DateTime FullRechargePVPEnergyTime() const { return GetRechargePVPEnergyTime(MaxPVPEnergy()); }
    engine::TimeSpan GetTimeToRechargePVPEnergy(int amount) const { return _pvpEnergy.TimeToRecharge(amount); }
    engine::TimeSpan TimeToFullRechargePVPEnergy() const { return GetTimeToRechargePVPEnergy(MaxPVPEnergy()); }

    // The tournament manager keeps its own energy; these only read the authored item.
    int TournamentEnergy() const { return _data.TournamentEnergyItem->Amount(); }
    // Reads the shared item directly, so no event of the profile announces a change of it.
    bool IsTournamentEnergyFull() const { return _data.TournamentEnergyItem->IsMaxedOut(); }
    int GetTournamentMaxEnergy() const { return _data.TournamentEnergyItem->MaxQuantity(); }

    // Experience. Neither setter ever lowers its value.
    int XPLevel() const { return _xpLevel; }
    // Raises the level to at most MaxXPLevel, pays the rewards of each level left and takes their
    // cost from the points. With 1 and 3 as old and new level, the rows of levels 1 and 2 are
    // used.
    void SetXPLevel(int level);
    int XP() const { return _xp; }
    // Takes the new number of points within the current level, not the gain. To add 30, pass XP()
    // + 30; a value that is not above the present one does nothing.
    void SetXP(int xp);
    int MaxXPLevel() const { return _data.MaxXPLevel; }
    // The cost of leaving the current level. Points reset by this much on a level-up, so they are
    // not a lifetime total.
    int XPToNextLevel() const { return GetXPToNextLevel(_xpLevel); }
    // Looks the level up in the content on every call, and throws if that level has two rows.
    int GetXPToNextLevel(int level) const { return _data.GetXPLevelInfo(level).XPToNextLevel; }
    /// Coins are multiplied by the running reward boost.
    void ApplyReward(const RewardsData::Info& reward);
    // Takes coins alone, multiplies them by the boost and rounds to a whole number: 10 coins at
    // 1.5 pay 15.
    void ApplyRewardSoft(int softN);

    // Weapons.
    /// None for a new player.
    Weapon SelectedWeapon() const { return _selectedWeapon; }
    /// Throws std::invalid_argument for a weapon that CanSelectWeapon refuses.
    void SetSelectedWeapon(Weapon weapon);
    /// The owned weapon that a trial weapon replaced.
    Weapon LastSelectWeapon() const { return _lastSelectedWeapon; }
    // CheckLoad does not call this for a loaded weapon; it tests ownership and HasWatchVideo
    // itself.
    bool CanSelectWeapon(const WeaponData* weapon) const;
    Weapon FirstSelectableWeapon() const;
    // Includes weapons the player does not own, and builds a new vector on each call.
    std::vector<Weapon> AllWeapons() const { return _inventory.OfType<WeaponData>(); }
    std::vector<Weapon> UsableWeapons() const;
    Weapon GetRandomWeapon() const;
    // Yields none when the id belongs to an item that is not a weapon. Load relies on this to turn
    // saved ids back into weapons.
    Weapon GetWeaponData(const std::string& uniqueId) const {
        return _inventory.FindUniqueId(uniqueId).As<WeaponData>();
    }
    /// The owned sniper rifle with the most damage when fully upgraded.
    Weapon BestRifleOwned() const;
    bool HasMadeAnyUpgrade() const;
    bool HasBoughtAnyUpgradeWithDeliveryTime() const;

    // Whether the selected weapon fits the selected level. Without either, nothing is asked of it.
    bool HasAnyRecommendedParam() const;
    bool IsUpgradeRequired() const;
    bool IsUpgradeRecommended() const;
    bool HasMoneyForSelectedLevel() const;
    /// Whether the advised upgrades would make the selected weapon fit and leave a coin over.
    bool HasMoneyForLevel(LevelData* level) const;

    // Progress.
    bool IsTutorialCompleted() const;
    // The exact opposite of IsTutorialCompleted, so the test switch that cancels the guide opens
    // the menus too.
    bool TutorialBlockMenuAccess() const { return !IsTutorialCompleted(); }
    // Counts from 1, while region numbers start at 0: a top region numbered 2 gives tier 3.
    int CurrentProgressTier() const { return _regions.Top()->Number() + 1; }
    // Adds up the wins of the repetition levels over the regions; attempts that were lost do not
    // count.
    int NumberOfPlayedWanteds() const;
    /// The newly unlocked region that is still to be announced.
    engine::Ref<RegionData> RegionUnlockNotify() const { return _regionUnlockNotify; }
    // Call this once the region has been announced. Until then the notice is written to the save
    // and comes back after a load.
    void ClearUnlockRegion() { _regionUnlockNotify = nullptr; }

    // Counters.
    int TotalHeadShots() const { return _numberOfHeadShots; }
    // Counts first and reports afterwards, so with 41 shots so far listeners receive 42.
    void RegisterHeadShot() { HeadShotScored(++_numberOfHeadShots); }
    engine::TimeSpan TotalPlayingTime() const { return _totalPlayingTime; }
    engine::DateTime CreationDateTime() const { return _creationDateTime; }
    int NumberOfOutOfEnergy() const { return _numberOfOutOfEnergy; }
    void SetNumberOfOutOfEnergy(int value) { _numberOfOutOfEnergy = value; }
    int NumberOfEnergyRefills() const { return _numberOfEnergyRefills; }
    // OnItemBought also raises this counter, so a value set here goes on growing with later
    // purchases.
    void SetNumberOfEnergyRefills(int value) { _numberOfEnergyRefills = value; }

    // Comeback gifts.
    int NumberOfGiftedPowerUps() const { return _numberOfGiftedPowerUps; }
    void SetNumberOfGiftedPowerUps(int value) { _numberOfGiftedPowerUps = value; }
    int NumberOfGiftedSC() const { return _numberOfGiftedSC; }
    void SetNumberOfGiftedSC(int value) { _numberOfGiftedSC = value; }
    int PendingSCGift() const { return _pendingSCGift; }
    // Merely records the gift. No coins are paid until someone reads the amount and adds it.
    void SetPendingSCGift(int value) { _pendingSCGift = value; }
    Player::Powerup::Powerups PendingPowerupGift() const { return _pendingPowerupGift; }
    // The field starts as Precision, so its value alone does not tell whether a gift is waiting.
    void SetPendingPowerupGift(Player::Powerup::Powerups value) { _pendingPowerupGift = value; }
    bool PendingFrustrationGift() const { return _pendingFrustrationGift; }
    void SetPendingFrustrationGift(bool value) { _pendingFrustrationGift = value; }
    bool PengingUpgradeGift() const { return _pendingUpgradeGift; }
    void SetPengingUpgradeGift(bool value) { _pendingUpgradeGift = value; }
    // Despite its name this is a date, not a span. It lies about ten years ahead while nothing is
    // scheduled.
    engine::DateTime TimeToReceiveGifts() const { return _timeToReceiveGifts; }
    void SetTimeToReceiveGifts(engine::DateTime value) { _timeToReceiveGifts = value; }

    // Notices and tutorials.
    bool HasSeenWantedTutorialPopup() const { return _hasSeenWantedTutorialPopup; }
    void SetHasSeenWantedTutorialPopup(bool value) { _hasSeenWantedTutorialPopup = value; }
    bool HasSeenSilencerTutorial() const { return _hasSeenSilencerTutorial; }
    void SetHasSeenSilencerTutorial(bool value) { _hasSeenSilencerTutorial = value; }
    bool HasSeenSilencerReminder() const { return _hasSeenSilencerReminder; }
    void SetHasSeenSilencerReminder(bool value) { _hasSeenSilencerReminder = value; }
    bool HasReceivedFacebookGems() const { return _hasReceivedFacebookGems; }
    void SetHasReceivedFacebookGems(bool value) { _hasReceivedFacebookGems = value; }
    bool BetterWeaponNeededNotify() const { return _betterWeaponNeededNotify; }
    void SetBetterWeaponNeededNotify(bool value) { _betterWeaponNeededNotify = value; }
    bool ArsenalNotify() const { return _arsenalNotify; }
    void SetArsenalNotify(bool value) { _arsenalNotify = value; }
    bool StarterPackNotify() const { return _starterPackNotify; }
    void SetStarterPackNotify(bool value) { _starterPackNotify = value; }
    bool MultiKillNotify() const { return _multiKillNotify; }
    void SetMultiKillNotify(bool value) { _multiKillNotify = value; }
    bool SpecOpsNotify() const { return _specOpsNotify; }
    void SetSpecOpsNotify(bool value) { _specOpsNotify = value; }
    bool DailyNotify() const { return _dailyMissionNotify; }
    void SetDailyNotify(bool value) { _dailyMissionNotify = value; }
    // Unlike the notices above, this pair reads and writes a stored preference on every call and
    // has no field behind it.
    bool BeTutorialWeaponMaxLV() const;
    void SetBeTutorialWeaponMaxLV(bool value);

    // Replaces the state with the saved one. A value that is not an object is ignored, which
    // leaves the profile as it was constructed.
    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    static engine::DateTime NoGiftsDue();

    // Called once, at the end of the constructor. A second call would add every handler again, and
    // changes would then be reported twice.
    void Subscribe();
    bool HasWonTutorialMissions() const;
    void OnItemAmountChanged(engine::Ref<ItemData> item, int oldAmount, int newAmount);
    void OnItemBought(engine::Ref<IBuyable> item, int quantity, StoreCurrency currency);
    void OnRegionLevelWillWin(engine::Ref<RegionData> region, LevelData::Type type, engine::Ref<LevelData> level);
    void OnRegionLevelCompleted(engine::Ref<RegionData> region, LevelData::Type type, engine::Ref<LevelData> level);
    // Keeps a single region: if two unlock before the menus announce the first, the later one
    // replaces it.
    void OnRegionUnlocked(engine::Ref<RegionData> region) { _regionUnlockNotify = region; }

    void SaveGiftsAndNotices(Framework::SaveObject& save) const;
    void LoadTimes(const Framework::SaveValue& save);
    void LoadGiftsAndNotices(const Framework::SaveValue& save);
    // Brings a loaded weapon, level and experience back within what the content allows. It needs
    // the inventory to be loaded, since it asks who owns the weapon.
    void CheckLoad();
    void LegacyLoad(const Framework::SaveValue& save, const Framework::SaveDocument& document);
    // Replays the wins of the loaded levels, so the regions must be complete before it runs.
    void RebuildExperience();

    // Kept by reference, not copied. Being const protects the references in it but not the items
    // they point to, whose amounts the setters change.
    const ProfileData& _data;
    engine::Ref<Store> _store;
    // Members are built in the order declared here, whatever the order of the initializer list, so
    // _data and _store have to stay above these.
    RegionList _regions;
    UserSelf::Inventory _inventory;
    // Save takes only the due time from each recharger; the amounts belong to the items.
    EnergyRecharger _energy;
    EnergyRecharger _pvpEnergy;

    // May be none. When it is, Save leaves its tag out.
    Weapon _selectedWeapon;
    Weapon _lastSelectedWeapon;
    engine::Ref<RegionData> _regionUnlockNotify;
    // From 1 to MaxXPLevel. CheckLoad clamps a loaded value to that range.
    int _xpLevel = 1;
    // Points gained since the current level began. Once SetXP has returned they are below
    // XPToNextLevel.
    int _xp = 0;
    int _numberOfHeadShots = 0;
    engine::TimeSpan _totalPlayingTime;
    // Set to the present time for a new profile, then replaced on load by the saved date or that
    // of the save file.
    engine::DateTime _creationDateTime;
    int _numberOfOutOfEnergy = 0;
    int _numberOfEnergyRefills = 0;
    int _numberOfGiftedPowerUps = 0;
    int _numberOfGiftedSC = 0;
    int _pendingSCGift = 0;
    Player::Powerup::Powerups _pendingPowerupGift = Player::Powerup::Powerups::Precision;
    bool _pendingFrustrationGift = false;
    bool _pendingUpgradeGift = false;
    // Never left without a value: the constructor and LoadTimes both fall back to NoGiftsDue.
    engine::DateTime _timeToReceiveGifts;
    bool _hasSeenWantedTutorialPopup = false;
    bool _hasSeenSilencerTutorial = false;
    bool _hasSeenSilencerReminder = false;
    bool _hasReceivedFacebookGems = false;
    bool _betterWeaponNeededNotify = false;
    bool _arsenalNotify = false;
    bool _starterPackNotify = false;
    bool _multiKillNotify = false;
    bool _specOpsNotify = false;
    // Offered as DailyNotify but saved under DailyMissionNotify, so a search has to cover both
    // names.
    bool _dailyMissionNotify = false;
};

}  // namespace UserSelf
