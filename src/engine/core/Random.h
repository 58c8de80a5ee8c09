#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// The shared random source. It differs on every run until it is seeded.
class Random {
public:
    static void Seed(std::uint32_t seed);
    /// Takes every draw from `source`, which answers from 0 (the lowest outcome) to 1 (the highest), until the next
    /// Seed.
    static void SetSource(std::function<double()> source);
    /// A copy of the source that draws come from now, seeded generator included: SetSource with it goes on from here.
    static std::function<double()> Source();

    /// 0 to 1, both included.
    static float Value();
    /// Excludes `max`, unless it equals `min`.
    static int Range(int min, int max);
    /// Includes `max`.
    static float Range(float min, float max);

    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
    static glm::vec3 OnUnitSphere();
};

}  // namespace engine
