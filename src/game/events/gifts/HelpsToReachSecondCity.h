#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

/// Helps a player who is stuck before the second city.
// TODO(#14)
class HelpsToReachSecondCity : public engine::Component, public Framework::ISaveable {
public:
    static void Reflect(engine::Type<HelpsToReachSecondCity>& type);

    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }

    // TODO(#14): whether a stuck player is helped now.
    bool ShouldGivePrizesToReachSecondCity() const { return false; }
    // TODO(#14): whether the help is every upgrade of the best rifle rather than coins.
    bool ShouldGiveFullUpgrades() const { return false; }
    int CoinsPrizeAmount() const { return _coinsPrizeAmount; }
    // TODO(#14): kept with the save.
    bool PrizeGiven() const { return _prizeGiven; }
    void SetPrizeGiven(bool value) { _prizeGiven = value; }

private:
    int _coinsPrizeAmount = 0;
    bool _prizeGiven = false;
};
