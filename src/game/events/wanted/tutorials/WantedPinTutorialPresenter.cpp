/*
 * Steps in when a player starts a mission with upgrades still to be made, leaves the upgrades
 * screen while having the money, or closes the popup about missing currency. Each case opens one
 * shared dialog, whose confirm or cancel handler then carries out the choice. Where a handler
 * returns a bool, false holds back the player's action until the dialog is answered. Flags in the
 * interactor keep each dialog from coming back, and the game is saved as soon as they change.
 */
#include "game/events/wanted/tutorials/WantedPinTutorialPresenter.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/levels/LevelData.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/wanted/WantedPinTutorialInteractor.h"
#include "game/menus/arsenal/stats/WeaponInfoRecommendedPopup.h"
#include "game/menus/missions/Missions.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/windows/ButtonDialogPopup.h"
#include "game/ui/windows/Control.h"

namespace Menu {

REGISTER_TYPE(WantedPinTutorialPresenter);

void WantedPinTutorialPresenter::Reflect(engine::Type<WantedPinTutorialPresenter>& type) {
    using Self = WantedPinTutorialPresenter;
    type.Field("_popupNotEnoughSoftCurrency", &Self::_popupNotEnoughSoftCurrency)
        .Field("_buttonDialogPopup", &Self::_buttonDialogPopup)
        .Field("_popupRecommended", &Self::_popupRecommended)
        .Field("_control", &Self::_control)
        .Field("_missionScreen", &Self::_missionScreen)
        .Field("_upgradesScreen", &Self::_upgradesScreen)
        .Field("_missions", &Self::_missions)
        .Field("_hintWanted", &Self::_hintWanted);
}

void WantedPinTutorialPresenter::OnFirstFrame() {
    // Fetched before the subscriptions, because the handlers use it without a check.
    _interactor = App::GetWantedPinTutorialInteractor();
    _control->ScreenChanged.Add(this, &Self::OnChangedScreen);
    _control->CanGoBack().Add(this, &Self::OnBackPressed);
    if (_popupNotEnoughSoftCurrency) {
        _popupNotEnoughSoftCurrency->Dismissed.Add(this, &Self::OnCurrencyPopupDismissed);
    }
    _popupRecommended->AddOnPressedStartAnywayCallback(this, [this] { return OnStartAnywayPressed(); });
}

void WantedPinTutorialPresenter::OnDestroy() {
    if (_control) {
        _control->ScreenChanged.Remove(this, &Self::OnChangedScreen);
        _control->CanGoBack().Remove(this);
    }
    if (_popupNotEnoughSoftCurrency) {
        _popupNotEnoughSoftCurrency->Dismissed.Remove(this, &Self::OnCurrencyPopupDismissed);
    }
    if (_popupRecommended) _popupRecommended->RemoveOnPressedStartAnywayCallback(this);
    if (_buttonDialogPopup) RemoveDialogHandlers();
}

bool WantedPinTutorialPresenter::Enabled() const {
    return _interactor && _interactor->Enabled();
}

// The level judges the weapon by its upgraded parameters. With no level or no weapon selected
// there is nothing to recommend, and the answer is false.
bool WantedPinTutorialPresenter::HasUpgradesToBeMade() const {
    UserSelf::Profile& user = *App::User();
    const auto level = user.Regions().SelectedLevel();
    const auto weapon = user.SelectedWeapon();
    return level && weapon && level->HasRecommendedWeaponParams(weapon->UpgradedParams());
}

// At most one of this check and the next is true, as they differ only in the money; both are false
// while the tutorial is disabled.
bool WantedPinTutorialPresenter::HasUpgradesAndEnoughMoney() const {
    return Enabled() && HasUpgradesToBeMade() && App::User()->HasMoneyForSelectedLevel();
}

bool WantedPinTutorialPresenter::HasUpgradesButNotEnoughMoney() const {
    return Enabled() && HasUpgradesToBeMade() && !App::User()->HasMoneyForSelectedLevel();
}

void WantedPinTutorialPresenter::ShowDialog(const char* key, void (Self::*confirm)(), void (Self::*cancel)()) {
    // The dialog is shared between the cases, so answers left from an earlier one come off first;
    // otherwise one press could run two of them.
    RemoveDialogHandlers();
    _buttonDialogPopup->SetInfoFormat(key, {});
    if (confirm) _buttonDialogPopup->Confirm.Add(this, confirm);
    // A null handler means that this answer just closes the dialog, as with the cancel of the two
    // dialogs that only offer a confirm action.
    if (cancel) _buttonDialogPopup->Cancel.Add(this, cancel);
    // After the answers, so that these run once the answer has.
    _buttonDialogPopup->Confirm.Add(this, &Self::RemoveDialogHandlers);
    _buttonDialogPopup->Cancel.Add(this, &Self::RemoveDialogHandlers);
    _buttonDialogPopup->Dismissed.Add(this, &Self::OnDialogDismissed);
    _buttonDialogPopup->Show();
}

void WantedPinTutorialPresenter::OnDialogDismissed(engine::Ref<Window>) {
    // An answer is raised after the dialog is dismissed, and it removes the handlers itself; any other way of closing
    // (the back key) leaves no answer to wait for.
    if (_buttonDialogPopup->Result() == ButtonDialogPopup::ResultType::None) RemoveDialogHandlers();
}

// Takes off every answer that ShowDialog may have added, without tracking which ones are in place.
// A new handler passed to ShowDialog has to be listed here too, under the same event, or it would
// stay on the dialog and answer for later cases.
void WantedPinTutorialPresenter::RemoveDialogHandlers() {
    engine::Event<>& confirm = _buttonDialogPopup->Confirm;
    engine::Event<>& cancel = _buttonDialogPopup->Cancel;
    for (const auto handler :
         {&Self::OnPressedGoToUpgrades, &Self::OnPressedPlayWanted, &Self::OnConfirmedGoingBackAnyway,
          &Self::OnConfirmedGoingToMissionScreen, &Self::RemoveDialogHandlers}) {
        confirm.Remove(this, handler);
    }
    for (const auto handler : {&Self::OnPressedStartAnywayHavingMoney, &Self::OnPressedStartAnywayWithoutHavingMoney,
                               &Self::RemoveDialogHandlers}) {
        cancel.Remove(this, handler);
    }
    _buttonDialogPopup->Dismissed.Remove(this, &Self::OnDialogDismissed);
}

bool WantedPinTutorialPresenter::OnStartAnywayPressed() {
    // The mission starts at once if the tutorial is off, the weapon needs nothing, or the dialog
    // has been shown before.
    if (!Enabled() || !HasUpgradesToBeMade() || _interactor->ShowedDialogAfterStartAnyway()) return true;
    // The tutorial state and the upgrades were checked above, so only the money decides here: with
    // enough, confirm leads to the upgrades; without, to the wanted hint.
    if (HasUpgradesAndEnoughMoney()) {
        ShowDialog("PopupPressedStartAnywayWithMoney", &Self::OnPressedGoToUpgrades,
                   &Self::OnPressedStartAnywayHavingMoney);
        Analytics::SeenPopupPressedStartAnywayWithMoney();
    } else {
        ShowDialog("PopupPressedStartAnywayWithoutMoney", &Self::OnPressedPlayWanted,
                   &Self::OnPressedStartAnywayWithoutHavingMoney);
        Analytics::SeenPopupPressedStartAnywayWithoutMoney();
    }
    // Marked when shown, not when answered, so a second press starts the mission even if the first
    // dialog was closed without an answer.
    _interactor->SetShowedDialogAfterStartAnyway(true);
    App::SaveGame();
    return false;
}

void WantedPinTutorialPresenter::OnPressedGoToUpgrades() {
    _popupRecommended->Dismiss();
    _control->ShowScreen(_upgradesScreen);
}

void WantedPinTutorialPresenter::OnPressedStartAnywayHavingMoney() {
    // The press that opened the dialog was answered with false, so the mission has to be started
    // from here.
    _missions->StartMission();
}

void WantedPinTutorialPresenter::OnPressedPlayWanted() {
    StartRoutine(HintProcess());
    _popupRecommended->Dismiss();
}

void WantedPinTutorialPresenter::OnPressedStartAnywayWithoutHavingMoney() {
    _missions->StartMission();
}

// Runs for as long as the mission screen is current and shows the hint until a level of type
// Repetition is selected in the first region. No selected type counts as another type, so the hint
// stays visible then.
engine::Routine WantedPinTutorialPresenter::HintProcess() {
    while (_control->CurrentScreen() == _missionScreen) {
        const auto type = App::User()->Regions()[0]->SelectedLevelType();
        if (_hintWanted) _hintWanted->SetActive(!(type && *type == LevelData::Type::Repetition));
        AWAIT(engine::NextFrame());
    }
}

bool WantedPinTutorialPresenter::OnBackPressed() {
    if (_control->CurrentScreen() != _upgradesScreen || !HasUpgradesAndEnoughMoney() ||
        _interactor->ShowedDialogAfterClosingUpgradesScreen()) {
        return true;
    }
    // Set before the dialog opens, so that if GoBack asks this handler again after the
    // confirmation, it gets true and the player can leave.
    _interactor->SetShowedDialogAfterClosingUpgradesScreen(true);
    ShowDialog("UpgradesRecommendedPopup", &Self::OnConfirmedGoingBackAnyway, nullptr);
    Analytics::SeenUpgradesRecommendedPopupAfterEnteringUpgradesWithMoney();
    App::SaveGame();
    return false;
}

void WantedPinTutorialPresenter::OnConfirmedGoingBackAnyway() {
    _control->GoBack();
}

// Opens no dialog; it only notes that the player came to the upgrades without enough money. This
// repeats on each such visit until the dialog of OnCurrencyPopupDismissed has been shown.
void WantedPinTutorialPresenter::OnChangedScreen(engine::Ref<Screen> screen) {
    _isOnUpgradeScreen = screen == _upgradesScreen;
    if (!_isOnUpgradeScreen || _interactor->ShowedDialogAfterTryingToBuyCoins() || !HasUpgradesButNotEnoughMoney()) {
        return;
    }
    _interactor->SetJustEnteredUpgradesWithoutMoney(true);
    Analytics::SeenWantedTutorialAfterEnteringUpgradesWithoutMoney();
    App::SaveGame();
}

void WantedPinTutorialPresenter::OnCurrencyPopupDismissed(engine::Ref<Window>) {
    // Closing the popup matters only while there are upgrades the player can't pay for, and only
    // the first time.
    if (_interactor->ShowedDialogAfterTryingToBuyCoins() || !HasUpgradesButNotEnoughMoney()) return;
    ShowDialog("WantedTutorialPopupAfterTryingToBuy", &Self::OnConfirmedGoingToMissionScreen, nullptr);
    _interactor->SetShowedDialogAfterTryingToBuyCoins(true);
    _interactor->SetJustShowedDialogAfterTryingToBuyCoins(true);
    // The note left by OnChangedScreen is withdrawn, since the dialog has now taken its place.
    _interactor->SetJustEnteredUpgradesWithoutMoney(false);
    Analytics::SeenWantedTutorialAfterTryingToBuy();
    App::SaveGame();
}

void WantedPinTutorialPresenter::OnConfirmedGoingToMissionScreen() {
    _control->ShowScreen(_missionScreen);
}

}  // namespace Menu
