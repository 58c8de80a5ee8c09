#pragma once

#include "bake/city/light/Lighting.h"
#include "bake/model/Model.h"

namespace bake::city {

/// Buildings, furniture, ground, backdrop and the collider: all that play depends on.
Model BaseModel(const Scenery& scenery, const Lighting& lighting);

/// The clutter, which a low quality leaves out.
Model DetailModel(const Scenery& scenery, const Lighting& lighting);

/// A square for each lamp, which Shaders/Halo turns to the camera.
Model HaloModel(const Scenery& scenery);

}  // namespace bake::city
