#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

/// Introduces the most-wanted pin.
// TODO(#14)
class WantedPinTutorialInteractor : public engine::Component, public Framework::ISaveable {
public:
    /// Set for the next visit of the missions screen, which clears them.
    bool JustShowedDialogAfterTryingToBuyCoins = false;
    bool JustEnteredUpgradesWithoutMoney = false;

    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
};
