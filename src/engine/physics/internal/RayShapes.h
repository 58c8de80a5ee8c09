#pragma once

#include <glm/glm.hpp>

#include <optional>

/// Where a ray enters a shape that is centred on the origin. Solved exactly and in double precision, because the
/// physics library's iterative tests are a centimetre out at sniping range. A ray that starts inside enters nothing.
namespace engine::RayShapes {

struct Entry {
    double distance;
    glm::dvec3 normal;
};

/// `direction` has unit length.
std::optional<Entry> EnterSphere(glm::dvec3 origin, glm::dvec3 direction, double radius);
std::optional<Entry> EnterBox(glm::dvec3 origin, glm::dvec3 direction, glm::dvec3 extents);
/// The capsule stands along y; `halfSpan` is how far the centres of its caps are from its middle.
std::optional<Entry> EnterCapsule(glm::dvec3 origin, glm::dvec3 direction, double radius, double halfSpan);

}  // namespace engine::RayShapes
