#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

/// Helps, once, a player who is stuck before the second city: every upgrade of the best rifle, or coins.
class HelpsToReachSecondCity : public engine::Component, public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, PrizeGiven);

    static void Reflect(engine::Type<HelpsToReachSecondCity>& type);

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

    static bool IsEnabled();
    /// The full upgrade while the first repeatable mission has seldom been won; coins afterwards.
    static bool ShouldGiveFullUpgrades();
    bool ShouldGivePrizesToReachSecondCity() const;
    int CoinsPrizeAmount() const { return _coinsPrizeAmount; }
    bool PrizeGiven() const { return _prizeGiven; }
    void SetPrizeGiven(bool value) { _prizeGiven = value; }

private:
    int _coinsPrizeAmount = 0;
    bool _prizeGiven = false;
};
