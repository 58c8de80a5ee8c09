#pragma once

#include "game/store/packs/StoreItemPackData.h"

/// A pack of tournament energy, which the store refuses while that energy is full.
class TournamentEnergyPackData : public StoreItemPackData {
public:
    static void Reflect(engine::Type<TournamentEnergyPackData>& type);

    bool CanBuyApply(int quantity) const override;
};
