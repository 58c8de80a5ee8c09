#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/internal/RayShapes.h"

namespace engine {

/// The triangles of a mesh collider with their search tree, shared by all colliders of that mesh.
class TriangleSet {
public:
    /// There must be at least one triangle.
    TriangleSet(std::span<const Vector3> positions, std::span<const uint32_t> indices);

    const Bounds& GetBounds() const { return _bounds; }
    /// Where a ray meets the front of a triangle, with the mesh at that scale around the origin.
    std::optional<RayShapes::Entry> Enter(glm::dvec3 origin, glm::dvec3 direction, glm::dvec3 scale,
                                          double maxDistance);

    std::unique_ptr<btCollisionShape> MakeExactShape(Vector3 scale);
    /// Moving bodies need a convex shape.
    std::unique_ptr<btCollisionShape> MakeHull(Vector3 scale) const;

private:
    friend class SolidGround;

    std::vector<Vector3> _positions;
    std::vector<int> _indices;
    Bounds _bounds;
    btTriangleIndexVertexArray _triangles;
    btBvhTriangleMeshShape _tree;
};

}  // namespace engine
