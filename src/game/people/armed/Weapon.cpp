/*
 * Plays a person's gunfire: the flash, the sound and the visible projectiles. ShootOnce and
 * KeepShooting only arm a request, which the next OnFrame turns into the Shooting routine;
 * StopShooting ends either stage. ShowShootingFx and StopShootingFx open and close _canShoot,
 * without which no projectile leaves the gun.
 */
#include "game/people/armed/Weapon.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "game/delivery/audio/AudioManager.h"

REGISTER_TYPE(Person::Weapon);

namespace Person {

void Weapon::Reflect(engine::Type<Weapon>& type) {
    type.Field("_muzzle", &Weapon::_muzzle)
        .Field("_shootFX", &Weapon::_shootFX)
        .Field("_shotSound", &Weapon::_shotSound);
    type.Field("_projectile", &Weapon::_projectile).Field("_projectileLifeTime", &Weapon::_projectileLifeTime);
    type.Field("_shootRate", &Weapon::_shootRate).Field("_burstSize", &Weapon::_burstSize);
    type.Field("_projectileSpeed", &Weapon::_projectileSpeed).Field("_shootInaccuracy", &Weapon::_shootInaccuracy);
    type.Field("_burstInterval", &Weapon::_burstInterval).Method("StopShooting", &Weapon::StopShooting);
}

// Sound and rate are drawn once and kept, so StopShooting can stop the sound by the same name that
// HitShot played.
void Weapon::OnFirstFrame() {
    ShowFire(false);
    if (!_shotSound.empty()) _currentShotSound = _shotSound.at(Utils::RandomIndex(_shotSound.size()));
    _currentShootRate = _shootRate.RandomValue();
}

void Weapon::OnFrame() {
    // The request is cleared as it is taken, so one call starts one routine.
    if (std::exchange(_shoot, false)) _shooting = StartRoutine(Shooting());
}

// A request made while the gun fires is dropped, not queued.
void Weapon::ShootOnce(engine::Vector3 target, float duration) {
    if (!_canShoot || _shooting.IsRunning()) return;
    Arm(target, false);
    _duration = duration;
}

// While a spell is running the call is ignored, and the old target stays.
void Weapon::KeepShooting(engine::Vector3 target) {
    if (_shooting.IsDone()) Arm(target, true);
}

void Weapon::Arm(engine::Vector3 target, bool repeat) {
    constexpr int EndlessBurst = 100000000;
    _target = target;
    _shoot = true;
    _repeat = repeat;
    // A burst range of zero means no pauses: 100000000 shots at 10 a second would last some 115
    // days. Otherwise the fraction is cut off, so 3.9 gives 3.
    _currentBurst = _burstSize.IsZero() ? EndlessBurst : engine::TruncateToInt(_burstSize.RandomValue());
}

void Weapon::StopShooting() {
    // Ended at once, and a spell asked for in this same frame is dropped: a guard shot dead as he raises his gun
    // must not fire in the next frame.
    _shooting.Stop();
    _shoot = false;
    ShowFire(false);
    if (!_currentShotSound.clipName.empty()) AudioManager::Instance()->StopAudio(_currentShotSound.clipName);
}

void Weapon::HitShot() {
    const std::string& name = _currentShotSound.clipName;
    // A sound still playing is not started again, so quick shots share one.
    if (name.empty() || AudioManager::Instance()->IsPlay(name)) return;
    AudioManager::Instance()->PlayAudio(name, _currentShotSound.isLoop, 1);
}

void Weapon::ShowShootingFx() {
    // Switching them off first restarts their effects.
    StopShootingFx();
    if (_muzzle) _muzzle->SetActive(true);
    ShowFire(true);
    _canShoot = true;
}

void Weapon::StopShootingFx() {
    if (_muzzle) _muzzle->SetActive(false);
    ShowFire(false);
    _canShoot = false;
}

void Weapon::ShowFire(bool shown) {
    if (_shootFX) _shootFX->SetActive(shown);
}

engine::Routine Weapon::Shooting() {
    const float start = engine::Time::SinceSceneLoad();
    Fire();
    // The length is checked only after a wait. At 5 shots a second, a duration of 0.1 s ends after
    // one pass, because 0.2 s have gone by.
    do {
        Fire();
        // A count of 3 falls to 2, 1 and 0 in three passes; then the flash goes out for the
        // interval and a new burst is drawn.
        if (--_currentBurst < 1) {
            ShowFire(false);
            AWAIT(engine::Seconds(_burstInterval.RandomValue()));
            _currentBurst = engine::TruncateToInt(_burstSize.RandomValue());
        } else {
            AWAIT(engine::Seconds(1 / _currentShootRate));
        }
    } while (_repeat || engine::Time::SinceSceneLoad() - start < _duration);
    ShowFire(false);
}

void Weapon::Fire() {
    ShowFire(true);
    // The flash shows regardless; the projectile and its sound need both a name and an open
    // _canShoot.
    if (_projectile.empty() || !_canShoot) return;
    const auto projectile = engine::Resources::Load<engine::SceneObject>("Effect/" + _projectile);
    engine::Destroy(engine::Instantiate(projectile, _muzzle->Position(), _muzzle->Rotation()), _projectileLifeTime);
    HitShot();
}

}  // namespace Person
