/*
 * Covers a weapon's life cycle, saved state, models and video tries. Enabling prepares the stats
 * and levels and then binds the parts to the weapon; disabling undoes this in reverse, parts
 * before levels. Upgrade levels and the try state go through SaveTo and LoadFrom, while the
 * authored fields come in through reflection. Models and pictures are fetched by name from the
 * app's bundles on each request.
 */
#include "game/content/weapons/WeaponData.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/delivery/Bundles.h"
#include "game/offers/UserAppraiseScoreManager.h"

REGISTER_TYPE(WeaponData);

// The strings are the names used for authored data and need not match the members, as with
// _ABbaseParams and _abBaseParams, so renaming a member must leave its string alone. Runtime state
// such as the levels and the discount is not listed.
void WeaponData::Reflect(engine::Type<WeaponData>& type) {
    type.Base<ItemData>()
        .Field("bundleName", &WeaponData::bundleName)
        .Field("_storeInfo", &WeaponData::_storeInfo)
        .Field("_currencyType", &WeaponData::_currencyType)
        .Field("_category", &WeaponData::_category)
        .Field("_isSpecial", &WeaponData::_isSpecial)
        .Field("_isWeaponVIP", &WeaponData::_isWeaponVIP)
        .Field("_baseParams", &WeaponData::_baseParams)
        .Field("_ABbaseParams", &WeaponData::_abBaseParams)
        .Field("_partsUpgrades", &WeaponData::_partsUpgrades)
        .Field("_ABPartsUpgrades", &WeaponData::_abPartsUpgrades)
        .Field("_prefabName", &WeaponData::_prefabName)
        .Field("_prefabStoreName", &WeaponData::_prefabStoreName)
        .Field("_additionalPrefabStoreName", &WeaponData::_additionalPrefabStoreName)
        .Field("_thumbnailName", &WeaponData::_thumbnailName)
        .Field("_automaticFire", &WeaponData::_automaticFire)
        .Field("_focusable", &WeaponData::_focusable)
        .Field("_allowHipShot", &WeaponData::_allowHipShot)
        .Field("_spreadCurve", &WeaponData::_spreadCurve)
        .Field("_spreadDamageFalloff", &WeaponData::_spreadDamageFalloff)
        .Field("_damageOverDistance", &WeaponData::_damageOverDistance)
        .Field("_spreadMaxHits", &WeaponData::_spreadMaxHits)
        .Field("_spreadSensivity", &WeaponData::_spreadSensivity)
        .Field("_spreadRecoverSpeed", &WeaponData::_spreadRecoverSpeed)
        .Field("_showLimitedLabel", &WeaponData::_showLimitedLabel)
        .Field("_tier", &WeaponData::_tier)
        .Field("_disableKillcam", &WeaponData::_disableKillcam)
        .Field("_limitedAvailabilityKey", &WeaponData::_limitedAvailabilityKey)
        .Field("_additionalStoreInfo", &WeaponData::_additionalStoreInfo)
        .Field("_bonusGroupString", &WeaponData::_bonusGroupString)
        .Field("_ABTestCostMultiplier", &WeaponData::_abTestCostMultiplier)
        .Field("_weaponBook", &WeaponData::_weaponBook)
        .Field("MaxWatchVideoTimes", &WeaponData::MaxWatchVideoTimes);
}

void WeaponData::OnEnable() {
    _baseParams.OnEnable();
    try {
        // Only a WeaponParamsException from this second set is replaced by an error that names the
        // weapon; one from _baseParams passes through unchanged.
        _abBaseParams.OnEnable();
    } catch (const WeaponParamsException&) {
        throw std::runtime_error("Part prefabs is empty for weapon name: " + Name() + " and title: " + Title());
    }
    // The result is unused. The levels have to exist before the parts subscribe to them and before
    // LoadFrom, which skips them when there are none.
    Upgrades();
    // Both authored lists are bound, whichever of them PartsUpgrades() selects.
    for (const auto& part : Utils::ConcatLists(_abPartsUpgrades, _partsUpgrades)) part->OnEnable(*this);
}

void WeaponData::OnDisable() {
    // Comes before the levels are dropped, because each part unsubscribes through Upgrades().
    for (const auto& part : Utils::ConcatLists(_partsUpgrades, _abPartsUpgrades)) part->OnDisable();
    BuyApplyChanged.Clear();
    _upgradeLevels.reset();
    _discount = 0;
    _forceAvailable = false;
    ItemData::OnDisable();
}

void WeaponData::OnAmountChanged(int oldAmount, int newAmount) {
    ItemData::OnAmountChanged(oldAmount, newAmount);
    // Only the step from 0 to 1 resets the parts. Levels can be above zero before that, since a
    // part accepts upgrades during a video try of a weapon that is not owned.
    if (oldAmount == 0 && newAmount == 1) ResetParts();
    BuyApplyChanged();
}

void WeaponData::SaveTo(Framework::SaveObject& save, const Framework::SaveDocument& document) {
    // Without levels the tag is left out of the save altogether.
    if (_upgradeLevels) save.Set(SaveTag::UpgradeLevels, _upgradeLevels->Save(document));
    save.Set(SaveTag::WatchVideo_hasWatchVideo, _hasWatchVideo);
    save.Set(SaveTag::WatchVideo_hasWatchVideoTimes, _hasWatchVideoTimes);
}

void WeaponData::LoadFrom(const Framework::SaveObject& save, const Framework::SaveDocument& document) {
    // Loads into the existing levels object instead of replacing it, so the parts' subscriptions
    // stay valid.
    if (_upgradeLevels) _upgradeLevels->Load(save[SaveTag::UpgradeLevels], document);
    _hasWatchVideo = save[SaveTag::WatchVideo_hasWatchVideo].ToBool();
    _hasWatchVideoTimes = save[SaveTag::WatchVideo_hasWatchVideoTimes].ToInt();
}

std::string WeaponData::WeaponCategoryText() const {
    // A special weapon is sent to the default branch whatever its category, though
    // WeaponCategory() still reports the authored one.
    switch (_isSpecial ? Category::None : _category) {
        case Category::SniperRifle: return engine::Localization::Get("WeaponCategorySniper");
        case Category::AssaultRifle: return engine::Localization::Get("WeaponCategoryAssault");
        case Category::Shotgun: return engine::Localization::Get("WeaponCategoryShotgun");
        case Category::Pistol: return engine::Localization::Get("WeaponCategoryPistol");
        default: return {};
    }
}

engine::Ref<engine::SceneObject> WeaponData::Prefab() const {
    return App::GetBundles()->LoadAsset<engine::SceneObject>(_prefabName);
}

engine::Ref<engine::SceneObject> WeaponData::PrefabStore() const {
    return App::GetBundles()->LoadAsset<engine::SceneObject>(_prefabStoreName);
}

engine::Ref<engine::SceneObject> WeaponData::AdditionalPrefabStore() const {
    return App::GetBundles()->LoadAsset<engine::SceneObject>(_additionalPrefabStoreName);
}

engine::Ref<engine::Texture> WeaponData::Thumbnail() const {
    return App::GetBundles()->LoadAsset<engine::Texture>(_thumbnailName);
}

std::vector<std::string> WeaponData::AllPartsPrefabsNames() const {
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        // Keeps the order of first appearance: base models A and B followed by steps with B, no
        // model and C give A, B, C.
        if (!name.empty() && !Utils::Contains(names, name)) names.push_back(name);
    };
    for (const PartPrefab& entry : _baseParams.PartPrefabs()) add(entry.PrefabName());
    for (const auto& part : _partsUpgrades) {
        for (const WeaponUpgrade& upgrade : part->Upgrades()) add(upgrade.PrefabName());
    }
    return names;
}

// This and the three methods after it hand the weapon to the bundles and keep no loading state
// here.
bool WeaponData::Request() {
    return App::GetBundles()->RequestWeapon(this);
}

void WeaponData::Cache() {
    App::GetBundles()->CacheWeapon(this);
}

bool WeaponData::IsReady() {
    return App::GetBundles()->IsWeaponReady(this);
}

bool WeaponData::IsCached() {
    return App::GetBundles()->IsWeaponCached(this);
}

void WeaponData::SetWatchVideoToTry() {
    // In other editions the call changes nothing and saves nothing.
    if (!UserAppraiseScoreManager::IsDomesticAndroid()) return;
    _hasWatchVideo = true;
    // Counts the tries started; SetTry leaves it alone, so after two finished tries it is 2 while
    // the flag is false.
    ++_hasWatchVideoTimes;
    // Saving at once writes the flag and the count together, so the try is not lost if the game
    // closes.
    App::SaveGame();
}

void WeaponData::SetTry() {
    if (!UserAppraiseScoreManager::IsDomesticAndroid()) return;
    _hasWatchVideo = false;
    App::SaveGame();
}

std::vector<engine::Ref<IBuyable>> WeaponData::Buyables() {
    std::vector<engine::Ref<IBuyable>> buyables{this};
    // Follows the A/B selection, unlike OnEnable, which walks both lists.
    for (const auto& part : PartsUpgrades()) buyables.push_back(part);
    return buyables;
}
