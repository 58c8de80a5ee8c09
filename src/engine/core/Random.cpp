/*
 * Derives every random value from one replaceable function that yields 0 to 1. Each shape uses a
 * fixed number of draws in a fixed order, so the same source replays the same results.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

std::function<double()> SeededSource(std::uint32_t seed) {
    // The standard fixes the generator's output but not that of its distributions, and a seed must replay anywhere.
    return [generator = std::mt19937(seed)]() mutable { return static_cast<double>(generator()) / UINT32_MAX; };
}

std::function<double()>& RandomSource() {
    static std::function<double()> source = SeededSource(std::random_device()());
    return source;
}

glm::vec2 RandomHeading() {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    SetSource(SeededSource(seed));
}

void Random::SetSource(std::function<double()> source) {
    RandomSource() = std::move(source);
}

std::function<double()> Random::Source() {
    return RandomSource();
}

float Random::Value() {
    return static_cast<float>(RandomSource()());
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    // Widened first, since the distance between two ints can overflow an int.
    const std::int64_t count = std::abs(std::int64_t{max} - min);
    // A draw of exactly 1 would land on `max`, so it is held to the last step: in Range(0, 3), 0.5
    // gives 1 and 1 gives 2. With the bounds reversed it counts down, so Range(5, 2) gives 5, 4 or
    // 3.
    const auto steps = std::min(static_cast<std::int64_t>(RandomSource()() * static_cast<double>(count)), count - 1);
    return static_cast<int>(min < max ? min + steps : min - steps);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

glm::vec2 Random::InsideUnitCircle() {
    // Drawn in its own statement, because the order of two draws within one expression is not
    // fixed.
    const glm::vec2 heading = RandomHeading();
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return heading * std::sqrt(Value());
}

glm::vec3 Random::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so an even height gives an even spread.
    const float z = Range(-1.0f, 1.0f);
    return {RandomHeading() * std::sqrt(1 - z * z), z};
}

glm::vec3 Random::InsideUnitSphere() {
    const glm::vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root.
    return direction * std::cbrt(Value());
}

}  // namespace engine
