/*
 * Runs a top bar that counts towards the profile each frame, unless the shared lock holds it at a
 * snapshot. The view state is shared too: a change only raises a flag, and the next bar to step
 * swaps the energy areas.
 */
#include "game/ui/bars/TopBarUI.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/arena/lobby/NotEnoughPVPEnergy.h"
#include "game/content/profile/Profile.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(TopBarUI);

void TopBarUI::Reflect(engine::Type<TopBarUI>& type) {
    type.Base<ProfileBar>();
    type.Field("_panelDepth", &TopBarUI::_panelDepth).Field("_xpLevelProgress", &TopBarUI::_xpLevelProgress);
    type.Field("_nomalEnergyUI", &TopBarUI::_nomalEnergyUI).Field("_pvpEnergyUI", &TopBarUI::_pvpEnergyUI);
    type.Method("OnClickToBuyPVPEnergy", &TopBarUI::OnClickToBuyPVPEnergy);
}

void TopBarUI::SetLocked(bool locked) {
    // Locking twice keeps the first snapshot.
    if (locked != Locked()) _lockedValues = locked ? std::optional(Values::FromProfile()) : std::nullopt;
}

void TopBarUI::SetViewState(CurrentTopBarViewState state) {
    // The `|=` keeps a change that is still waiting when the same state is set again.
    _shouldUpdateView |= std::exchange(_viewState, state) != state;
}

void TopBarUI::ChangeTopBarViewState(CurrentTopBarViewState state) {
    // `state` is not stored here, while `ShowsOwnEnergy` reads `_viewState`, so the two agree only
    // when the caller passes the shared state.
    _firstUpdate = true;
    if (_nomalEnergyUI) _nomalEnergyUI->SetActive(state == CurrentTopBarViewState::Default);
    if (_pvpEnergyUI) _pvpEnergyUI->Object().SetActive(state == CurrentTopBarViewState::Tournament);
    UpdateUI();
}

void TopBarUI::OnClickToBuyPVPEnergy() {
    if (App::User()->IsPVPEnergyFull()) return ShowVipOffer();
    PanelControl::Instance()->_notEnoughPVPEnergyPopup->Show();
}

void TopBarUI::OnWake() {
    ProfileBar::OnWake();
    HideEnergyDelta();
    ChangeTopBarViewState(_viewState);
}

void TopBarUI::OnEnable() {
    // A bar that is shown starts at the full values instead of counting up to them.
    _current = _lockedValues ? *_lockedValues : Values::FromProfile();
    UpdateUI();
}

void TopBarUI::OnFrame() {
    constexpr float SlowestHardSpeed = 100;
    if (std::exchange(_shouldUpdateView, false)) ChangeTopBarViewState(_viewState);
    // Unlocking leaves `_current` alone, so the bar counts on from the locked values.
    if (!Locked()) CountTowardsProfile(SlowestHardSpeed);
}

void TopBarUI::ShowXPProgress(float share) {
    if (_xpLevelProgress) _xpLevelProgress->SetValue(share);
}
