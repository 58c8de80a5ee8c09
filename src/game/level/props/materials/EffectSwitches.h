#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

/// Lets an action step calm the sea.
class SmallerWaveVariation : public engine::Component {
public:
    static void Reflect(engine::Type<SmallerWaveVariation>& type);

    void ReduceWave();
};

/// Lets an action step change how fast a particle system throws its particles.
class ChangeParticleSpeed : public engine::Component {
public:
    static void Reflect(engine::Type<ChangeParticleSpeed>& type);

    void ChangeSpeed(float newSpeed);

private:
    engine::Ref<engine::ParticleSystem> _particle;
};
