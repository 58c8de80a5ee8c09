/*
 * Spawns a configured effect at a target through the object manager it is handed, and books its
 * removal in the same call. The time of the last spawn is the only state that changes between
 * calls.
 */
#include "game/app/utils/ParticleFX.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "game/delivery/pools/ObjectManagers.h"

namespace Utils {

void ParticleFX::Reflect(engine::Type<ParticleFX>& type) {
    type.Field("_particleFX", &ParticleFX::_particleFX)
        .Field("_particleOffset", &ParticleFX::_particleOffset)
        .Field("_particleRotation", &ParticleFX::_particleRotation)
        .Field("_repeatMinTime", &ParticleFX::_repeatMinTime)
        .Field("_timeToDestroy", &ParticleFX::_timeToDestroy);
}

engine::Ref<engine::SceneObject> ParticleFX::Prefab() const {
    return &_particleFX->Object();
}

engine::Ref<engine::SceneObject> ParticleFX::showEffect(Framework::IPlexaObjectManager& manager,
                                                        engine::Vector3 target) {
    const float now = engine::Time::SinceSceneLoad();
    // A refused call leaves `_time` alone, so asking often does not lengthen the wait. With a
    // minimum of 2 and a spawn at 10, a call at 11.5 gets nothing and one at 12 spawns. As `_time`
    // starts at 0, the first spawn waits too.
    if (now < _time + _repeatMinTime) return nullptr;
    const auto effect = manager.Instantiate(Prefab(), target + _particleOffset, engine::FromEuler(_particleRotation));
    manager.Destroy(effect, _timeToDestroy);
    _time = now;
    return effect;
}

}  // namespace Utils
