#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

/// The once-only flags of the dialogs that steer a player short of upgrades in the first region, and whether they are
/// shown at all.
class WantedPinTutorialInteractor : public engine::Component, public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, ShowedDialogAfterTryingToBuyCoins, ShowedDialogAfterClosingUpgradesScreen,
                ShowedDialogAfterStartAnyway);

    static void Reflect(engine::Type<WantedPinTutorialInteractor>& type);

    /// The application's switch is on and no second region is unlocked.
    bool Enabled() const;

    bool ShowedDialogAfterClosingUpgradesScreen() const { return _showedDialogAfterClosingUpgradesScreen; }
    void SetShowedDialogAfterClosingUpgradesScreen(bool value) { _showedDialogAfterClosingUpgradesScreen = value; }
    bool ShowedDialogAfterTryingToBuyCoins() const { return _showedDialogAfterTryingToBuyCoins; }
    void SetShowedDialogAfterTryingToBuyCoins(bool value) { _showedDialogAfterTryingToBuyCoins = value; }
    bool ShowedDialogAfterStartAnyway() const { return _showedDialogAfterStartAnyway; }
    void SetShowedDialogAfterStartAnyway(bool value) { _showedDialogAfterStartAnyway = value; }
    // These two last for the launch only.
    bool JustShowedDialogAfterTryingToBuyCoins() const { return _justShowedDialogAfterTryingToBuyCoins; }
    void SetJustShowedDialogAfterTryingToBuyCoins(bool value) { _justShowedDialogAfterTryingToBuyCoins = value; }
    bool JustEnteredUpgradesWithoutMoney() const { return _justEnteredUpgradesWithoutMoney; }
    void SetJustEnteredUpgradesWithoutMoney(bool value) { _justEnteredUpgradesWithoutMoney = value; }

    Framework::SaveValue Save(const Framework::SaveDocument& document) override;
    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;

private:
    bool _showedDialogAfterClosingUpgradesScreen = false;
    bool _showedDialogAfterTryingToBuyCoins = false;
    bool _showedDialogAfterStartAnyway = false;
    bool _justShowedDialogAfterTryingToBuyCoins = false;
    bool _justEnteredUpgradesWithoutMoney = false;
};
