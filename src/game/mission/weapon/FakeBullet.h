#pragma once

#include "engine/scene/Component.h"
#include "game/mission/weapon/HitInfo.h"

/// Flies tracers to where shots have already landed, and leaves the marks.
class FakeBullet : public engine::Component {
public:
    using HitType = ::HitType;

    static void Reflect(engine::Type<FakeBullet>& type);

    /// Raised each time a tracer arrives.
    engine::Event<> Ended;

    /// The bullet hole is attached to `hitObject`, if there is one.
    void Shoot(engine::Vector3 target, engine::Vector3 hitNormal, bool aiming, HitType hitType,
               engine::SceneObject* hitObject, engine::Ref<engine::SceneObject> customBullet = {});

    /// The latest tracer's flight length squared over its speed.
    float delay = 0;

protected:
    void OnFrame() override;

private:
    struct Bullet {
        engine::Ref<engine::SceneObject> bulletInstance;
        engine::Vector3 origin, target, normal;
        engine::Ref<engine::SceneObject> targetOject;
        HitType hitType;
        /// In flights a second.
        float speed;
        float position = 0;
        int framesToWait = 2;
    };

    void Land(const Bullet& bullet);

    engine::Ref<engine::SceneObject> _hipOrigin, _scopeOrigin;
    engine::Ref<engine::SceneObject> _bulletPrefab, _hitFX, _bulletHole;
    float _speed = 0;
    std::vector<Bullet> _runningBullets;
};
