#pragma once

#include "game/content/items/ItemData.h"

/// An item with an authored maximum. The VIP pack lifts that of the two kinds of energy by a fifth.
class GenericItemData : public ItemData {
public:
    static void Reflect(engine::Type<GenericItemData>& type);

    int MaxQuantity() const override;

private:
    int _maxQuantity = std::numeric_limits<int>::max();
};
