#pragma once

#include "bake/sound/Signal.h"

#include <string>

namespace bake::sound {

/// No sample of a finished sound is louder than this: one decibel below full scale.
constexpr float Ceiling = 0.89f;

/// The channels of a finished sound: its voices mixed, placed in their space and brought to the recipe's loudness.
/// A one-shot starts and ends in silence; in a loop, whatever rings past the end is heard at the start.
std::vector<Signal> MixDown(const Recipe& recipe);

/// The level, in decibels below full scale, of the loudest fifth of a second. Deep bass counts for less, as it does
/// for the ear.
float Loudness(const Signal& signal);

/// A 16-bit WAV file.
std::string ToWav(const std::vector<Signal>& channels);

}  // namespace bake::sound
