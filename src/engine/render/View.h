#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

class Camera;

/// What a camera sees at the moment it draws.
class View {
public:
    explicit View(Camera& source);

    bool SeesLayer(int layer) const { return (_cullingMask >> layer & 1) != 0; }
    bool Sees(const Bounds& worldBounds) const;
    /// The diameter of a sphere around the bounds, over the viewport's height.
    float SizeOnScreen(const Bounds& worldBounds) const;
    /// How many world units the viewport's height spans at the point.
    float HeightAt(Vector3 point) const;
    /// How far ahead of the camera the point lies.
    float DepthOf(Vector3 point) const { return Dot(point - position, forward); }

    Camera& camera;
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    Matrix4 viewProjection;

private:
    unsigned _cullingMask;
    bool _orthographic;
    float _magnification;
    std::array<Vector4, 6> _planes;
};

}  // namespace engine
