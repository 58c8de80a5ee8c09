/*
 * Looks up the parent weapon on waking and plays its two reload sounds through methods that
 * Reflect registers by name, so renaming them must keep those strings. With no weapon found, both
 * do nothing.
 */
#include "game/mission/weapon/WeaponAudio.h"

#include "engine/scene/Reflect.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/mission/weapon/Weapon.h"

REGISTER_TYPE(WeaponAudio);

void WeaponAudio::Reflect(engine::Type<WeaponAudio>& type) {
    type.Method("PlayReloadAudio1", &WeaponAudio::PlayReloadAudio1)
        .Method("PlayReloadAudio2", &WeaponAudio::PlayReloadAudio2);
}

void WeaponAudio::OnWake() {
    weapon = Object().GetComponentInParent<Player::Weapon>();
}

void WeaponAudio::PlayReloadAudio1() {
    if (weapon) AudioManager::Instance()->PlayAudio(weapon->ReloadSound().clipName, false, 1);
}

void WeaponAudio::PlayReloadAudio2() {
    if (weapon) AudioManager::Instance()->PlayAudio(weapon->ReloadSound2().clipName, false, 1);
}
