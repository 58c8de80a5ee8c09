#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "game/app/save/ISaveable.h"
#include "game/content/items/Identity.h"
#include "game/content/items/ItemID.h"

class IBuyable;
class UpgradesLevels;

/// Anything countable that the player owns. The amount lives in the asset for the whole run.
class ItemData : public engine::Asset,
                 public virtual INamed,
                 public virtual IUniquelyIdentified,
                 public ITitled,
                 public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, Amount, AmountByLong);

    using IUpgrades = UpgradesLevels;

    /// An item with upgradable parts.
    class IUpgradable {
    public:
        virtual ~IUpgradable() = default;
        virtual UpgradesLevels& Upgrades() const = 0;
    };

    static void Reflect(engine::Type<ItemData>& type);

    /// Old amount, new amount. Loading does not raise it.
    engine::Event<int, int> AmountChanged;

    std::string Name() const override { return AssetName(); }
    std::string UniqueId() const override { return _uniqueId; }
    const std::string& RawTitle() const { return _title; }
    std::string Title() const override;
    ItemID itemID() const { return _itemID; }

    virtual int MaxQuantity() const { return std::numeric_limits<int>::max(); }
    int Amount() const { return _amount; }
    /// Clamped to 0 to MaxQuantity.
    void SetAmount(int amount);
    void AddAmount(int amount);
    /// A second amount, independent of the first: no clamp, no event.
    std::int64_t AmountByLong() const { return _amountByLong; }
    void SetAmountByLong(std::int64_t amount) { _amountByLong = amount; }

    bool Owned() const { return _amount > 0; }
    bool IsMaxedOut() const { return _amount >= MaxQuantity(); }
    bool CanAdd(int amount) const;
    bool CanAdd(int amount, int& exceeded) const;

    /// What the store sells of this item.
    virtual std::vector<engine::Ref<IBuyable>> Buyables() { return {}; }

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnDisable() override;
    virtual void OnAmountChanged(int oldAmount, int newAmount) { AmountChanged(oldAmount, newAmount); }
    /// For the keys that a kind of item adds.
    virtual void SaveTo(Framework::SaveObject&, const Framework::SaveDocument&) {}
    virtual void LoadFrom(const Framework::SaveObject&, const Framework::SaveDocument&) {}

private:
    int Clamped(int amount) const;

    std::string _title;
    std::string _uniqueId;
    ItemID _itemID = ItemID::Null;
    int _amount = 0;
    std::int64_t _amountByLong = 0;
};

namespace ItemDataExtensions {

template <class Item>
std::vector<engine::Ref<Item>> Owned(std::vector<engine::Ref<Item>> items) {
    std::erase_if(items, [](const engine::Ref<Item>& item) { return !item->Owned(); });
    return items;
}

}  // namespace ItemDataExtensions
