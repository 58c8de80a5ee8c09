#include "game/tools/display/USetParticleSysIgnoreTimeScale.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(USetParticleSysIgnoreTimeScale);

void USetParticleSysIgnoreTimeScale::OnWake() {
    particleChildren = Object().GetComponentsInChildren<engine::ParticleSystem>();
}

void USetParticleSysIgnoreTimeScale::OnFrame() {
    // The list holds the nested systems too, so none is advanced through its parent as well.
    for (const auto& particles : particleChildren) {
        if (particles) particles->Simulate(engine::Time::UnscaledDelta(), false, false);
    }
}
