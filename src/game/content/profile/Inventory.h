#pragma once

#include <string>
#include <vector>

#include "game/content/items/ItemData.h"

class Store;

namespace UserSelf {

/// Every item of the game, owned or not, in its authored order.
class Inventory : public engine::Entity, public Framework::ISaveable {
public:
    using Item = engine::Ref<ItemData>;

    NESTED_ENUM(SaveTag, Items);

    struct InventoryData {
        struct InitialItem {
            static void Reflect(engine::Type<InitialItem>& type);

            engine::Ref<ItemData> Item;
            int Amount = 0;
        };

        static void Reflect(engine::Type<InventoryData>& type);

        std::vector<engine::Ref<ItemData>> Items;
        std::vector<InitialItem> InitialItems;
    };

    /// Gives the items their starting amounts and registers what can be bought of them with the store.
    Inventory(const InventoryData& data, Store& store);

    /// Item, old amount, new amount.
    engine::Event<Item, int, int> ItemAmountChanged;
    /// Item, part name, old level, new level.
    engine::Event<Item, std::string, int, int> ItemUpgradeChanged;

    int Count() const { return static_cast<int>(_items.size()); }
    Item operator[](int index) const { return _items.at(index); }
    int IndexOf(const ItemData* item) const;
    bool Contains(const ItemData* item) const { return IndexOf(item) >= 0; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    Item FindUniqueId(const std::string& uniqueId) const;

    template <class Kind>
    std::vector<engine::Ref<Kind>> OfType() const {
        std::vector<engine::Ref<Kind>> items;
        for (const Item& item : _items) {
            if (const engine::Ref<Kind> match = item.template As<Kind>()) items.push_back(match);
        }
        return items;
    }

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    void Relay(Item item);

    std::vector<Item> _items;
};

}  // namespace UserSelf
