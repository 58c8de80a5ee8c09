/*
 * Takes a camera's pose, projection and culling mask once, so that later culling and size queries
 * all answer for the same moment.
 */
#include "engine/render/View.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

View::View(Camera& source)
    : camera(source), _cullingMask(source.CullingMask()), _orthographic(source.IsOrthographic()) {
    const Matrix4 toWorld = source.CameraToWorld();
    const Matrix4 projection = source.Projection();
    right = toWorld[0];
    up = toWorld[1];
    forward = toWorld[2];
    position = toWorld[3];
    viewProjection = projection * source.WorldToCamera();
    _magnification = projection[1][1];

    const Matrix4 rows = glm::transpose(viewProjection);
    // Clip space keeps x, y and z between -w and w, so a point is inside while these six sums are
    // at least 0. They stay unnormalised, as only the sign is used.
    for (int axis = 0; axis < 3; ++axis) {
        _planes[static_cast<size_t>(axis) * 2] = rows[3] + rows[axis];
        _planes[static_cast<size_t>(axis) * 2 + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& worldBounds) const {
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        // The box's reach along the normal is added, so only a box wholly behind one plane is
        // rejected.
        return Dot(normal, worldBounds.center) + plane.w + Dot(glm::abs(normal), worldBounds.extents) >= 0;
    });
}

float View::SizeOnScreen(const Bounds& worldBounds) const {
    return 2 * Length(worldBounds.extents) / HeightAt(worldBounds.center);
}

float View::HeightAt(Vector3 point) const {
    // The floor on the distance keeps the height above zero at the eye, because SizeOnScreen
    // divides by it.
    return 2 * (_orthographic ? 1 : std::max(Distance(point, position), 1e-3f)) / _magnification;
}

}  // namespace engine
