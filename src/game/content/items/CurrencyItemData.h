/*
 * Replaces ItemData's default maximum with a fixed cap for currency balances.
 */
#pragma once

#include "game/content/items/ItemData.h"

/// Coins or diamonds.
class CurrencyItemData : public ItemData {
public:
    static constexpr int MaxAmount = 999'999'999;

    int MaxQuantity() const override { return MaxAmount; }
};
