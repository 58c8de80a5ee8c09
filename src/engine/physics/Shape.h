#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class TriangleSet;

/// A collider's form, as it stands in the world.
struct Shape {
    enum class Form { Box, Sphere, Capsule, Mesh };

    struct Entry {
        float distance;
        Vector3 normal;
    };

    Bounds GetBounds() const;
    /// Where the ray enters it, if it does within that distance.
    std::optional<Entry> Intersect(const Ray& ray, float maxDistance) const;

    Form form = Form::Sphere;
    Vector3 center;
    Quaternion rotation;
    /// A box's half size. The radius is x, and a capsule's half length between the centres of its caps is y.
    /// For a mesh, its scale.
    Vector3 size;
    std::shared_ptr<TriangleSet> triangles;
};

}  // namespace engine
