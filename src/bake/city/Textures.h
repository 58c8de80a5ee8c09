#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace bake::city {

/// A point of the skyline's texture: red marks glass, green the windows lit at dusk, and blue those lit at night.
glm::vec4 SkylineTexel(glm::vec2 uv);

/// Smooth noise from -0.5 to 0.5, with that many cells in each unit of `uv`, after which it repeats.
float Mottle(glm::vec2 uv, float cells);

}  // namespace bake::city
