#pragma once

#include "bake/sound/Signal.h"

#include <cstdint>

namespace bake::sound {

/// Plays one voice of a sound recipe for `samples`: oscillator, filters, envelope, drive, in that order.
///
/// Its noise and contours start over every `period` samples, which is what lets a steady voice loop.
Signal PlayVoice(const Recipe& voice, size_t samples, size_t period, uint64_t seed);

}  // namespace bake::sound
