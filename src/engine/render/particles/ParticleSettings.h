#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// How a particle system emits and moves its particles; docs/content/effects.md explains each field.
struct ParticleSettings {
    /// The lowest and the highest value of a random choice.
    using Span = Vector2;

    NESTED_ENUM(Facing, Camera, Velocity, Emitter);

    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false;
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;

    float radius = 0;
    Vector3 box;
    /// Half the opening of the cone around the forward axis; 180 is every direction.
    float angle = 0;

    Span lifetime{1};
    Span speed;
    Span size{1};
    Span roll{0, 360};
    Span spin;
    Color color = Color::White();
    std::optional<Color> otherColor;

    float gravity = 0;
    float drag = 0;
    Vector3 drift;
    bool worldSpace = true;
    bool aroundCamera = false;
    Curve sizeOverLife;
    Curve alphaOverLife;
    std::optional<Color> endColor;

    Facing facing = Facing::Camera;
    float stretch = 1;
    float minScreenSize = 0;
    float nearer = 0;
    std::array<int, 2> sheet{1, 1};
    std::optional<std::array<int, 2>> frames;
};

}  // namespace engine
