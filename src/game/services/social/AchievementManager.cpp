/*
 * Listens to the profile's events and turns them into reports to the game service. The handlers
 * for levels and inventory ignore the event's details and scan the profile again, so a check can
 * be repeated at any time and may report the same achievement more than once. Reports pass through
 * RegisterAchievement, which drops them while nobody is signed in; Refresh makes up for that by
 * running the level and weapon checks again.
 */
#include "game/services/social/AchievementManager.h"

#include "engine/scene/Reflect.h"
#include "engine/services/SocialPlatform.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"

REGISTER_TYPE(Social::AchievementManager);

namespace Social {

void AchievementManager::Achievement::Reflect(engine::Type<Achievement>& type) {
    type.Field("_IdGameCenter", &Achievement::_idGameCenter).Field("_IdGooglePlay", &Achievement::_idGooglePlay);
    type.Field("_achievementType", &Achievement::_achievementType);
}

void AchievementManager::Reflect(engine::Type<AchievementManager>& type) {
    type.Field("_firstWeapon", &AchievementManager::_firstWeapon)
        .Field("_achievements", &AchievementManager::_achievements);
}

// Each subscription here has its counterpart in OnDestroy, and the two lists must be kept in step.
void AchievementManager::OnFirstFrame() {
    const auto user = App::User();
    user->HeadShotScored.Add(this, &AchievementManager::OnHeadShotScored);
    user->Inventory().ItemAmountChanged.Add(this, &AchievementManager::OnInventoryChanged);
    user->Inventory().ItemUpgradeChanged.Add(this, &AchievementManager::OnItemUpgradeChanged);
    user->Regions().RegionLevelCompleted.Add(this, &AchievementManager::OnLevelCompleted);
}

void AchievementManager::OnDestroy() {
    // The application or the profile can be gone before this component, and then there is nothing
    // to unsubscribe from.
    const auto user = App::Instance() ? App::User() : nullptr;
    if (!user) return;
    user->HeadShotScored.Remove(this, &AchievementManager::OnHeadShotScored);
    user->Inventory().ItemAmountChanged.Remove(this, &AchievementManager::OnInventoryChanged);
    user->Inventory().ItemUpgradeChanged.Remove(this, &AchievementManager::OnItemUpgradeChanged);
    user->Regions().RegionLevelCompleted.Remove(this, &AchievementManager::OnLevelCompleted);
}

void AchievementManager::OnLevelCompleted(engine::Ref<RegionData> /*region*/, LevelData::Type /*levelType*/,
                                          engine::Ref<LevelData> /*levelData*/) {
    CheckLevels();
}

void AchievementManager::OnInventoryChanged(engine::Ref<ItemData> /*item*/, int /*oldAmount*/, int /*newAmount*/) {
    CheckWeapons();
}

void AchievementManager::OnItemUpgradeChanged(engine::Ref<ItemData> item, std::string /*upgradeType*/, int /*oldLevel*/,
                                              int /*newLevel*/) {
    // For an item that is not a weapon the cast gives null, which CheckFullyUpgraded ignores.
    CheckFullyUpgraded(item.As<WeaponData>());
}

void AchievementManager::RegisterAchievement(AchievementType achievementType, float percent) {
    // An achievement type missing from the configured list is passed over without a report.
    const auto known = std::ranges::find(_achievements, achievementType, &Achievement::GetAchievementType);
    engine::SocialPlatform& platform = engine::SocialPlatform::Get();
    if (known != _achievements.end() && platform.IsAuthenticated())
        platform.ReportProgress(known->AchievementId(), percent);
}

void AchievementManager::OnHeadShotScored(int numberOfHeadShots) {
    using enum AchievementType;
    // One count feeds all three goals: 10 headshots report 50, 20 and 10 per cent, and 30 report
    // 150, 60 and 30.
    for (const auto& [type, goal] :
         {std::pair(Get20headshots, 20.0f), {Get50headshots, 50.0f}, {Get100headshots, 100.0f}}) {
        RegisterAchievement(type, static_cast<float>(numberOfHeadShots) / goal * 100);
    }
}

void AchievementManager::RegisterKills(int killcount) {
    // 0 and 1 give nothing, 2 gives the double kill, and 3 or more the triple kill.
    if (killcount >= 2)
        RegisterAchievement(killcount == 2 ? AchievementType::GetDoubleKill : AchievementType::GetTripleKill);
}

void AchievementManager::CheckLevels() {
    constexpr std::array kCities = {AchievementType::CompleteCity1, AchievementType::CompleteCity2,
                                    AchievementType::CompleteCity3};
    for (const auto& region : App::User()->Regions()) {
        const auto finale = region->SpecialLevels().Last();
        // A region's number is the index into kCities, counted from 0, so region 3 and later have
        // no achievement here. The number is tested before at(), which would throw past the end of
        // the array.
        if (region->Number() < std::ssize(kCities) && finale && finale->IsCompleted())
            RegisterAchievement(kCities.at(region->Number()));
    }
}

void AchievementManager::CheckWeapons() {
    const auto weapons = App::User()->AllWeapons();
    for (const auto& weapon : ItemDataExtensions::Owned(weapons)) CheckOwnedWeapon(*weapon);
    if (std::ranges::all_of(weapons, [](const auto& weapon) { return weapon->Owned(); }))
        RegisterAchievement(AchievementType::GetAllWeapons);
}

void AchievementManager::CheckOwnedWeapon(const WeaponData& weapon) {
    switch (weapon.WeaponCategory()) {
        case WeaponCategory::SniperRifle:
            if (weapon.UniqueId() != _firstWeapon->UniqueId()) RegisterAchievement(AchievementType::BuySecondSniper);
            break;
        case WeaponCategory::AssaultRifle: RegisterAchievement(AchievementType::BuyAnAssaultRifle); break;
        case WeaponCategory::Shotgun: RegisterAchievement(AchievementType::BuyAShotgun); break;
        case WeaponCategory::Pistol: RegisterAchievement(AchievementType::BuyAPistol); break;
        case WeaponCategory::None: break;
    }
    // Runs for each category, None included, because the cases leave the switch with break and not
    // with return.
    CheckFullyUpgraded(&weapon);
}

void AchievementManager::CheckFullyUpgraded(const WeaponData* weapon) {
    // A level above the maximum also counts as maxed, and one part below it is enough to fail the
    // weapon.
    const auto isMaxed = [](const auto& part) { return part->GetUpgradeLevel() >= part->MaxLevel(); };
    if (weapon && std::ranges::all_of(weapon->PartsUpgrades(), isMaxed))
        RegisterAchievement(AchievementType::FullUpgradeAWeapon);
}

void AchievementManager::Refresh() {
    CheckLevels();
    CheckWeapons();
}

}  // namespace Social
