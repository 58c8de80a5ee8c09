/*
 * Shows one weapon's model in a slot, at once if it can be created and otherwise when the pending
 * wait reports its arrival. RefreshWeapon stores the weapon and picks one of the two ways; OnFrame
 * completes the wait and then keeps the model drawn above the window that holds it.
 */
#include "game/menus/arsenal/stand/WeaponShowContent.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/core/Sheet.h"
#include "engine/widgets/core/TextFace.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/downloads/WeaponDownloadStatus.h"
#include "game/sdk/bridge/UDataSupportExternal.h"

REGISTER_TYPE(WeaponShowContent);

namespace {

constexpr int InterfaceLayer = 5;

}  // namespace

void WeaponShowContent::Reflect(engine::Type<WeaponShowContent>& type) {
    type.Field("_weaponDownloadStatus", &WeaponShowContent::_weaponDownloadStatus);
    type.Field("_weaponShow", &WeaponShowContent::_weaponShow).Field("_weaponName", &WeaponShowContent::_weaponName);
}

void WeaponShowContent::RefreshWeapon(engine::Ref<WeaponData> weapon) {
    _weaponData = weapon;
    // Comes before the null return because ShowModel dereferences _weaponData, so no wait may
    // outlast a change to a null weapon.
    _pendingWeapon.Clear();
    if (!weapon) return;
    if (_weaponName) _weaponName->SetText(weapon->Title());
    if (WeaponStore::CanCreate(*weapon)) {
        ShowModel();
    } else {
        _pendingWeapon.Await(*weapon);
    }
    if (_weaponDownloadStatus) _weaponDownloadStatus->SetSelectedWeapon(weapon);
}

void WeaponShowContent::OnFrame() {
    if (_pendingWeapon.Arrives()) ShowModel();
    if (_rewardWeapon) DrawOverOwnWindow();
}

void WeaponShowContent::DrawOverOwnWindow() {
    // A popup's order changes as others open and close.
    const auto sheets = Object().GetComponentsInParent<engine::Sheet>();
    const auto window = std::ranges::find_if(sheets, &engine::Sheet::HasOwnOrder);
    if (window == sheets.end()) return;
    // The renderers are gathered anew each frame, which takes in parts fitted since the last one.
    // With the window at order 20 they get 21.
    for (engine::Renderer* renderer : _rewardWeapon->Object().GetComponentsInChildren<engine::Renderer>()) {
        renderer->SetSortingOrder((*window)->SortingOrder() + 1);
    }
}

void WeaponShowContent::ShowModel() {
    // The previous model goes only now, so it stays on show while the next weapon is awaited.
    WeaponStore::Remove(_rewardWeapon);
    _rewardWeapon = WeaponStore::Create(*_weaponData, *_weaponShow, false);
    UDataSupportExternal::SetLayer(_rewardWeapon->Object(), InterfaceLayer);
}
