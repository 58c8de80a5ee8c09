/*
 * Shows a weapon's model in a popup and plays a turning clip on it. SetWeapon drops the old model
 * and wait, then creates the new model or starts waiting; OnFrame ends the wait and afterwards
 * drives the camera and the clip. OnEnable goes through SetWeapon too, so each enabling rebuilds
 * the model.
 */
#include "game/menus/arsenal/stand/WeaponShowUI.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/downloads/WeaponDownloadStatus.h"
#include "game/menus/arsenal/stand/PopupShowcase.h"
#include "game/ui/windows/PopupWindow.h"

namespace Menu {

REGISTER_TYPE(WeaponShowUI);

namespace {

constexpr std::string_view TurningClip = "WeaponShow";

}  // namespace

void WeaponShowUI::Reflect(engine::Type<WeaponShowUI>& type) {
    type.Field("_weapon", &WeaponShowUI::_weapon).Field("_weaponName", &WeaponShowUI::_weaponName);
    type.Field("_weaponSlot", &WeaponShowUI::_weaponSlot).Field("_camera", &WeaponShowUI::_camera);
    type.Field("_weaponAni", &WeaponShowUI::_weaponAni)
        .Field("_weaponDownloadStatus", &WeaponShowUI::_weaponDownloadStatus);
}

void WeaponShowUI::OnEnable() {
    SetWeapon(_weapon);
}

void WeaponShowUI::SetWeapon(engine::Ref<WeaponData> weapon) {
    _weapon = weapon;
    _pendingWeapon.Clear();
    // The member is emptied in the same step, so it refers to no destroyed model when the new
    // weapon is null or still awaited.
    WeaponStore::Remove(std::exchange(_weaponStoreInstance, nullptr));
    if (weapon && _weaponName) _weaponName->SetText(weapon->Title());
    if (weapon && WeaponStore::CanCreate(*weapon)) {
        ShowModel();
    } else if (weapon) {
        _pendingWeapon.Await(*weapon);
    }
    if (_weaponDownloadStatus) _weaponDownloadStatus->SetSelectedWeapon(weapon);
}

void WeaponShowUI::ShowModel() {
    _weaponStoreInstance = WeaponStore::Create(*_weapon, *_weaponSlot, false);
    // Hides the slot and not the part in it, so a muzzle fitted later stays hidden too.
    _weaponStoreInstance->SetPartShow("Muzzle", false);
    RestartClip(*_weaponAni, TurningClip);
}

void WeaponShowUI::OnFrame() {
    // During a wait neither camera nor clip is touched. The frame in which the model arrives ends
    // here as well, so the clip advances from the next one.
    if (_pendingWeapon) {
        if (_pendingWeapon.Arrives()) ShowModel();
        return;
    }
    // Searched for only while empty, so a popup given through SetParentPopup takes precedence.
    if (!popupWindow) popupWindow = Object().GetComponentInParent<PopupWindow>();
    ShowOnlyOnTop(*_camera, popupWindow);
    AdvanceInRealTime(*_weaponAni, TurningClip);
}

}  // namespace Menu
