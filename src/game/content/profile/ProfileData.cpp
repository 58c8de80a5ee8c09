/*
 * Binds the names used in the authored content to the fields of ProfileData, and finds what an
 * experience level costs and pays. Profile calls the lookup whenever it compares or spends
 * experience, so changes to the rows act on levelling directly.
 */
#include "game/content/profile/ProfileData.h"

#include "engine/scene/Reflect.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/levels/RegionData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/store/monthly/MonthlyCardPackData.h"
#include "game/store/monthly/MonthlyItemData.h"

namespace UserSelf {

// The strings are the names the content uses, and several differ from the members, such as
// "_energyPVPItem" for PVPEnergyItem. A member can be renamed freely if its pointer here follows,
// but a changed string no longer matches the existing content.
void ProfileData::Reflect(engine::Type<ProfileData>& type) {
    type.Field("_regionsData", &ProfileData::Regions)
        .Field("_inventoryData", &ProfileData::Inventory)
        .Field("_storeItemPacks", &ProfileData::StoreItemPacks)
        .Field("_softCurrencyData", &ProfileData::SoftCurrency)
        .Field("_hardCurrencyData", &ProfileData::HardCurrency)
        .Field("_timePerNextEnergy", &ProfileData::TimePerNextEnergy)
        .Field("_timePerNextPVPEnergy", &ProfileData::TimePerNextPVPEnergy)
        .Field("_energyItem", &ProfileData::EnergyItem)
        .Field("_energyPVPItem", &ProfileData::PVPEnergyItem)
        .Field("_xpLevelsAuto", &ProfileData::XpLevelsAuto)
        .Field("_xpLevels", &ProfileData::XPLevels)
        .Field("_maxXPLevel", &ProfileData::MaxXPLevel)
        .Field("_firstWeapon", &ProfileData::FirstWeapon)
        .Field("_skip", &ProfileData::Skip)
        .Field("_vipPack", &ProfileData::VIP)
        .Field("_startPack", &ProfileData::StartPack)
        .Field("_sniperPackage", &ProfileData::SniperPackage)
        .Field("_midPackage", &ProfileData::MidPackage)
        .Field("_dailySoftPackage", &ProfileData::DailySoftPackage)
        .Field("_dailyDiamondPackage", &ProfileData::DailyDiamondPackage)
        .Field("_sniperCertificatePack", &ProfileData::SniperCertificatePack)
        .Field("_defaultMonthly", &ProfileData::DefaultMonthly)
        .Field("_defaultMonthlyPack", &ProfileData::DefaultMonthlyPack)
        .Field("_headshotReward", &ProfileData::HeadshotReward)
        .Field("_heartshotReward", &ProfileData::HeartshotReward)
        .Field("_timePerTournamentNextEnergy", &ProfileData::TournamentTimePerNextEnergy)
        .Field("_tournamentItemData", &ProfileData::TournamentEnergyItem)
        .Field("_nextTournamentEnergy", &ProfileData::TournamentNextEnergyDate)
        .Field("_tutorialWeaponData", &ProfileData::TutorailWeapon)
        .Field("_tutorialRepetitionWeapon", &ProfileData::TutorialRepetitionWeapon)
        .Field("_tutorialShotgunWeapon", &ProfileData::TutorialShotgunWeapon);
}

// An authored row replaces the curves for its level as a whole, cost and rewards alike; the two
// are not mixed.
XPLevelInfo ProfileData::GetXPLevelInfo(int level) const {
    // Rows are matched by their Level value and not by position, so they may stand in any order
    // and leave gaps.
    const auto rows = Utils::Where(XPLevels, [level](const XPLevelInfo& row) { return row.Level == level; });
    // Two rows for one level would make the result depend on their order, so this is reported as
    // an error in the content. It shows when the level is asked for, not when the content is
    // loaded.
    if (rows.size() > 1) throw engine::ContentError(fmt::format("experience level {} has more than one row", level));
    // With rows for levels 1 and 5 alone, level 3 comes from the curves.
    return rows.empty() ? XpLevelsAuto[level] : rows.front();
}

}  // namespace UserSelf
