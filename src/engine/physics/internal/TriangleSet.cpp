#include "engine/physics/internal/TriangleSet.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/internal/BulletMath.h"

namespace engine {
namespace {

struct NearestTriangle : btTriangleRaycastCallback {
    NearestTriangle(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vector3> normal;
};

}  // namespace

TriangleSet::TriangleSet(std::span<const Vector3> positions, std::span<const uint32_t> indices)
    : _positions(positions.begin(), positions.end()),
      _indices(indices.begin(), indices.end()),
      _bounds{positions.front(), {}},
      _triangles(static_cast<int>(_indices.size() / 3), _indices.data(), 3 * sizeof(int),
                 static_cast<int>(_positions.size()), &_positions.front().x, sizeof(Vector3)),
      _tree(&_triangles, true) {
    for (const Vector3& position : _positions) _bounds.Encapsulate(position);
}

std::optional<RayShapes::Entry> TriangleSet::Enter(glm::dvec3 origin, glm::dvec3 direction, glm::dvec3 scale,
                                                   double maxDistance) {
    // Only the stretch near the mesh is cast, which keeps single precision exact enough for a long ray.
    const double middle = glm::dot(glm::dvec3(_bounds.center) * scale - origin, direction);
    const double reach = glm::length(glm::dvec3(_bounds.extents) * scale) + 1;
    const double near = std::max(middle - reach, 0.0);
    const double far = std::min(middle + reach, maxDistance);
    if (near >= far || scale.x * scale.y * scale.z == 0) return std::nullopt;

    const btVector3 from = ToBullet((origin + direction * near) / scale);
    const btVector3 to = ToBullet((origin + direction * far) / scale);
    NearestTriangle nearest(from, to);
    _tree.performRaycast(&nearest, from, to);
    if (!nearest.normal) return std::nullopt;
    return RayShapes::Entry{near + (far - near) * nearest.m_hitFraction,
                            glm::normalize(glm::dvec3(*nearest.normal) / scale)};
}

std::unique_ptr<btCollisionShape> TriangleSet::MakeExactShape(Vector3 scale) {
    return std::make_unique<btScaledBvhTriangleMeshShape>(&_tree, ToBullet(scale));
}

std::unique_ptr<btCollisionShape> TriangleSet::MakeHull(Vector3 scale) const {
    auto hull = std::make_unique<btConvexHullShape>(&_positions.front().x, static_cast<int>(_positions.size()),
                                                    static_cast<int>(sizeof(Vector3)));
    hull->optimizeConvexHull();
    hull->setLocalScaling(ToBullet(scale));
    // The library's margin would keep it that far above a box or a capsule, such as a dead body's limb, on which it
    // rests; the other shape's margin is enough for the library to tell them apart.
    hull->setMargin(0);
    return hull;
}

}  // namespace engine
