#pragma once

#include "bake/frame/Recipe.h"
#include "bake/mesh/Mesh.h"

namespace bake {

/// The white geometry of one shape of a prop, in its own space.
Mesh ReadSolid(const Recipe& shape);

std::vector<glm::vec2> ReadOutline(const Recipe& points);

}  // namespace bake
