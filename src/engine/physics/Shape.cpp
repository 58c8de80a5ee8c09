/*
 * Computes a shape's world bounds and where a ray enters it. The ray is brought into the shape's
 * own axes with the centre at zero, so the test for each form needs only the size.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/internal/RayShapes.h"
#include "engine/physics/internal/TriangleSet.h"

namespace engine {

Bounds Shape::GetBounds() const {
    switch (form) {
        case Form::Sphere: return {center, Vector3(size.x)};
        // The core's reach along each world axis plus the radius: upright, with half length 0.5
        // and radius 0.5, the half extents are 0.5, 1 and 0.5.
        case Form::Capsule: return {center, glm::abs(rotation * Up) * size.y + size.x};
        case Form::Box: return Bounds{{}, Vector3(1)}.Transformed(ComposeMatrix(center, rotation, size));
        // A mesh shape must carry its triangles.
        default: return triangles->GetBounds().Transformed(ComposeMatrix(center, rotation, size));
    }
}

std::optional<Shape::Entry> Shape::Intersect(const Ray& ray, float maxDistance) const {
    const glm::dquat toWorld = glm::normalize(glm::dquat(rotation));
    // Subtracting in double precision keeps small offsets exact far from the world's origin. The
    // conjugate undoes the rotation only because the quaternion is normalized.
    const glm::dvec3 origin = glm::conjugate(toWorld) * (glm::dvec3(ray.origin) - glm::dvec3(center));
    // With a unit direction, distances come out in world units however long the ray's own
    // direction is.
    const glm::dvec3 direction = glm::conjugate(toWorld) * glm::normalize(glm::dvec3(ray.direction));
    const std::optional<RayShapes::Entry> entry = [&] {
        switch (form) {
            case Form::Sphere: return RayShapes::EnterSphere(origin, direction, size.x);
            case Form::Capsule: return RayShapes::EnterCapsule(origin, direction, size.x, size.y);
            case Form::Box: return RayShapes::EnterBox(origin, direction, size);
            default: return triangles->Enter(origin, direction, size, maxDistance);
        }
    }();
    // The simple forms are tested without the limit, so it is applied here.
    if (!entry || entry->distance > maxDistance) return std::nullopt;
    return Entry{static_cast<float>(entry->distance), toWorld * entry->normal};
}

}  // namespace engine
