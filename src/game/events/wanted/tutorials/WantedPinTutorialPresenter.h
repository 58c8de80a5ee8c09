#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class WantedPinTutorialInteractor;

namespace Menu {

class ButtonDialogPopup;
class Control;
class Missions;
class Screen;
class WeaponInfoRecommendedPopup;
class Window;

/// Once each, in the first region: steers a player whose weapon falls short of a mission to upgrade it, or, without
/// the money, to the repeatable missions.
class WantedPinTutorialPresenter : public engine::Component {
public:
    using Self = WantedPinTutorialPresenter;

    static void Reflect(engine::Type<WantedPinTutorialPresenter>& type);

    bool HasUpgradesToBeMade() const;
    bool HasUpgradesAndEnoughMoney() const;
    bool HasUpgradesButNotEnoughMoney() const;

    /// True lets the mission start.
    bool OnStartAnywayPressed();
    /// True lets the controller go back.
    bool OnBackPressed();
    void OnChangedScreen(engine::Ref<Screen> screen);
    void OnCurrencyPopupDismissed(engine::Ref<Window> window);

    void OnPressedGoToUpgrades();
    void OnPressedStartAnywayHavingMoney();
    void OnPressedPlayWanted();
    void OnPressedStartAnywayWithoutHavingMoney();
    void OnConfirmedGoingBackAnyway();
    void OnConfirmedGoingToMissionScreen();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    bool Enabled() const;
    /// Fills and shows the shared dialog with this presenter's answers; they stay until it closes.
    void ShowDialog(const char* key, void (WantedPinTutorialPresenter::*confirm)(),
                    void (WantedPinTutorialPresenter::*cancel)());
    void OnDialogDismissed(engine::Ref<Window> window);
    void RemoveDialogHandlers();
    engine::Routine HintProcess();

    engine::Ref<Window> _popupNotEnoughSoftCurrency;
    engine::Ref<ButtonDialogPopup> _buttonDialogPopup;
    engine::Ref<WeaponInfoRecommendedPopup> _popupRecommended;
    engine::Ref<Control> _control;
    engine::Ref<Screen> _missionScreen;
    engine::Ref<Screen> _upgradesScreen;
    engine::Ref<Missions> _missions;
    engine::Ref<engine::SceneObject> _hintWanted;

    engine::Ref<WantedPinTutorialInteractor> _interactor;
    bool _isOnUpgradeScreen = false;
};

}  // namespace Menu
