#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

/// Keeps the particle systems that are below it when it wakes running at real speed, also while the game is paused.
class USetParticleSysIgnoreTimeScale : public engine::Component {
protected:
    void OnWake() override;
    void OnFrame() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> particleChildren;
};
