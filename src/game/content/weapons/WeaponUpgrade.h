/*
 * Describes one step of a weapon part: how it shifts each stat, which model it brings and how it
 * is bought. Most stats have a ScaleBias of their own, which Compute runs over the matching value,
 * while the level is added and the silenced flag replaced. Prices and delivery come from the store
 * info, and the price methods adjust them with multipliers. A new step has no weapon until Bind
 * gives it one.
 */
#pragma once

#include <optional>
#include <string>

#include "game/content/buyable/BuyableInfo.h"
#include "game/content/weapons/WeaponParams.h"

// A declaration is enough, as only a Ref is held here; the source file includes the full class.
class WeaponData;

/// WeaponData::UpgradablePart::Upgrade: one step of a part, with its price and what it does to the stats.
class WeaponUpgrade {
public:
    /// Turns a stat v into bias + (scale + 1) * v, so zeros change nothing.
    class ScaleBias {
    public:
        static void Reflect(engine::Type<ScaleBias>& type);

        // With scale 0.2 and bias 3, a stat of 50 becomes 63.
        float Compute(float value) const { return _bias + (_scale + 1) * value; }
        // The fraction is dropped at every step, so it does not add up: with scale 0.5 a clip of 5
        // becomes 7, and a second such step gives 10, not 11.
        int Compute(int value) const { return engine::TruncateToInt(Compute(static_cast<float>(value))); }
        void SetScale(float scale) { _scale = scale; }
        void SetBias(float bias) { _bias = bias; }
        float GetBias() const { return _bias; }

    private:
        float _scale = 0;
        float _bias = 0;
    };

    static void Reflect(engine::Type<WeaponUpgrade>& type);

    void Bind(std::string partName, engine::Ref<WeaponData> weapon);
    engine::Ref<WeaponData> MyWeapon() const { return _myWeapon; }

    int Level() const { return _level; }
    const ScaleBias& Range() const { return _range; }
    const ScaleBias& FireRate() const { return _fireRate; }
    const ScaleBias& ShotCount() const { return _shotCount; }
    const ScaleBias& Spread() const { return _spread; }
    bool Silenced() const { return _silenced; }
    const ScaleBias& Damage() const { return _damage; }
    const ScaleBias& HeadshotDamageBonus() const { return _headshotDamageBonus; }
    const ScaleBias& Stability() const { return _stability; }
    const ScaleBias& ClipSize() const { return _clipSize; }
    const ScaleBias& ReloadTime() const { return _reloadTime; }
    const ScaleBias& MaxZoom() const { return _maxZoom; }
    /// The part's model from this step on; empty for no change.
    const std::string& PrefabName() const { return _prefabName; }

    /// Applies this step. Its Silenced replaces that of the stats.
    void Compute(WeaponParams& stats, const std::string& partName) const;

    // Unlike the raw prices, these two include the app's upgrade multiplier, except for the hard
    // currency price of a Silencer.
    std::optional<int> SoftCurrencyCost() const;
    std::optional<int> HardCurrencyCost() const;
    std::optional<int> RawSoftCurrencyCost() const;
    std::optional<int> RawHardCurrencyCost() const;
    LItemData BuyItemCost() const { return _storeInfo.BuyCostItem(); }
    const UPayItem* PayItem() const { return _storeInfo.PayItem(); }
    engine::TimeSpan DeliveryTime() const { return _storeInfo.DeliveryTime(); }
    std::optional<int> SkipDeliveryCost() const { return _storeInfo.SkipDeliveryCost(); }
    // Gives write access to the step's own store info, so a change shows in its prices from then
    // on.
    BuyableInfo& StoreInfo() { return _storeInfo; }

    /// The copy is bound to no weapon.
    WeaponUpgrade Clone() const;

private:
    // Reads the weapon when there is no delivery time, so the step must be bound.
    bool IsSoldForHardCurrency() const;

    int _level = 0;
    ScaleBias _range;
    ScaleBias _fireRate;
    ScaleBias _shotCount;
    ScaleBias _spread;
    // A step that leaves this false switches off a silencer effect set by an earlier step.
    bool _silenced = false;
    ScaleBias _damage;
    ScaleBias _headshotDamageBonus;
    ScaleBias _stability;
    ScaleBias _clipSize;
    ScaleBias _reloadTime;
    ScaleBias _maxZoom;
    ScaleBias _zoomLevels;
    std::string _prefabName;
    BuyableInfo _storeInfo;

    // Neither this nor the part name is reflected, so both are missing after loading until Bind is
    // called.
    engine::Ref<WeaponData> _myWeapon;
    std::string _partName;
};
