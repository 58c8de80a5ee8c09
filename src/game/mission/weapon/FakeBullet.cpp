/*
 * Moves each tracer from the muzzle or scope origin to a target that is known beforehand, then
 * raises Ended and leaves impact marks. Shoot queues a flight, OnFrame advances all queued
 * flights, and Land finishes those that arrive. Nothing here tests for collisions.
 */
#include "game/mission/weapon/FakeBullet.h"

#include "engine/scene/Reflect.h"

namespace {

constexpr float ImpactEffectSeconds = 3;
constexpr float BulletHoleLift = 0.05f;

}  // namespace

REGISTER_TYPE(FakeBullet);

void FakeBullet::Reflect(engine::Type<FakeBullet>& type) {
    type.Field("_hipOrigin", &FakeBullet::_hipOrigin)
        .Field("_scopeOrigin", &FakeBullet::_scopeOrigin)
        .Field("_bulletPrefab", &FakeBullet::_bulletPrefab)
        .Field("_speed", &FakeBullet::_speed)
        .Field("_hitFX", &FakeBullet::_hitFX)
        .Field("_bulletHole", &FakeBullet::_bulletHole);
}

void FakeBullet::Shoot(engine::Vector3 target, engine::Vector3 hitNormal, bool aiming, HitType hitType,
                       engine::SceneObject* hitObject, engine::Ref<engine::SceneObject> customBullet) {
    const engine::SceneObject& from = aiming ? *_scopeOrigin : *_hipOrigin;
    const engine::Vector3 origin = from.Position();
    const float length = engine::Distance(origin, target);
    // Dividing by the length turns units a second into flights a second: 100 units at a _speed of
    // 200 gives 2, a flight of half a second.
    const float speed = _speed / length;
    const auto tracer = engine::Instantiate(customBullet ? customBullet : _bulletPrefab, origin, from.Rotation());
    _runningBullets.push_back({tracer, origin, target, hitNormal, hitObject, hitType, speed});
    delay = length / speed;
}

void FakeBullet::OnFrame() {
    // Slow motion counts twice, so that a tracer can be watched in it.
    const float seconds = engine::Time::Delta() * engine::Time::Scale();
    // The list is emptied before the loop, so an Ended handler may call Shoot without breaking the
    // iteration.
    for (Bullet& bullet : std::exchange(_runningBullets, {})) {
        // A new tracer stays at its origin for two updates and first moves on the third.
        if (bullet.framesToWait > 0) {
            --bullet.framesToWait;
        } else {
            bullet.position += bullet.speed * seconds;
            if (bullet.bulletInstance)
                bullet.bulletInstance->SetPosition(engine::Lerp(bullet.origin, bullet.target, bullet.position));
        }
        bullet.position < 1 ? _runningBullets.push_back(bullet) : Land(bullet);
    }
}

void FakeBullet::Land(const Bullet& bullet) {
    Ended();
    engine::Destroy(bullet.bulletInstance);
    // Flesh, Glass and None impacts end without an effect or a hole.
    if (bullet.hitType != HitType::Concrete) return;
    const engine::Quaternion facing = engine::LookRotation(bullet.normal);
    engine::Destroy(engine::Instantiate(_hitFX, bullet.target, facing), ImpactEffectSeconds);
    // The lift along the normal keeps the hole from coinciding with the surface. Unlike the
    // effect, it gets no time limit here.
    engine::Instantiate(_bulletHole, bullet.target + bullet.normal * BulletHoleLift, facing)
        ->SetParent(bullet.targetOject);
}
