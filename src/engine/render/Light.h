#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {

/// A directional light along its object's forward axis, for what moves; scenery has its light baked.
class Light : public Component {
public:
    struct Beam {
        Vector3 towardsLight = Up;
        Color color = Color::Black();
    };
    using Beams = std::array<Beam, 32>;

    static void Reflect(Type<Light>& type);

    /// For each layer, the light that was enabled first among those that shine on it.
    static Beams BeamsByLayer();

    void OnEnable() override;
    void OnDisable() override;

    Color color = Color::White();
    float intensity = 1;
    uint32_t cullingMask = ~0u;
};

}  // namespace engine
