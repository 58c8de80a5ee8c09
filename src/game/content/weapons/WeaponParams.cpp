/*
 * Does the arithmetic on one set of weapon stats and finds the models for its parts. Reflect ties
 * stored field names to the private members, and GetParamValue turns a stat chosen by enum into a
 * plain number for generic comparison. The list of part models is written by SetPrefabNameForPart,
 * read by GetPrefabNameForPart and turned into a loaded object by GetPrefabForPart, which goes
 * through the bundles and may have to be asked again. DifferenceTo and IsBetterThan set two sets
 * of stats side by side and change neither.
 */
#include "game/content/weapons/WeaponParams.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/utils/NumberUtils.h"
#include "game/content/weapons/WeaponPartNames.h"
#include "game/delivery/Bundles.h"

namespace {

// Slack for stability alone; IsBetterThan compares its other stats exactly.
constexpr float kStabilityTolerance = 0.005f;

}  // namespace

// The quoted names identify the fields to reflection, so a renamed member must keep its string for
// data stored under it.
void WeaponPartPrefab::Reflect(engine::Type<WeaponPartPrefab>& type) {
    type.Field("_name", &WeaponPartPrefab::_name).Field("_prefabName", &WeaponPartPrefab::_prefabName);
}

// Asking also sets the loading of the bundle going, so a caller that gets null asks again later.
engine::Ref<engine::SceneObject> WeaponPartPrefab::Prefab() const {
    return App::GetBundles()->LoadAsset<engine::SceneObject>(_prefabName);
}

void WeaponParams::Reflect(engine::Type<WeaponParams>& type) {
    type.Field("_level", &WeaponParams::_level)
        .Field("_range", &WeaponParams::_range)
        .Field("_fireRate", &WeaponParams::_fireRate)
        .Field("_shotCount", &WeaponParams::_shotCount)
        .Field("_spread", &WeaponParams::_spread)
        .Field("_silenced", &WeaponParams::_silenced)
        .Field("_damage", &WeaponParams::_damage)
        .Field("_damageMultiplier", &WeaponParams::_damageMultiplier)
        .Field("_headshotDamageBonus", &WeaponParams::_headshotDamageBonus)
        .Field("_stability", &WeaponParams::_stability)
        .Field("_clipSize", &WeaponParams::_clipSize)
        .Field("_reloadTime", &WeaponParams::_reloadTime)
        .Field("_maxZoom", &WeaponParams::_maxZoom)
        .Field("_zoomLevels", &WeaponParams::_zoomLevels)
        .Field("_partPrefabs", &WeaponParams::_partPrefabs);
}

float WeaponParams::GetZoom(int level) const {
    if (level < 1) return 1;
    // Stronger scopes take larger steps: 2 at five times, 3 at twenty.
    const float stepRatio = (_maxZoom - 5) / 15 + 2;
    // Each step below the top divides by the ratio. With MaxZoom 20 and 3 levels the ratio is 3,
    // giving 20 at level 3, about 6.7 at level 2 and 2.2 at level 1. A level above ZoomLevels is
    // not capped and goes beyond MaxZoom.
    return _maxZoom * std::pow(stepRatio, static_cast<float>(level - _zoomLevels));
}

std::string WeaponParams::GetPrefabNameForPart(const std::string& partName) const {
    const auto entry = std::ranges::find(_partPrefabs, partName, &WeaponPartPrefab::Name);
    if (entry == _partPrefabs.end()) return {};
    // The recursion ends after one step, as the Silencer is not the Muzzle. It comes after the
    // lookup, so an unlisted Muzzle stays empty even on silenced stats; a Muzzle without a listed
    // Silencer gives an empty name too.
    if (_silenced && partName == WeaponPartNames::Muzzle) return GetPrefabNameForPart(WeaponPartNames::Silencer);
    return entry->PrefabName();
}

engine::Ref<engine::SceneObject> WeaponParams::GetPrefabForPart(const std::string& partName) const {
    const WeaponPartPrefab shown(partName, GetPrefabNameForPart(partName));
    return shown.PrefabName().empty() ? nullptr : shown.Prefab();
}

// No silencer swap happens here: setting the Muzzle on silenced stats changes the Muzzle entry,
// which shows once they are no longer silenced.
void WeaponParams::SetPrefabNameForPart(const std::string& partName, const std::string& prefabName) {
    const auto entry = std::ranges::find(_partPrefabs, partName, &WeaponPartPrefab::Name);
    if (entry != _partPrefabs.end()) entry->SetPrefabName(prefabName);
}

WeaponParams::Value WeaponParams::GetParamValue(WeaponParam param) const {
    switch (param) {
        case WeaponParam::Level: return _level;
        case WeaponParam::Range: return _range;
        case WeaponParam::FireRate: return _fireRate;
        case WeaponParam::Silenced: return _silenced;
        case WeaponParam::Damage: return _damage;
        case WeaponParam::HeadshotDamageBonus: return _headshotDamageBonus;
        case WeaponParam::Stability: return _stability;
        case WeaponParam::NormalizedStability: return NormalizedStability();
        case WeaponParam::ClipSize: return _clipSize;
        // Uses the getter, so a time that was not given reads as NoReloadTime and not as an
        // instant reload.
        case WeaponParam::ReloadTime: return ReloadTime();
        case WeaponParam::MaxZoom: return _maxZoom;
        case WeaponParam::ZoomLevels: return _zoomLevels;
        case WeaponParam::ShotCount: return _shotCount;
        case WeaponParam::Spread: return _spread;
        case WeaponParam::DamageOutput: return DamageOutput();
        default: return std::nullopt;
    }
}

// The damage multiplier stays 1 and the part list empty in the result, so its DamageOutput is the
// plain difference in damage.
WeaponParams WeaponParams::DifferenceTo(const WeaponParams& other) const {
    WeaponParams difference;
    difference._level = other._level - _level;
    difference._range = other._range - _range;
    difference._fireRate = other._fireRate - _fireRate;
    difference._shotCount = other._shotCount - _shotCount;
    difference._spread = other._spread - _spread;
    // A truth value has no difference, so this says whether either side is silenced.
    difference._silenced = other._silenced || _silenced;
    difference._damage = other._damage - _damage;
    difference._headshotDamageBonus = other._headshotDamageBonus - _headshotDamageBonus;
    difference._stability = other._stability - _stability;
    difference._clipSize = other._clipSize - _clipSize;
    difference._reloadTime = other.ReloadTime() - ReloadTime();
    difference._maxZoom = other._maxZoom - _maxZoom;
    difference._zoomLevels = other._zoomLevels - _zoomLevels;
    return difference;
}

// Two equal sets are each better than the other, so this cannot serve as a strict ordering for a
// sort.
bool WeaponParams::IsBetterThan(const WeaponParams& other) const {
    const bool stableEnough =
        _stability > other._stability || Utils::AproximatelyEquals(_stability, other._stability, kStabilityTolerance);
    return _damage >= other._damage && _range >= other._range && stableEnough && _maxZoom >= other._maxZoom &&
           _clipSize >= other._clipSize;
}

void WeaponParams::OnEnable() const {
    if (_partPrefabs.empty()) throw WeaponParamsException("Part prefabs is empty");
}
