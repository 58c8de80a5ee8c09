#pragma once

#include "engine/physics/ContactListener.h"
#include "game/delivery/audio/AudioClipInfo.h"

/// Drives itself forward, and explodes on whatever enters its trigger. At the end of its life it just goes.
class Rocket : public engine::Component, public engine::ContactListener {
public:
    static void Reflect(engine::Type<Rocket>& type);

    void OnTriggerEnter(engine::Ref<engine::Collider>) override;

protected:
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::SceneObject> _explostion;
    float _acceleration = 0;
    float _maxSpeed = 0;
    float _lifetime = 0;
    Framework::AudioClipInfo _explosionSound;
    float _lifeSpent = 0;
    bool _exploded = false;
};
