/*
 * Offers two methods by name: one sets the wave height on the sea's material, the other the start
 * speed of a particle system chosen in the data.
 */
#include "game/level/props/materials/EffectSwitches.h"

#include "engine/assets/Material.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(SmallerWaveVariation);
REGISTER_TYPE(ChangeParticleSpeed);

void SmallerWaveVariation::Reflect(engine::Type<SmallerWaveVariation>& type) {
    type.Method("ReduceWave", &SmallerWaveVariation::ReduceWave);
}

void SmallerWaveVariation::ReduceWave() {
    constexpr float CalmWaveHeight = 1.5f;
    // A level without an object of this name is left as it is; one that has it needs a renderer on
    // it.
    if (const auto sea = engine::SceneObject::Find("SeaHigh")) {
        sea->GetComponent<engine::Renderer>()->OwnMaterial()->SetFloat("_WaveHeight", CalmWaveHeight);
    }
}

void ChangeParticleSpeed::Reflect(engine::Type<ChangeParticleSpeed>& type) {
    type.Field("_particle", &ChangeParticleSpeed::_particle).Method("ChangeSpeed", &ChangeParticleSpeed::ChangeSpeed);
}

void ChangeParticleSpeed::ChangeSpeed(float newSpeed) {
    _particle->SetStartSpeed(newSpeed);
}
