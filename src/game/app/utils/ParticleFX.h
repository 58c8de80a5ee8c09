#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class ParticleSystem;
}
namespace Framework {
class IPlexaObjectManager;
}

namespace Utils {

/// An authored particle effect that spawns no more often than it is allowed to.
class ParticleFX {
public:
    static void Reflect(engine::Type<ParticleFX>& type);

    engine::Ref<engine::SceneObject> Prefab() const;
    /// None when it is too early for another.
    engine::Ref<engine::SceneObject> showEffect(Framework::IPlexaObjectManager& manager, engine::Vector3 target);

private:
    engine::Ref<engine::ParticleSystem> _particleFX;
    engine::Vector3 _particleOffset{0};
    engine::Vector3 _particleRotation{0};
    float _repeatMinTime = 0;
    float _timeToDestroy = 0;

    float _time = 0;
};

}  // namespace Utils
