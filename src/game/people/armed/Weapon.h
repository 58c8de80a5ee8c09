#pragma once

#include "engine/scene/Component.h"
#include "game/app/utils/RandomUtils.h"
#include "game/delivery/audio/AudioClipInfo.h"

namespace Person {

/// The gun in a person's hand. It only shows shooting, in bursts of flashes and sounds; it hits nothing.
class Weapon : public engine::Component {
public:
    static void Reflect(engine::Type<Weapon>& type);

    /// Neither of these does anything while the gun is already shooting.
    void ShootOnce(engine::Vector3 target, float duration);
    void KeepShooting(engine::Vector3 target);
    void StopShooting();
    /// Plays the shot's sound, unless that is still playing.
    void HitShot();

    /// The firing clip's events, between which projectiles may be shown.
    void ShowShootingFx();
    void StopShootingFx();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Arm(engine::Vector3 target, bool repeat);
    void ShowFire(bool shown);
    void Fire();
    engine::Routine Shooting();

    engine::Ref<engine::SceneObject> _muzzle;
    /// The name of an effect under "Effect/".
    std::string _projectile;
    float _projectileLifeTime = 0;
    Utils::Range _shootRate;
    /// Authored per gun; the projectile effect stays where it was spawned.
    float _projectileSpeed = 0;
    float _shootInaccuracy = 0;
    /// Zero for one endless burst.
    Utils::Range _burstSize;
    Utils::Range _burstInterval;
    engine::Ref<engine::SceneObject> _shootFX;
    std::vector<Framework::AudioClipInfo> _shotSound;

    engine::Vector3 _target;
    bool _shoot = false;
    bool _repeat = false;
    float _duration = 0;
    int _currentBurst = 0;
    engine::RoutineHandle _shooting;
    Framework::AudioClipInfo _currentShotSound;
    float _currentShootRate = 0;
    bool _canShoot = true;
};

}  // namespace Person
