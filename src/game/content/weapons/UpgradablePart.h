#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/content/buyable/IBuyable.h"
#include "game/content/weapons/WeaponUpgrade.h"

/// WeaponData::UpgradablePart: one part of a weapon and its steps. The store sells it at the price of its next step.
class UpgradablePart : public engine::Entity, public IBuyable, public ITitled {
public:
    using Upgrade = WeaponUpgrade;

    static void Reflect(engine::Type<UpgradablePart>& type);

    /// Run by the weapon's own enable and disable steps.
    void OnEnable(WeaponData& weapon);
    void OnDisable();

    const std::string& PartName() const { return _name; }
    ItemID PartNameID() const;
    engine::Ref<WeaponData> weaponData() const { return _weaponData; }
    std::string Name() const override;
    /// Carries the number that the part has after its next step, counting the part as delivered as 1.
    std::string Title() const override;
    std::string UniqueId() const override;
    std::string ToString() const { return Name() + " (WeaponData.UpgradablePart)"; }

    int BaseUpgradeCost() const { return _baseUpgradeCost; }
    void SetBaseUpgradeCost(int cost) { _baseUpgradeCost = cost; }
    int IncrementalUpgradeCost() const { return _incrementalUpgradeCost; }
    void SetIncrementalUpgradeCost(int cost) { _incrementalUpgradeCost = cost; }

    const std::vector<WeaponUpgrade>& Upgrades() const { return _upgrades; }
    int MaxLevel() const { return static_cast<int>(_upgrades.size()); }
    int GetUpgradeLevel() const;
    /// Null once the part is maxed out.
    const WeaponUpgrade* NextUpgrade() const;
    /// Applies the first `level` steps, as far as there are any.
    void ComputeUpgrades(WeaponParams& stats, int level) const;
    void ResetPart();
    std::shared_ptr<UpgradablePart> Clone() const;

    LItemData BuyItemCost() const override;
    const UPayItem* PayItem() const override;
    std::optional<int> SoftCurrencyCost() const override;
    std::optional<int> HardCurrencyCost() const override;
    engine::TimeSpan DeliveryTime() const override;
    std::optional<int> SkipDeliveryCost() const override;
    void BuyApply(int quantity) override;
    bool CanBuyApply(int quantity) const override;

private:
    std::string _name;
    std::string _title;
    std::string _uniqueId;
    int _baseUpgradeCost = 0;
    int _incrementalUpgradeCost = 0;
    std::vector<WeaponUpgrade> _upgrades;

    engine::Ref<WeaponData> _weaponData;
};
