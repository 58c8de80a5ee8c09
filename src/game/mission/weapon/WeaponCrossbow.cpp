/*
 * Switches three model parts together through ShowLoaded: the loaded bow and the bolt show from
 * the first frame and after a reload, the unloaded bow from the shot until that reload ends.
 */
#include "game/mission/weapon/WeaponCrossbow.h"

#include "engine/scene/Reflect.h"

namespace Player {

REGISTER_TYPE(WeaponCrossbow);

void WeaponCrossbow::Reflect(engine::Type<WeaponCrossbow>& type) {
    type.Base<Weapon>()
        .Field("_bowLoaded", &WeaponCrossbow::_bowLoaded)
        .Field("_bowUnloaded", &WeaponCrossbow::_bowUnloaded)
        .Field("_bolt", &WeaponCrossbow::_bolt);
}

void WeaponCrossbow::OnFirstFrame() {
    Weapon::OnFirstFrame();
    ShowLoaded(true);
}

void WeaponCrossbow::FireInternal() {
    ShowLoaded(false);
    Weapon::FireInternal();
}

void WeaponCrossbow::ShowLoaded(bool loaded) {
    _bowLoaded->SetActive(loaded);
    _bowUnloaded->SetActive(!loaded);
    _bolt->SetActive(loaded);
}

}  // namespace Player
