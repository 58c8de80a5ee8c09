#pragma once

#include "bake/frame/Recipe.h"

#include <array>

namespace bake::city {

/// One of the four lights that a city is seen in.
struct Daylight {
    explicit Daylight(const Recipe& light);

    /// What a surface with nothing around it receives, besides the sun.
    glm::vec3 Ambient(glm::vec3 normal) const;

    /// Towards the sun.
    glm::vec3 sunDirection;
    glm::vec3 sunColor;
    glm::vec3 ambientSky;
    glm::vec3 ambientGround;
    /// From 0, when no window or lamp is lit, to 1.
    float darkness;
    /// How strongly lamps light their surroundings.
    float lampStrength;
};

constexpr size_t LightCount = 4;
using Daylights = std::array<Daylight, LightCount>;
/// A colour for each of the lights.
using Lit = std::array<glm::vec3, LightCount>;

Daylights ReadDaylights(const Recipe& list);

}  // namespace bake::city
