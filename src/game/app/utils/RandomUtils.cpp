/*
 * Draws random numbers from two separate sources. The ranges and RandomIndex use the engine's
 * shared generator, so their results depend on its seed and on earlier draws. ClockSeededRandom
 * instead carries its own state from call to call.
 */
#include "game/app/utils/RandomUtils.h"

#include <random>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"

namespace Utils {

void Range::Reflect(engine::Type<Range>& type) {
    type.Field("Min", &Range::Min).Field("Max", &Range::Max);
}

float Range::RandomValue() const {
    return engine::Random::Range(Min, Max);
}

int Range::RandomInt() const {
    // Bounds of 1.9 and 4.2 become 1 and 4, so the result is 1, 2 or 3.
    return engine::Random::Range(engine::TruncateToInt(Min), engine::TruncateToInt(Max));
}

void RangeInt::Reflect(engine::Type<RangeInt>& type) {
    type.Field("Min", &RangeInt::Min).Field("Max", &RangeInt::Max);
}

float RangeInt::RandomValue() const {
    return static_cast<float>(engine::Random::Range(Min, Max));
}

float NormalRandomRange(float min, float max) {
    const Range range{min, max};
    return (range.RandomValue() + range.RandomValue() + range.RandomValue()) / 3;
}

std::size_t RandomIndex(std::size_t count) {
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
}

ClockSeededRandom::ClockSeededRandom() : _state(static_cast<std::uint64_t>(engine::DateTime::UtcNow().Ticks())) {}

std::size_t ClockSeededRandom::Index(std::size_t count) {
    // Without this, `count - 1` would wrap round to the largest size.
    if (count == 0) return 0;
    std::mt19937_64 generator(_state);
    const std::size_t index = std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
    // Drawn after the index, this seeds the next call's generator; without it, each call with the
    // same count would give the same index.
    _state = generator();
    return index;
}

}  // namespace Utils
