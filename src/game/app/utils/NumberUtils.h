#pragma once

#include <optional>

namespace engine {
class Json;
}

namespace Utils {

bool AproximatelyEquals(float a, float b, float tolerance);
/// The straight line that takes `inA` to `outA` and `inB` to `outB`, also outside that interval.
float LinearTranfer(float value, float inA, float inB, float outA, float outB);
/// An absent value does not take part.
std::optional<float> NullableMin(std::optional<float> a, std::optional<float> b);
std::optional<float> NullableMax(std::optional<float> a, std::optional<float> b);
/// Accepts only a whole number that fits 32 bits; anything else leaves -1.
bool TryParse(const engine::Json& value, int& toInt);
/// Stops at the limits of int where the plain sum would overflow.
int AddWithoutOverflow(int a, int b);

}  // namespace Utils
