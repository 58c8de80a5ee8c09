#pragma once

#include "bake/city/Scenery.h"

namespace bake::city {

/// Pavements lie at height 0, and roads this far below.
constexpr float RoadLevel = -0.12f;

/// The `land` with its quay walls, the `roads`' markings, the kerbed `slabs` and the `patches` painted on them.
void LayGround(const Recipe& city, Scenery& scenery);

}  // namespace bake::city
