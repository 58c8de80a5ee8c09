#pragma once

#include "bake/city/Scenery.h"

namespace bake::city {

/// Stands the city's `placements`: props alone, in rows, or strewn over a rectangle.
void PlaceFurniture(const Recipe& city, Scenery& scenery);

}  // namespace bake::city
