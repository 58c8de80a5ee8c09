/*
 * Shows a single energy value that counts towards the profile's in unscaled time. `OnEnable` sets
 * the starting value once, and `OnFrame` then moves it and redraws.
 */
#include "game/ui/bars/TopEnergyUI.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "game/app/App.h"
#include "game/arena/lobby/NotEnoughPVPEnergy.h"
#include "game/content/profile/Profile.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(TopEnergyUI);

void TopEnergyUI::Reflect(engine::Type<TopEnergyUI>& type) {
    type.Base<EnergyBar>();
    type.Field("bePVPEnergy", &TopEnergyUI::bePVPEnergy);
}

void TopEnergyUI::UpdateUI() {
    // Before the first `OnEnable` there is no value, and nothing is drawn.
    if (_current) UpdateEnergyArea(*_current);
}

void TopEnergyUI::OnClickToBuyEnergy() {
    if (!bePVPEnergy) return EnergyBar::OnClickToBuyEnergy();
    if (!App::User()->IsPVPEnergyFull()) PanelControl::Instance()->_notEnoughPVPEnergyPopup->Show();
    ShowVipOffer();
}

void TopEnergyUI::OnWake() {
    ListenToEnergy();
    HideEnergyDelta();
}

void TopEnergyUI::OnEnable() {
    // Only the first showing takes the profile's value; later ones keep the old one and let
    // `OnFrame` count the difference.
    if (!_current) _current = ProfileEnergy();
    UpdateUI();
}

void TopEnergyUI::OnFrame() {
    const float target = ProfileEnergy();
    // Redraws stop once the target is reached. The step below reads `_current`, so `OnEnable` must
    // have run by then.
    if (_current == target) return;
    _current = engine::MoveTowards(*_current, target, CountingSpeed * engine::Time::UnscaledDelta());
    UpdateUI();
}

void TopEnergyUI::TintIcon(const engine::SceneObject& icon, engine::Color color) const {
    TintPicture(icon.GetComponent<engine::Sprite>().Get(), color);
}
