/*
 * Holds one weapon until the store can create its model, checking on each call and repeating the
 * request on a timer.
 */
#include "game/menus/arsenal/stand/PendingWeapon.h"

#include "engine/scene/Time.h"
#include "game/content/weapons/WeaponData.h"
#include "game/menus/arsenal/stand/WeaponStore.h"

namespace {

constexpr float SecondsBetweenRequests = 30;

}  // namespace

void PendingWeapon::Await(WeaponData& weapon) {
    _weapon = &weapon;
    weapon.Request();
}

bool PendingWeapon::Arrives() {
    if (!_weapon) return false;
    if (WeaponStore::CanCreate(*_weapon)) {
        Clear();
        return true;
    }
    // Unscaled time keeps the timer going while the game is paused.
    _downTime += engine::Time::UnscaledDelta();
    if (_downTime > SecondsBetweenRequests) {
        _downTime = 0;
        _weapon->Request();
    }
    return false;
}
