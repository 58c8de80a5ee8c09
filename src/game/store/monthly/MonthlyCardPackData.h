#pragma once

#include "game/store/packs/StoreItemPackData.h"

/// The pack that holds a monthly card. It is not sold while a card runs.
class MonthlyCardPackData : public StoreItemPackData {
public:
    bool CanBuyApply(int quantity) const override;
};
