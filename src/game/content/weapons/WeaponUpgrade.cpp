/*
 * Applies one upgrade step to a set of stats and works out what the step costs. The fields come in
 * through Reflect, but the part name and the weapon come from Bind, which has to run before the
 * hard currency price is asked for. Compute changes the given stats in place, so several steps
 * build on each other in the order they are applied. A price of none means that the step is not
 * sold for that currency.
 */
#include "game/content/weapons/WeaponUpgrade.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/content/weapons/WeaponPartNames.h"

void WeaponUpgrade::ScaleBias::Reflect(engine::Type<ScaleBias>& type) {
    type.Field("_scale", &ScaleBias::_scale).Field("_bias", &ScaleBias::_bias);
}

void WeaponUpgrade::Reflect(engine::Type<WeaponUpgrade>& type) {
    type.Field("_level", &WeaponUpgrade::_level)
        .Field("_range", &WeaponUpgrade::_range)
        .Field("_fireRate", &WeaponUpgrade::_fireRate)
        .Field("_shotCount", &WeaponUpgrade::_shotCount)
        .Field("_spread", &WeaponUpgrade::_spread)
        .Field("_silenced", &WeaponUpgrade::_silenced)
        .Field("_damage", &WeaponUpgrade::_damage)
        .Field("_headshotDamageBonus", &WeaponUpgrade::_headshotDamageBonus)
        .Field("_stability", &WeaponUpgrade::_stability)
        .Field("_clipSize", &WeaponUpgrade::_clipSize)
        .Field("_reloadTime", &WeaponUpgrade::_reloadTime)
        .Field("_maxZoom", &WeaponUpgrade::_maxZoom)
        .Field("_zoomLevels", &WeaponUpgrade::_zoomLevels)
        .Field("_prefabName", &WeaponUpgrade::_prefabName)
        .Field("_storeInfo", &WeaponUpgrade::_storeInfo);
}

void WeaponUpgrade::Bind(std::string partName, engine::Ref<WeaponData> weapon) {
    _partName = std::move(partName);
    _myWeapon = weapon;
}

// Steps compound: a damage scale of 0.1 with bias 5 turns 100 into 115, and the same step again
// turns that into 131.5, not 130.
void WeaponUpgrade::Compute(WeaponParams& stats, const std::string& partName) const {
    stats.SetLevel(stats.Level() + _level);
    stats.SetRange(_range.Compute(stats.Range()));
    stats.SetFireRate(_fireRate.Compute(stats.FireRate()));
    stats.SetShotCount(_shotCount.Compute(stats.ShotCount()));
    stats.SetSpread(_spread.Compute(stats.Spread()));
    stats.SetSilenced(_silenced);
    stats.SetDamage(_damage.Compute(stats.Damage()));
    stats.SetHeadshotDamageBonus(_headshotDamageBonus.Compute(stats.HeadshotDamageBonus()));
    stats.SetStability(_stability.Compute(stats.Stability()));
    stats.SetClipSize(_clipSize.Compute(stats.ClipSize()));
    // A time that was not given enters as NoReloadTime; a step of zeros stores that back, and it
    // still reads as not given.
    stats.SetReloadTime(_reloadTime.Compute(stats.ReloadTime()));
    stats.SetMaxZoom(_maxZoom.Compute(stats.MaxZoom()));
    stats.SetZoomLevels(_zoomLevels.Compute(stats.ZoomLevels()));
    if (!_prefabName.empty()) stats.SetPrefabNameForPart(partName, _prefabName);
}

std::optional<int> WeaponUpgrade::RawSoftCurrencyCost() const {
    return ScaledPrice(_storeInfo.SoftCurrencyCost(), TestController::SoftMul());
}

std::optional<int> WeaponUpgrade::RawHardCurrencyCost() const {
    return ScaledPrice(_storeInfo.HardCurrencyCost(), TestController::HardMul());
}

// Starts from the raw price, so the test factor and the upgrade multiplier both count.
std::optional<int> WeaponUpgrade::SoftCurrencyCost() const {
    return ScaledPrice(RawSoftCurrencyCost(), App::WeaponUpgradeCostMultiplier());
}

std::optional<int> WeaponUpgrade::HardCurrencyCost() const {
    const bool isSilencer = _partName == WeaponPartNames::Silencer;
    // The test for a price comes first, because the result is dereferenced below. A Silencer skips
    // the sale conditions, and with them the need for a bound weapon.
    if (!_storeInfo.HardCurrencyCost() || !(isSilencer || IsSoldForHardCurrency())) return std::nullopt;
    const float multiplier = isSilencer ? 1 : App::WeaponUpgradeCostMultiplier();
    // The lower bound keeps a small multiplier from making the step free: a price scaled to 0
    // still costs 1.
    return std::max(1, *ScaledPrice(_storeInfo.HardCurrencyCost(), TestController::HardMul(), multiplier));
}

// A delivery time or a tier range is enough by itself. Otherwise the player must have reached the
// weapon's top tier and be past tier 1: with a top tier of 1, the sale starts at tier 2.
bool WeaponUpgrade::IsSoldForHardCurrency() const {
    if (DeliveryTime() > engine::TimeSpan::Zero() || _myWeapon->HasTierRange()) return true;
    const int progressTier = App::User()->CurrentProgressTier();
    return App::BuyUpgradesWithHardCurrencyEnabled() && progressTier > 1 && progressTier >= _myWeapon->MaxTier();
}

WeaponUpgrade WeaponUpgrade::Clone() const {
    WeaponUpgrade copy = *this;
    copy._storeInfo = _storeInfo.Clone();
    // The copy must be bound again before its hard currency price is asked for, as that may read
    // the weapon.
    copy.Bind({}, nullptr);
    return copy;
}
