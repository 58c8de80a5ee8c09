#pragma once

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

NAMED_ENUM(WeaponCategory, None, SniperRifle, AssaultRifle, Shotgun, Pistol);

NAMED_ENUM(WeaponParam, Level, Range, FireRate, Silenced, Damage, HeadshotDamageBonus, Stability, NormalizedStability,
           ClipSize, ReloadTime, MaxZoom, ZoomLevels, PartPrefabs, ShotCount, Spread, DamageOutput);

class WeaponParamsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Which model shows for one visible part of a weapon.
class WeaponPartPrefab {
public:
    static void Reflect(engine::Type<WeaponPartPrefab>& type);

    WeaponPartPrefab() = default;
    WeaponPartPrefab(std::string name, std::string prefabName)
        : _name(std::move(name)), _prefabName(std::move(prefabName)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& PrefabName() const { return _prefabName; }
    void SetPrefabName(std::string prefabName) { _prefabName = std::move(prefabName); }
    /// None until its bundle has loaded.
    engine::Ref<engine::SceneObject> Prefab() const;

    WeaponPartPrefab Clone() const { return *this; }
    bool operator==(const WeaponPartPrefab&) const = default;

private:
    std::string _name;
    std::string _prefabName;
};

/// One set of stats: a weapon's base stats, its stats after upgrades, or what a mission asks for.
class WeaponParams {
public:
    /// A stat as a number, whatever its own type (a truth value is 1 or 0). None sorts below every value.
    using Value = std::optional<float>;

    /// What a reload time that is not given reads as.
    static constexpr float NoReloadTime = std::numeric_limits<float>::max();

    static void Reflect(engine::Type<WeaponParams>& type);

    int Level() const { return _level; }
    void SetLevel(int value) { _level = value; }
    float Range() const { return _range; }
    void SetRange(float value) { _range = value; }
    float FireRate() const { return _fireRate; }
    void SetFireRate(float value) { _fireRate = value; }
    int ShotCount() const { return _shotCount; }
    void SetShotCount(int value) { _shotCount = value; }
    float Spread() const { return _spread; }
    void SetSpread(float value) { _spread = value; }
    bool Silenced() const { return _silenced; }
    void SetSilenced(bool value) { _silenced = value; }
    float Damage() const { return _damage; }
    void SetDamage(float value) { _damage = value; }
    float DamageOutput() const { return _damage * _damageMultiplier; }
    float HeadshotDamageBonus() const { return _headshotDamageBonus; }
    void SetHeadshotDamageBonus(float value) { _headshotDamageBonus = value; }
    /// On a scale where 10 is full.
    float Stability() const { return _stability; }
    void SetStability(float value) { _stability = value; }
    float NormalizedStability() const { return _stability / 10; }
    int ClipSize() const { return _clipSize; }
    void SetClipSize(int value) { _clipSize = value; }
    float ReloadTime() const { return _reloadTime == 0 ? NoReloadTime : _reloadTime; }
    void SetReloadTime(float value) { _reloadTime = value; }
    float MaxZoom() const { return _maxZoom; }
    void SetMaxZoom(float value) { _maxZoom = value; }
    int ZoomLevels() const { return _zoomLevels; }
    void SetZoomLevels(int value) { _zoomLevels = value; }
    const std::vector<WeaponPartPrefab>& PartPrefabs() const { return _partPrefabs; }
    void SetPartPrefabs(std::vector<WeaponPartPrefab> value) { _partPrefabs = std::move(value); }

    /// The zoom factor of a step: 1 below step 1, MaxZoom at step ZoomLevels.
    float GetZoom(int level) const;
    /// Empty for a part that is not listed. Silenced stats show the "Silencer" model as their "Muzzle".
    std::string GetPrefabNameForPart(const std::string& partName) const;
    engine::Ref<engine::SceneObject> GetPrefabForPart(const std::string& partName) const;
    /// Does nothing for a part that is not listed.
    void SetPrefabNameForPart(const std::string& partName, const std::string& prefabName);

    /// None for PartPrefabs, which is no number.
    Value GetParamValue(WeaponParam param) const;
    /// `other` minus these stats.
    WeaponParams DifferenceTo(const WeaponParams& other) const;
    /// At least as good in damage, range, stability, zoom and clip size; nothing else is compared.
    bool IsBetterThan(const WeaponParams& other) const;
    WeaponParams Clone() const { return *this; }

    /// Throws WeaponParamsException unless a part model is listed, as a weapon's base stats must.
    void OnEnable() const;

    bool operator==(const WeaponParams&) const = default;

private:
    int _level = 0;
    float _range = 0;
    float _fireRate = 0;
    int _shotCount = 0;
    float _spread = 0;
    bool _silenced = false;
    float _damage = 0;
    float _damageMultiplier = 1;
    float _headshotDamageBonus = 0;
    float _stability = 0;
    int _clipSize = 0;
    float _reloadTime = 0;
    float _maxZoom = 0;
    int _zoomLevels = 0;
    std::vector<WeaponPartPrefab> _partPrefabs;
};
