#pragma once

#include "game/content/items/ItemID.h"

namespace engine {
template <class T>
class Type;
}

/// One line of a reward, or the item and count that name a real-money product.
struct LItemData {
    static void Reflect(engine::Type<LItemData>& type);

    LItemData() = default;
    LItemData(ItemID id, int amount) : itemId(id), count(amount) {}
    LItemData(int id, int amount) : LItemData(static_cast<ItemID>(id), amount) {}

    int id() const { return static_cast<int>(itemId); }
    /// `count`, grown with the player's progress when `beMultByLevel` is set.
    int Count() const;

    bool operator==(const LItemData&) const = default;

    ItemID itemId = ItemID::Null;
    int count = 0;
    bool beMultByLevel = false;
};
