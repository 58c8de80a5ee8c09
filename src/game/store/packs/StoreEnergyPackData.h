#pragma once

#include "game/store/packs/StoreItemPackData.h"

/// An energy refill, which is free for a player who has only just begun.
class StoreEnergyPackData : public StoreItemPackData {
public:
    /// The remote configuration's section "Energy".
    struct Config {
        static void Reflect(engine::Type<Config>& type);

        int FreeUpToLevelNumber = 3;
        int FreeUpToSpecialLevelNumber = 1;
        int MaxFreeCount = 10000;
    };

    static void Reflect(engine::Type<StoreEnergyPackData>& type);
    static const Config& GetConfig();

    std::optional<int> HardCurrencyCost() const override;

private:
    bool IsFree() const;

    bool _allowFreeRefills = false;
};
