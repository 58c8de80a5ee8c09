/*
 * Shows one weapon's model in a slot and tries again each frame until it can be created. SetWeapon
 * removes the old model, then either creates the new one or keeps the weapon as pending and
 * requests it. OnFrame passes a pending weapon back through SetWeapon, so the first and the later
 * attempts share one path.
 */
#include "game/menus/arsenal/stand/WeaponView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/downloads/WeaponDownloadStatus.h"

REGISTER_TYPE(WeaponView);

void WeaponView::ViewConfig::Reflect(engine::Type<ViewConfig>& type) {
    type.Field("WeaponCategory", &ViewConfig::WeaponCategory).Field("CameraFov", &ViewConfig::CameraFov);
    type.Field("LookOffset", &ViewConfig::LookOffset).Field("Rotation", &ViewConfig::Rotation);
}

void WeaponView::Reflect(engine::Type<WeaponView>& type) {
    type.Field("_weaponSlot", &WeaponView::_weaponSlot).Field("_camera", &WeaponView::_camera);
    type.Field("_defaultView", &WeaponView::_defaultView).Field("_viewOverrides", &WeaponView::_viewOverrides);
    type.Field("_weaponDownloadStatus", &WeaponView::_weaponDownloadStatus)
        .Field("_background", &WeaponView::_background);
}

void WeaponView::OnWake() {
    // SetWeapon may already have run, so the background follows whether a model exists.
    if (_background) _background->SetActive(static_cast<bool>(_weaponStoreInstance));
}

void WeaponView::OnFrame() {
    if (_pendingWeapon) SetWeapon(_pendingWeapon);
}

void WeaponView::SetWeapon(engine::Ref<WeaponData> weapon) {
    WeaponStore::Remove(std::exchange(_weaponStoreInstance, nullptr));
    _weapon = weapon;
    const bool ready = weapon && WeaponStore::CanCreate(*weapon);
    // Becomes null for a ready weapon and for no weapon, and either ends the attempts in OnFrame.
    _pendingWeapon = ready ? nullptr : weapon;
    if (weapon && _background) _background->SetActive(ready);
    if (ready) ShowModel();
    if (_pendingWeapon) _pendingWeapon->Request();
    if (_weaponDownloadStatus) _weaponDownloadStatus->SetSelectedWeapon(weapon);
}

void WeaponView::ShowModel() {
    _weaponStoreInstance = WeaponStore::Create(*_weapon, *_weaponSlot, false);
    _weaponStoreInstance->AddAdditionalModel();
    // Cleared first, so a category without an override doesn't keep the previous weapon's. If
    // several entries match, the last one wins.
    _viewOverride.reset();
    for (const ViewConfig& view : _viewOverrides) {
        if (view.WeaponCategory == _weapon->WeaponCategory()) _viewOverride = view;
    }
}
