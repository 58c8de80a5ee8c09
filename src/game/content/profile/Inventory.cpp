/*
 * Holds the player's items, gives them their starting amounts, and turns each item's amount and
 * upgrade changes into inventory-wide events that name the item. The constructor also registers
 * what the items sell with the store. Saved progress is keyed by unique id, so the order of the
 * items can change between saves.
 */
#include "game/content/profile/Inventory.h"

#include "engine/scene/Reflect.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/items/UpgradesLevels.h"
#include "game/store/Store.h"

namespace UserSelf {

void Inventory::InventoryData::InitialItem::Reflect(engine::Type<InitialItem>& type) {
    type.Field("_item", &InitialItem::Item).Field("_amount", &InitialItem::Amount);
}

void Inventory::InventoryData::Reflect(engine::Type<InventoryData>& type) {
    type.Field("_items", &InventoryData::Items).Field("_initialItems", &InventoryData::InitialItems);
}

Inventory::Inventory(const InventoryData& data, Store& store) : _items(data.Items) {
    for (const Item& item : _items) {
        // An item without an entry keeps the amount it has, and the first of several entries wins.
        // The amount is set before Relay, so ItemAmountChanged is not raised for it.
        const auto initial = std::ranges::find(data.InitialItems, item, &InventoryData::InitialItem::Item);
        if (initial != data.InitialItems.end()) item->SetAmount(initial->Amount);
        Relay(item);
        for (const engine::Ref<IBuyable>& buyable : item->Buyables()) store.Register(buyable);
    }
}

void Inventory::Relay(Item item) {
    item->AmountChanged.Add(this, [this, item](int from, int to) { ItemAmountChanged(item, from, to); });
    // Only upgradable items have an upgrade event to pass on; for the others the cast gives
    // nothing.
    if (const auto upgradable = item.As<ItemData::IUpgradable>()) {
        upgradable->Upgrades().Changed.Add(this, [this, item](const std::string& part, int from, int to) {
            ItemUpgradeChanged(item, part, from, to);
        });
    }
}

int Inventory::IndexOf(const ItemData* item) const {
    return Utils::IndexOf(_items, item);
}

Inventory::Item Inventory::FindUniqueId(const std::string& uniqueId) const {
    return Utils::FirstOrNone(_items, [&](const Item& item) { return item->UniqueId() == uniqueId; });
}

void Inventory::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    for (const auto& [uniqueId, value] : save[SaveTag::Items].Entries()) {
        // An id that matches no item is skipped, and an item missing from the save is left
        // untouched.
        if (const Item item = FindUniqueId(uniqueId)) item->Load(value, document);
    }
}

Framework::SaveValue Inventory::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject items;
    for (const Item& item : _items) items.Set(item->UniqueId(), item->Save(document));
    Framework::SaveObject save;
    save.Set(SaveTag::Items, std::move(items));
    return save;
}

}  // namespace UserSelf
