#pragma once

#include "bake/mesh/Mesh.h"

#include <string_view>

namespace bake {

/// A line of capitals and digits as flat strokes, centred on the origin and read from +z.
/// Throws `std::invalid_argument` for any other character.
Mesh Lettering(std::string_view text, float height);

}  // namespace bake
