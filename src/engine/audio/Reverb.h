#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// The kind of place that a sound echoes in.
NAMED_ENUM(Reverb, Off, City, Alley, Room, Hangar, Mountains);

}  // namespace engine
