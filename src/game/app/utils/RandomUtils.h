#pragma once

#include <cstddef>

namespace engine {
template <class T>
class Type;
}

namespace Utils {

/// Authored bounds for a random number.
struct Range {
    static void Reflect(engine::Type<Range>& type);

    float RandomValue() const;
    /// Both bounds are truncated, and the upper one is excluded.
    int RandomInt() const;
    bool IsZero() const { return Min == 0 && Max == 0; }

    float Min = 0;
    float Max = 0;
};

struct RangeInt {
    static void Reflect(engine::Type<RangeInt>& type);

    /// A whole number below Max.
    float RandomValue() const;
    bool IsZero() const { return Min == 0 && Max == 0; }

    int Min = 0;
    int Max = 0;
};

/// The mean of three draws, which favours the middle.
float NormalRandomRange(float min, float max);
/// A position in a list of that many elements; 0 for none.
std::size_t RandomIndex(std::size_t count);

}  // namespace Utils
