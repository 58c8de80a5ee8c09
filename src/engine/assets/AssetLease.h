#pragma once

#include "engine/scene/Asset.h"

namespace engine {

/// Destroys an asset made in code at the end of the frame in which its owner goes.
void DestroyWith(Asset& asset, const Entity& owner);

}  // namespace engine
