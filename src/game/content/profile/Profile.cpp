/*
 * Ties the player's state to what changes it. The constructor builds the regions, the inventory
 * and the two energy rechargers, then subscribes to their events, to the currency and energy items
 * and to the store; Clear takes those subscriptions back. Winning a level leads to ApplyReward,
 * which pays currencies and energy and hands experience to SetXP. SetXP, SetXPLevel and
 * ApplyReward can call one another until no further level is reached. Update has to run every
 * frame to drive recharging and playing time.
 */
#include "game/content/profile/Profile.h"

#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/NumberUtils.h"
#include "game/delivery/Bundles.h"
#include "game/store/Store.h"
#include "game/store/packs/StoreEnergyPackData.h"

namespace UserSelf {
namespace {

// Compared with the number of the first region's top normal level, so number 3 already counts as
// done.
constexpr int kTutorialMissions = 3;
constexpr int kYearsUntilUnscheduledGifts = 10;
constexpr std::string_view kWeaponMaxLevelTutorialKey = "BeTutorialWeaponMaxLV";

}  // namespace

Profile::Profile(const ProfileData& data, Store& store)
    : _data(data),
      _store(&store),
      _regions(data.Regions),
      _inventory(data.Inventory, store),
      _energy(data.EnergyItem, data.TimePerNextEnergy),
      _pvpEnergy(data.PVPEnergyItem, data.TimePerNextPVPEnergy),
      _creationDateTime(AppDateTime::UtcNow()),
      _timeToReceiveGifts(NoGiftsDue()) {
    // The inventory has registered its own items by now, so a pack must not reuse one of their
    // unique ids.
    for (const Pack& pack : data.StoreItemPacks) store.Register(pack);
    Subscribe();
}

// Stands for "nothing scheduled": a date far enough ahead not to fall due. Static because the
// constructor's initializer list and LoadTimes both use it as a plain default.
engine::DateTime Profile::NoGiftsDue() {
    return AppDateTime::UtcNow().AddYears(kYearsUntilUnscheduledGifts);
}

void Profile::Subscribe() {
    _data.SoftCurrency->AmountChanged.Add(this, [this](int from, int to) { SoftCurrencyChanged(from, to); });
    _data.HardCurrency->AmountChanged.Add(this, [this](int from, int to) { HardCurrencyChanged(from, to); });
    _data.EnergyItem->AmountChanged.Add(this, [this](int from, int to) {
        // The recharger hears of the change before the listeners do, so whoever asks for recharge
        // times inside EnergyChanged gets its updated answer.
        _energy.OnAmountChanged(from);
        EnergyChanged(from, to);
    });
    _data.PVPEnergyItem->AmountChanged.Add(this, [this](int from, int to) {
        _pvpEnergy.OnAmountChanged(from);
        PVPEnergyChanged(from, to);
    });
    _inventory.ItemAmountChanged.Add(this, &Profile::OnItemAmountChanged);
    _regions.RegionLevelWillWin.Add(this, &Profile::OnRegionLevelWillWin);
    _regions.RegionUnlocked.Add(this, &Profile::OnRegionUnlocked);
    _regions.RegionLevelCompleted.Add(this, &Profile::OnRegionLevelCompleted);
    _store->ItemBought.Add(this, &Profile::OnItemBought);
}

// Must mirror Subscribe: the handlers capture this, and the items belong to content that outlives
// the profile, so a handler left behind would be called on a dead object.
void Profile::Clear() {
    for (ItemData* item : std::initializer_list<ItemData*>{_data.SoftCurrency, _data.HardCurrency, _data.EnergyItem,
                                                           _data.PVPEnergyItem}) {
        if (item) item->AmountChanged.RemoveAll(this);
    }
    _inventory.ItemAmountChanged.RemoveAll(this);
    _regions.RegionLevelWillWin.RemoveAll(this);
    _regions.RegionUnlocked.RemoveAll(this);
    _regions.RegionLevelCompleted.RemoveAll(this);
    if (_store) _store->ItemBought.RemoveAll(this);
}

void Profile::Update() {
    _energy.Update(EnergyRechargeTimeChanged);
    _pvpEnergy.Update(PVPEnergyRechargeTimeChanged);
    // Unscaled time keeps the total independent of slow motion or a pause by time scale. The
    // product is formed in double and rounded to the nearest tick, so little is lost per frame.
    const double frameTicks = double{engine::Time::UnscaledDelta()} * engine::TimeSpan::TicksPerSecond;
    _totalPlayingTime += engine::TimeSpan::FromTicks(std::llround(frameTicks));
}

void Profile::OnItemBought(engine::Ref<IBuyable> item, int, StoreCurrency) {
    // Counts purchases, not units: buying three packs in one go adds one.
    if (item.As<StoreEnergyPackData>()) ++_numberOfEnergyRefills;
}

void Profile::OnRegionLevelWillWin(engine::Ref<RegionData>, LevelData::Type, engine::Ref<LevelData> level) {
    ApplyReward(level->MissionReward());
    ApplyRewardSoft(level->VIPWinReward());
    // The reward is multiplied by the count before it is applied, so the coin boost is rounded
    // once. With 2 coins a shot, 5 shots and a boost of 1.2 this pays 12, where shot by shot it
    // would pay 10.
    ApplyReward(HeadshotReward()->Reward() * level->RecentHeadshots());
    ApplyReward(HeartShotReward()->Reward() * level->RecentHeartshots());
}

void Profile::OnRegionLevelCompleted(engine::Ref<RegionData> region, LevelData::Type type,
                                     engine::Ref<LevelData> level) {
    if (type != LevelData::Type::Special) return;
    // The last region may be an empty one that never unlocks, and is announced all the same.
    const int lastRegion = _regions.Count() - 1;
    // With 6 regions lastRegion is 5, so this is the final special level of the region numbered 4.
    if (level == region->SpecialLevels().Last() && region->Number() == lastRegion - 1) {
        _regionUnlockNotify = _regions[lastRegion];
    }
    App::GetBundles()->CheckRegionCache();
}

void Profile::ApplyReward(const RewardsData::Info& reward) {
    ApplyRewardSoft(reward.SoftCurrency());
    AddHardCurrency(reward.HardCurrency());
    _data.EnergyItem->AddAmount(reward.Energy());
    // Experience goes last because it may level the player up and re-enter this method with the
    // level's rewards. The sum is kept from overflowing, since SetXP would ignore a negative
    // value.
    SetXP(Utils::AddWithoutOverflow(_xp, reward.XP()));
}

void Profile::ApplyRewardSoft(int softN) {
    AddSoftCurrency(engine::RoundToInt(static_cast<float>(softN) * App::SoftCurrencyRewardsMultiplier()));
}

void Profile::SetXP(int xp) {
    if (xp <= _xp) return;
    // With 90 points at level 1, which needs 100, SetXP(120) reaches level 2 and leaves 20, so
    // XPChanged reports 90 and 20.
    const int oldXP = std::exchange(_xp, xp);
    while (_xp >= XPToNextLevel() && _xpLevel < MaxXPLevel()) SetXPLevel(_xpLevel + 1);
    // Matters at the top level, where the loop stops: if 200 are needed, 500 points are cut to
    // 199.
    _xp = std::min(_xp, XPToNextLevel() - 1);
    if (_xp != oldXP) XPChanged(oldXP, _xp);
}

void Profile::SetXPLevel(int level) {
    const int target = std::min(level, MaxXPLevel());
    if (_xpLevel >= target) return;
    const int oldLevel = std::exchange(_xpLevel, target);
    RewardsData::Info rewards;
    for (int left = oldLevel; left < target; ++left) {
        const XPLevelInfo row = _data.GetXPLevelInfo(left);
        rewards = rewards + row.LevelUpRewards;
        // Each level left takes its own cost, but not below zero, so a direct call with too few
        // points also works.
        _xp = std::max(_xp - row.XPToNextLevel, 0);
    }
    // Experience among the rewards may raise the level again, inside this call.
    ApplyReward(rewards);
    // Passes _xpLevel rather than target, because the rewards may have raised it further.
    XPLevelChanged(oldLevel, _xpLevel, rewards);
}

bool Profile::HasWonTutorialMissions() const {
    return _regions[0]->NormalLevels().Top()->Number() >= kTutorialMissions;
}

bool Profile::IsTutorialCompleted() const {
    // The test switch wins, and the regions are then not asked at all.
    return TestController::Switches().beCancleGuide || HasWonTutorialMissions();
}

int Profile::NumberOfPlayedWanteds() const {
    int wins = 0;
    for (const auto& region : _regions) {
        for (const auto& level : region->RepetitionLevels()) wins += level->NumberOfWins();
    }
    return wins;
}

bool Profile::BeTutorialWeaponMaxLV() const {
    // Kept through UPlayerUtils and not in the save document, so Load leaves it as it is.
    return UPlayerUtils::GetInt(kWeaponMaxLevelTutorialKey) != 0;
}

void Profile::SetBeTutorialWeaponMaxLV(bool value) {
    UPlayerUtils::SaveFlag(kWeaponMaxLevelTutorialKey, value);
}

}  // namespace UserSelf
