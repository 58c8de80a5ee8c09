/*
 * Draws random numbers from a four-word xorshift state, so that equal seeds and equal calls give
 * equal results, and offers the engine's source behind the same interface.
 */
#include "game/delivery/RandomGenerator.h"

#include <bit>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

namespace Framework {

void RandomGenerator::XorShift::SetSeed(uint32_t seed) {
    constexpr uint32_t Multiplier = 1812433253;
    x = seed;
    // Products wrap at 32 bits. The added 1 keeps the state from being all zero, which would yield
    // zeros forever: seed 0 gives x = 0 but y = 1.
    y = Multiplier * x + 1;
    z = Multiplier * y + 1;
    w = Multiplier * z + 1;
}

uint32_t RandomGenerator::XorShift::Get() {
    const uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

float RandomGenerator::XorShift::GetSignedFloat() {
    const float value = GetFloat();
    return value + value - 1;
}

float RandomGenerator::XorShift::GetFloatFromInt(uint32_t value) {
    constexpr uint32_t Low23Bits = 0x7FFFFF;
    // 1 / 8388607 and not 2^-23, so that 1 can be reached.
    constexpr float Step = std::bit_cast<float>(0x34000001);
    // Bits above the low 23 are ignored: 0x7FFFFF gives 1, while 0x800000 gives 0.
    return static_cast<float>(value & Low23Bits) * Step;
}

int RandomGenerator::PlexaRandom::Range(int min, int max) {
    return min == max ? min : engine::Random::Range(min, max);
}

float RandomGenerator::PlexaRandom::Range(float min, float max) {
    return engine::Random::Range(min, max);
}

float RandomGenerator::PlexaRandom::Value() {
    return engine::Random::Value();
}

IRandom& RandomGenerator::Plexa() {
    static PlexaRandom shared;
    return shared;
}

RandomGenerator::RandomGenerator(int seed)
    : _rand(static_cast<uint32_t>(seed != 0 ? seed : engine::DateTime::Now().Ticks())) {}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    const uint32_t from = min;
    const uint32_t to = max;
    // Unsigned arithmetic lets the span exceed the int range without overflow. Reversed bounds
    // count downwards: Range(5, 2) gives 5, 4 or 3, never 2.
    return static_cast<int>(min < max ? from + _rand.Get() % (to - from) : from - _rand.Get() % (from - to));
}

float RandomGenerator::Range(float min, float max) {
    const float t = _rand.GetFloat();
    // The draw weights `min`, so 0 yields `max` and 1 yields `min`; swapping them would change
    // seeded results.
    return t * min + (1 - t) * max;
}

}  // namespace Framework
