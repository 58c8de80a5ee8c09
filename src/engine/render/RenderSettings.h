#pragma once

#include <optional>

#include "engine/assets/Material.h"

namespace engine {

NAMED_ENUM(FogMode, Linear = 1, Exponential = 2, ExponentialSquared = 3);

struct Fog {
    bool enabled = false;
    FogMode mode = FogMode::Linear;
    float start = 100;
    float end = 1000;
    float density = 0.002f;
};

/// The sky, sun and haze of a scene. docs/content/models.md says how shaders use them.
struct Lighting {
    Ref<Material> sky;
    /// Towards the sun.
    Vector3 sunDirection{-0.4f, 0.75f, -0.5f};
    Color sunColor{0.55f, 0.52f, 0.46f};
    Color ambientSky{0.6f, 0.63f, 0.7f};
    Color ambientGround{0.4f, 0.38f, 0.37f};
    Color fogColor{0.7f, 0.76f, 0.84f};
    Fog fog;
    int lightVariant = 0;
    std::vector<Ref<Texture>> lightMaps;
    std::optional<Bounds> shadowArea;
};

/// The lighting in force. It is the default while no `Environment` is enabled.
namespace RenderSettings {

Lighting& Current();
/// The fog, to be changed. From then until the scene is left, environments leave it alone: a mission sets its fog
/// before its city has loaded.
Fog& OverrideFog();

/// For `Environment`.
void Adopt(const Lighting& lighting);

}  // namespace RenderSettings
}  // namespace engine
