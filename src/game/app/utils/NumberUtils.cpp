/*
 * Small number helpers without state: comparing, mapping, parsing and adding.
 */
#include "game/app/utils/NumberUtils.h"

#include <algorithm>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Utils {

bool AproximatelyEquals(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

// Weights each output by the distance from the opposite input, so `inA` and `inB` must differ.
// With inputs 0 and 10 and outputs 100 and 200, 5 gives (-500 - 1000) / -10 = 150.
float LinearTranfer(float value, float inA, float inB, float outA, float outB) {
    return ((value - inB) * outA + (inA - value) * outB) / (inA - inB);
}

std::optional<float> NullableMin(std::optional<float> a, std::optional<float> b) {
    if (a && b) return std::min(*a, *b);
    return a ? a : b;
}

std::optional<float> NullableMax(std::optional<float> a, std::optional<float> b) {
    if (a && b) return std::max(*a, *b);
    return a ? a : b;
}

bool TryParse(const engine::Json& value, int& toInt) {
    // The type is tested first, so only an integer is read as 64 bits.
    const bool fits = value.IsInteger() && std::in_range<int>(value.AsInt64());
    toInt = fits ? value.AsInt() : -1;
    return fits;
}

int AddWithoutOverflow(int a, int b) {
    // A double holds the sum of two ints exactly, so nothing is lost before the conversion limits
    // it.
    return engine::TruncateToInt(static_cast<double>(a) + b);
}

}  // namespace Utils
