/*
 * Shows a weapon's model in a popup and reveals a button after a delay. Present resets the widgets
 * and starts two independent routines: ShowModel waits until the model can be created and then
 * poses the camera, while ShowButtonLater waits only for its delay. Present is reached through
 * OnEnable when the popup opens, or from Show when it was open already. Meanwhile OnFrame keeps
 * the entry clip moving.
 */
#include "game/store/thanks/BuyWeaponThanks.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"
#include "game/app/utils/Waits.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/downloads/WeaponDownloadStatus.h"
#include "game/hud/OptionalWidgets.h"
#include "game/menus/arsenal/stand/PopupShowcase.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/menus/arsenal/stand/WeaponStore.h"

namespace Menu {

using GameScreen::ShowIfSet;

namespace {

constexpr std::string_view kEntryClip = "OneTimeOfferAnim";

}  // namespace

REGISTER_TYPE(BuyWeaponThanks);

void BuyWeaponThanks::Reflect(engine::Type<BuyWeaponThanks>& type) {
    type.Base<BuyThanks>()
        .Field("_buyThanksTitle", &BuyWeaponThanks::_buyThanksTitle)
        .Field("_buyMaxLVTitle", &BuyWeaponThanks::_buyMaxLVTitle)
        .Field("_okButton", &BuyWeaponThanks::_okButton)
        .Field("_closeButton", &BuyWeaponThanks::_closeButton)
        .Field("_equipButton", &BuyWeaponThanks::_equipButton)
        .Field("_equipedPanel", &BuyWeaponThanks::_equipedPanel)
        .Field("_equipButtonDelay", &BuyWeaponThanks::_equipButtonDelay)
        .Field("_weaponDownload", &BuyWeaponThanks::_weaponDownload)
        .Field("_rifleView", &BuyWeaponThanks::_rifleView)
        .Field("_openSound", &BuyWeaponThanks::_openSound)
        .Field("_weaponSlot", &BuyWeaponThanks::_weaponSlot)
        .Field("_weaponAni", &BuyWeaponThanks::_weaponAni)
        .Field("_animationSpeed", &BuyWeaponThanks::_animationSpeed)
        .Field("_camera", &BuyWeaponThanks::_camera)
        .Field("_viewConfigs", &BuyWeaponThanks::_viewConfigs);
    type.Method("OnClickToEquip", &BuyWeaponThanks::OnClickToEquip);
}

void BuyWeaponThanks::ViewConfig::Reflect(engine::Type<ViewConfig>& type) {
    type.Field("CameraFov", &ViewConfig::CameraFov)
        .Field("LookOffset", &ViewConfig::LookOffset)
        .Field("Rotation", &ViewConfig::Rotation)
        .Field("localPos", &ViewConfig::localPos)
        .Field("localAngle", &ViewConfig::localAngle);
}

void BuyWeaponThanks::Show(engine::Ref<WeaponData> weapon, const std::string& title, const std::string& note, bool,
                           engine::Callback<> dismissed, bool beUpdateMax) {
    // Must be read before BuyThanks::Show opens the popup. The weapon and the flag are also set
    // first, because OnEnable presents them as soon as the popup becomes active.
    const bool wasOpen = IsActiveAndEnabled();
    _weapon = weapon;
    beUpgradeMaxLv = beUpdateMax;
    BuyThanks::Show(title, note, std::move(dismissed));
    // An open popup gets no new OnEnable, so the new weapon has to be presented from here.
    if (wasOpen) Present();
    _buyMaxLVTitle->SetActive(beUpdateMax);
    _buyThanksTitle->SetActive(!beUpdateMax);
}

void BuyWeaponThanks::OnEnable() {
    Present();
}

void BuyWeaponThanks::Present() {
    _equipButton->SetActive(false);
    _okButton->SetActive(false);
    // A fully upgraded weapon gets no close button, which leaves the OK button that appears after
    // the delay.
    _closeButton->SetActive(!beUpgradeMaxLv);
    // Hidden while this popup is up; OnDisable shows it again.
    ShowIfSet(_rifleView, false);
    ShowIfSet(_equipedPanel, false);
    engine::AudioSource::PlayOnce(_openSound);
    ShowWeapon();
    StartRoutine(ShowButtonLater());
}

void BuyWeaponThanks::ShowWeapon() {
    // Without this, a call made while an earlier model is still awaited would leave two routines,
    // each putting a model into the slot.
    _modelRoutine.Stop();
    _modelRoutine = StartRoutine(ShowModel());
}

engine::Routine BuyWeaponThanks::ShowModel() {
    // The previous model is taken down before the weapon is checked, so showing no weapon still
    // empties the slot.
    WeaponStore::Remove(std::exchange(_weaponStoreInstance, nullptr));
    if (_weaponDownload) _weaponDownload->SetSelectedWeapon(_weapon);
    if (!_weapon) co_return;
    // A weapon that is not ready is requested once, then polled every frame with no time limit.
    // The button does not depend on this wait.
    if (!_weapon->IsReady()) _weapon->Request();
    while (!WeaponStore::CanCreate(*_weapon)) AWAIT(engine::NextFrame());

    _weaponStoreInstance = WeaponStore::Create(*_weapon, *_weaponSlot, false);
    _weaponStoreInstance->AddAdditionalModel();
    // Cannot be null here, since the routine has already returned if there is no weapon.
    const ViewConfig& view = *CurrentViewConfig();
    if (_camera) {
        _camera->SetFieldOfView(view.CameraFov);
        _camera->Object().SetLocalPosition(view.localPos);
        _camera->Object().SetLocalEulerAngles(view.localAngle);
    }
    RestartClip(*_weaponAni, kEntryClip, _animationSpeed);
}

engine::Routine BuyWeaponThanks::ShowButtonLater() {
    AWAIT(Utils::WaitForSecondsNoTimeScale(_equipButtonDelay));
    engine::SceneObject& button = beUpgradeMaxLv ? *_okButton : *_equipButton;
    button.SetActive(true);
    engine::RestartTweens(button);
}

const BuyWeaponThanks::ViewConfig* BuyWeaponThanks::CurrentViewConfig() const {
    // Categories count from 1 and the list from 0, so category 3 reads entry 2. The list needs an
    // entry for each category in use: at() throws for a missing one, and for category 0.
    return _weapon ? &_viewConfigs.at(static_cast<int>(_weapon->WeaponCategory()) - 1) : nullptr;
}

void BuyWeaponThanks::OnClickToEquip() {
    // The popup closes even when the profile refuses the weapon; the selection then stays as it
    // was.
    if (_weapon && App::User()->CanSelectWeapon(_weapon)) App::User()->SetSelectedWeapon(_weapon);
    Dismiss();
}

void BuyWeaponThanks::OnFrame() {
    BuyThanks::OnFrame();
    AdvanceInRealTime(*_weaponAni, kEntryClip);
    if (_camera) ShowOnlyOnTop(*_camera, this);
}

void BuyWeaponThanks::OnDisable() {
    // The base goes first, so the dismissed callback runs before the rifle view is shown again.
    BuyThanks::OnDisable();
    ShowIfSet(_rifleView, true);
}

}  // namespace Menu
