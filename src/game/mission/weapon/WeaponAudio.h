#pragma once

#include "engine/scene/Component.h"

namespace Player {
class Weapon;
}

/// Plays the weapon's reload sounds when its reload clip calls for them.
class WeaponAudio : public engine::Component {
public:
    static void Reflect(engine::Type<WeaponAudio>& type);

    void PlayReloadAudio1();
    void PlayReloadAudio2();

protected:
    void OnWake() override;

private:
    engine::Ref<Player::Weapon> weapon;
};
