#include "engine/physics/internal/SolidGround.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/TriangleSet.h"

namespace engine {
namespace {

/// Below this a face is too thin a sheet to be made a solid piece.
constexpr float ThinnestPiece = 0.005f;
/// Where a ray from a face starts below it, so as not to meet the face itself.
constexpr float Clearance = 0.001f;

/// The nearest face, whichever way it looks.
struct NearestFace : btTriangleRaycastCallback {
    NearestFace(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, 0) {}

    btScalar reportHit(const btVector3&, btScalar fraction, int, int) override {
        nearest = std::min(nearest, fraction);
        return fraction;
    }

    btScalar nearest = 1;
};

}  // namespace

SolidGround::SolidGround(TriangleSet& triangles, Vector3 scale, Vector3 down)
    : _whole(triangles.MakeExactShape(scale)) {
    const std::vector<Vector3>& positions = triangles._positions;
    const std::vector<int>& indices = triangles._indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array<Vector3, 3> corners = {positions[indices[i]] * scale, positions[indices[i + 1]] * scale,
                                                positions[indices[i + 2]] * scale};
        const Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        const float depth = glm::dot(normal, -down) >= LooksUp * Length(normal) && Length(normal) > 0
                                ? SolidBelow(triangles, corners, scale, down)
                                : 0;
        if (depth >= ThinnestPiece) {
            AddPiece(corners, down, depth);
        } else {
            _leftOverIndices.insert(_leftOverIndices.end(), {indices[i], indices[i + 1], indices[i + 2]});
        }
    }
    if (_leftOverIndices.empty()) return;
    _leftOver = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(_leftOverIndices.size() / 3), _leftOverIndices.data(), 3 * sizeof(int),
        static_cast<int>(positions.size()), const_cast<float*>(&positions.front().x), sizeof(Vector3));
    _leftOverTree = std::make_unique<btBvhTriangleMeshShape>(_leftOver.get(), true);
    _leftOverShape = std::make_unique<btScaledBvhTriangleMeshShape>(_leftOverTree.get(), ToBullet(scale));
}

bool SolidGround::Meet(const btCollisionObject& object, const btCollisionObject& other) {
    const auto angular = [](const btCollisionObject& body) {
        return body.getCollisionShape()->isPolyhedral() || body.getCollisionShape()->isCompound();
    };
    const auto fits = [&](const btCollisionObject& ground, const btCollisionObject& body) {
        return Of(ground) == MetBy::All || (Of(ground) == MetBy::Angular) == angular(body);
    };
    return fits(object, other) && fits(other, object);
}

std::vector<std::pair<btCollisionShape*, SolidGround::MetBy>> SolidGround::Shapes() const {
    std::vector<std::pair<btCollisionShape*, MetBy>> shapes;
    shapes.reserve(_pieces.size() + 2);
    for (const auto& piece : _pieces) shapes.emplace_back(piece.get(), MetBy::Angular);
    if (_leftOverShape) shapes.emplace_back(_leftOverShape.get(), MetBy::Angular);
    shapes.emplace_back(_whole.get(), MetBy::Round);
    return shapes;
}

float SolidGround::SolidBelow(TriangleSet& triangles, const std::array<Vector3, 3>& corners, Vector3 scale,
                              Vector3 down) const {
    // Looked for from within the face, since the faces that share its edges may fold away under them.
    constexpr float Within = 0.2f;
    const Vector3 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
    float depth = Depth;
    for (const Vector3& start : {corners[0], corners[1], corners[2], middle}) {
        const Vector3 from = Lerp(start, middle, Within);
        const btVector3 meshFrom = ToBullet((from + down * Clearance) / scale);
        const btVector3 meshTo = ToBullet((from + down * depth) / scale);
        NearestFace below(meshFrom, meshTo);
        triangles._tree.performRaycast(&below, meshFrom, meshTo);
        depth = Clearance + below.nearest * (depth - Clearance);
    }
    return depth;
}

void SolidGround::AddPiece(const std::array<Vector3, 3>& corners, Vector3 down, float depth) {
    auto piece = std::make_unique<btConvexHullShape>();
    for (const Vector3& corner : corners) piece->addPoint(ToBullet(corner), false);
    for (const Vector3& corner : corners) piece->addPoint(ToBullet(corner + down * depth), false);
    piece->recalcLocalAabb();
    // Its faces are where they are: a margin would hold what rests on it that far above them.
    piece->setMargin(0);
    piece->initializePolyhedralFeatures();
    _pieces.push_back(std::move(piece));
}

}  // namespace engine
