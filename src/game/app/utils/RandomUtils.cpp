#include "game/app/utils/RandomUtils.h"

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

}  // namespace Utils
