/*
 * Runs a thanks popup around a weapon's model. Show stores the weapon and the choice of what
 * follows, then hands over to BuyThanks. OnEnable resets the widgets, plays the sound and starts
 * two independent routines: one waits for the model and frames it with the camera, the other
 * reveals the equip button after a delay. OnDisable brings back the rifle view and, if asked,
 * opens the hub screen.
 */
#include "game/menus/arsenal/stand/WeaponUpgradeMaxThanks.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/hud/OptionalWidgets.h"
#include "game/menus/arsenal/stand/PopupShowcase.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/ui/windows/Control.h"

namespace Menu {

REGISTER_TYPE(WeaponUpgradeMaxThanks);

namespace {

constexpr std::string_view EntryClip = "OneTimeOfferAnim";

}  // namespace

void WeaponUpgradeMaxThanks::ViewConfig::Reflect(engine::Type<ViewConfig>& type) {
    type.Field("CameraFov", &ViewConfig::CameraFov)
        .Field("localPos", &ViewConfig::localPos)
        .Field("localAngle", &ViewConfig::localAngle);
}

void WeaponUpgradeMaxThanks::Reflect(engine::Type<WeaponUpgradeMaxThanks>& type) {
    using Self = WeaponUpgradeMaxThanks;
    type.Base<BuyThanks>()
        .Field("_equipButton", &Self::_equipButton)
        .Field("_equipButtonDelay", &Self::_equipButtonDelay);
    type.Field("_control", &Self::_control).Field("_hub", &Self::_hub).Field("_rifleView", &Self::_rifleView);
    type.Field("_openSound", &Self::_openSound)
        .Field("_equipedPanel", &Self::_equipedPanel)
        .Field("_weaponSlot", &Self::_weaponSlot);
    type.Field("_camera", &Self::_camera)
        .Field("_viewConfigs", &Self::_viewConfigs)
        .Field("_animationSpeed", &Self::_animationSpeed);
    type.Method("OnClickToEquip", &Self::OnClickToEquip);
}

void WeaponUpgradeMaxThanks::Show(engine::Ref<WeaponData> weapon, const std::string& title, const std::string& note,
                                  bool goToHub, engine::Callback<> dismissed) {
    // Stored before the base's Show, so that the weapon is in place if that call enables the popup
    // and OnEnable starts the model's routine.
    _weapon = weapon;
    _goToHub = goToHub;
    BuyThanks::Show(title, note, std::move(dismissed));
}

void WeaponUpgradeMaxThanks::OnEnable() {
    // An earlier showing may have left the button active, so it is hidden again until its delay
    // has passed.
    _equipButton->SetActive(false);
    GameScreen::ShowIfSet(_rifleView, false);
    GameScreen::ShowIfSet(_equipedPanel, false);
    Framework::AudioSourceExtensions::PlayOneShot(*GetComponent<engine::AudioSource>(), _openSound);
    ShowWeapon();
    StartRoutine(ShowEquipButton());
}

void WeaponUpgradeMaxThanks::OnFrame() {
    BuyThanks::OnFrame();
    AdvanceInRealTime(*GetComponent<engine::ClipPlayer>(), EntryClip);
    if (_camera) ShowOnlyOnTop(*_camera, this);
}

void WeaponUpgradeMaxThanks::OnDisable() {
    BuyThanks::OnDisable();
    GameScreen::ShowIfSet(_rifleView, true);
    // The screen changes only as the popup goes away, and only if Show asked for it and a control
    // is set.
    if (_goToHub && _control) _control->ShowScreen(_hub);
}

void WeaponUpgradeMaxThanks::ShowWeapon() {
    // Stops a routine that may still be waiting, so that two of them never create a model each.
    _showing.Stop();
    _showing = StartRoutine(ShowWeaponProcess());
}

engine::Routine WeaponUpgradeMaxThanks::ShowWeaponProcess() {
    // Comes before the null check, so that a null weapon clears the old model as well.
    WeaponStore::Remove(std::exchange(_weaponStoreInstance, nullptr));
    if (!_weapon) co_return;
    while (!WeaponStore::CanCreate(*_weapon)) AWAIT(engine::NextFrame());
    _weaponStoreInstance = WeaponStore::Create(*_weapon, *_weaponSlot, false);
    _weaponStoreInstance->AddAdditionalModel();

    // The configs start at category 1: category 3 takes index 2. Category 0 would give -1 and is
    // raised to 0, so it shares the first config. A category beyond the list makes at() throw.
    const ViewConfig& view = _viewConfigs.at(std::max(static_cast<int>(_weapon->WeaponCategory()) - 1, 0));
    _camera->SetFieldOfView(view.CameraFov);
    _camera->Object().SetLocalPosition(view.localPos);
    _camera->Object().SetLocalEulerAngles(view.localAngle);
    // Restarted only once the model and camera are in place, so the wait for the weapon doesn't
    // use up the entry animation.
    RestartClip(*GetComponent<engine::ClipPlayer>(), EntryClip, _animationSpeed);
}

engine::Routine WeaponUpgradeMaxThanks::ShowEquipButton() {
    // Counted from OnEnable and not from the model's arrival, so the button can appear while the
    // weapon is still awaited.
    AWAIT(engine::RealSeconds(_equipButtonDelay));
    _equipButton->SetActive(true);
    engine::RestartTweens(*_equipButton);
}

void WeaponUpgradeMaxThanks::OnClickToEquip() {
    // A weapon that can't be selected is passed over, and the popup closes either way.
    if (App::User()->CanSelectWeapon(_weapon)) App::User()->SetSelectedWeapon(_weapon);
    Dismiss();
}

}  // namespace Menu
