/*
 * Solves where a ray first meets a sphere, box or capsule, giving the distance along the ray and
 * the outward normal there. The sphere and the capsule share one quadratic, while the box narrows
 * an interval between its pairs of planes. Nothing is kept between calls.
 */
#include "engine/physics/internal/RayShapes.h"

#include <algorithm>
#include <cmath>

namespace engine::RayShapes {
namespace {

constexpr double ParallelLimit = 1e-18;

/// The nearer distance at which origin + distance * direction is `radius` long, if that lies ahead.
std::optional<double> NearerRoot(glm::dvec3 origin, glm::dvec3 direction, double radius) {
    // Not always 1: the capsule passes a direction flattened onto its cross-section, which is
    // almost zero when the ray runs along the axis.
    const double a = glm::dot(direction, direction);
    const double b = glm::dot(origin, direction);
    const double discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
    if (a < ParallelLimit || discriminant < 0 || radius <= 0) return std::nullopt;
    // From (0, 0, -5) along +z with radius 1, b is -5 and the discriminant 1, so the distance is
    // 4.
    const double distance = (-b - std::sqrt(discriminant)) / a;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

std::optional<Entry> EnterSphere(glm::dvec3 origin, glm::dvec3 direction, double radius) {
    const auto distance = NearerRoot(origin, direction, radius);
    if (!distance) return std::nullopt;
    return Entry{*distance, (origin + direction * *distance) / radius};
}

std::optional<Entry> EnterBox(glm::dvec3 origin, glm::dvec3 direction, glm::dvec3 extents) {
    Entry entry{-HUGE_VAL, {}};
    double exit = HUGE_VAL;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < ParallelLimit) {
            if (std::abs(origin[axis]) > extents[axis]) return std::nullopt;
            continue;
        }
        const double facing = direction[axis] > 0 ? -1.0 : 1.0;
        const double near = (facing * extents[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-facing * extents[axis] - origin[axis]) / direction[axis]);
        // The box is entered at the last of the near planes; on a tie, at an edge, the earlier
        // axis keeps the normal.
        if (near > entry.distance) {
            entry = {near, glm::dvec3(0)};
            entry.normal[axis] = facing;
        }
    }
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<Entry> EnterCapsule(glm::dvec3 origin, glm::dvec3 direction, double radius, double halfSpan) {
    const glm::dvec3 nearestOnAxis(0, std::clamp(origin.y, -halfSpan, halfSpan), 0);
    // Without this, a ray from the middle along the axis would meet a cap's sphere from within the
    // capsule: at 2 for radius 1 and half span 3.
    if (glm::distance(origin, nearestOnAxis) < radius) return std::nullopt;

    const glm::dvec3 across(1, 0, 1);
    if (const auto distance = NearerRoot(origin * across, direction * across, radius)) {
        const glm::dvec3 point = origin + direction * *distance;
        // Beyond the span the endless cylinder is not part of the capsule, so the caps decide.
        if (std::abs(point.y) <= halfSpan) return Entry{*distance, point * across / radius};
    }
    const glm::dvec3 cap(0, halfSpan, 0);
    const auto top = EnterSphere(origin - cap, direction, radius);
    const auto bottom = EnterSphere(origin + cap, direction, radius);
    return top && (!bottom || top->distance <= bottom->distance) ? top : bottom;
}

}  // namespace engine::RayShapes
