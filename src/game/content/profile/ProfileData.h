/*
 * Describes the authored content behind a profile: regions, items, packs for sale, energy timing,
 * the experience table and special weapons. Reflect fills the fields, and Profile then keeps a
 * reference to the whole for its lifetime.
 */
#pragma once

#include <vector>

#include "game/app/utils/TimeUtils.h"
#include "game/content/items/CurrencyItemData.h"
#include "game/content/items/GenericItemData.h"
#include "game/content/profile/Inventory.h"
#include "game/content/profile/XPLevelInfo.h"

// Forward declarations suffice for these, as the fields merely refer to them. Code that uses their
// members has to include their headers.
class MonthlyCardPackData;
class MonthlyItemData;
class RegionData;
class StoreItemPackData;
class WeaponData;

namespace UserSelf {

/// Profile::ProfileData: the authored content that a profile is built from.
struct ProfileData {
    using Pack = engine::Ref<StoreItemPackData>;

    static void Reflect(engine::Type<ProfileData>& type);

    /// The level's own row, else that of the curves. Throws when the level has two rows.
    XPLevelInfo GetXPLevelInfo(int level) const;

    // The order matters: Profile treats the first region as that of the tutorial and the last as
    // one that may be empty.
    std::vector<engine::Ref<RegionData>> Regions;
    UserSelf::Inventory::InventoryData Inventory;
    std::vector<Pack> StoreItemPacks;
    engine::Ref<CurrencyItemData> SoftCurrency;
    engine::Ref<CurrencyItemData> HardCurrency;
    Utils::TimeSpanWrapper TimePerNextEnergy;
    Utils::TimeSpanWrapper TimePerNextPVPEnergy;
    // Also holds the player's current energy, so it is live state as well as content.
    engine::Ref<GenericItemData> EnergyItem;
    engine::Ref<GenericItemData> PVPEnergyItem;
    XPLevelInfoAuto XpLevelsAuto;
    // Exceptions to XpLevelsAuto, with at most one row for each level.
    std::vector<XPLevelInfo> XPLevels;
    // The level at which SetXP stops levelling up. The default of 1 allows no level-up.
    int MaxXPLevel = 1;
    engine::Ref<WeaponData> FirstWeapon;
    Pack Skip;
    Pack VIP;
    Pack StartPack;
    Pack SniperPackage;
    Pack MidPackage;
    Pack DailySoftPackage;
    Pack DailyDiamondPackage;
    Pack SniperCertificatePack;
    engine::Ref<MonthlyItemData> DefaultMonthly;
    engine::Ref<MonthlyCardPackData> DefaultMonthlyPack;
    engine::Ref<RewardsData> HeadshotReward;
    engine::Ref<RewardsData> HeartshotReward;
    Utils::TimeSpanWrapper TournamentTimePerNextEnergy;
    engine::Ref<ItemData> TournamentEnergyItem;
    Utils::DateTimeWrapper TournamentNextEnergyDate;
    engine::Ref<WeaponData> TutorailWeapon;
    engine::Ref<WeaponData> TutorialRepetitionWeapon;
    engine::Ref<WeaponData> TutorialShotgunWeapon;
};

}  // namespace UserSelf
