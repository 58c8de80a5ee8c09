#pragma once

#include "bake/city/Scenery.h"

namespace bake::city {

/// The skyline texture holds this many windows each way.
constexpr int SkylineWindows = 16;

/// Fills the `outskirts` with plain buildings whose windows are a texture, out of reach of play.
void RaiseOutskirts(const Recipe& city, Scenery& scenery);

}  // namespace bake::city
