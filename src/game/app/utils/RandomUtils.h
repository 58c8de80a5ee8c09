#pragma once

#include <cstddef>
#include <cstdint>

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

/// A random source of its own, seeded from the device's clock when it is made. It leaves the shared source and its
/// seed alone.
class ClockSeededRandom {
public:
    ClockSeededRandom();
    /// As RandomIndex.
    std::size_t Index(std::size_t count);

private:
    std::uint64_t _state;
};

}  // namespace Utils
