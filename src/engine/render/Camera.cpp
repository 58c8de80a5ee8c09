/*
 * Keeps the world's enabled cameras in one list and turns a camera's settings into pixel
 * rectangles, matrices, points and rays. Conversions between world and screen pass through
 * viewport points, and HalfExtentAt sizes the view for these and for the projection alike, so
 * picking and drawing agree. Nothing derived is stored: a new viewport, target or field of view
 * shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Kept in the order of enabling, which decides which tagged camera Main finds first.
struct EnabledCameras : System {
    std::vector<Ref<Camera>> all;
};

// The clamp keeps the tangent positive and finite, so Zoom can divide by it.
float HalfTangent(float fieldOfView) {
    return std::tan(Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * DegreesToRadians);
}

}  // namespace

// For 90 degrees and an aspect of 16/9, the tangent of 45 is 1, times 1.78, whose arctangent is
// 60.6, giving about 121 degrees.
float WidenedFieldOfView(float degrees, float wider, float narrower) {
    return 2 * std::atan(std::tan(degrees * DegreesToRadians / 2) * wider / narrower) * RadiansToDegrees;
}

REGISTER_TYPE(Camera);

void Camera::Reflect(Type<Camera>& type) {
    type.Field("depth", &Camera::_depth).Field("clearMode", &Camera::_clearMode);
    type.Field("backgroundColor", &Camera::_backgroundColor).Field("cullingMask", &Camera::_cullingMask);
    type.Field("viewport", &Camera::_viewport).Field("targetTexture", &Camera::_targetTexture);
    type.Field("fieldOfView", &Camera::_fieldOfView).Field("orthographic", &Camera::_orthographic);
    type.Field("orthographicSize", &Camera::_orthographicSize).Field("nearClip", &Camera::_nearClip);
    type.Field("farClip", &Camera::_farClip).Field("nearFollowsZoom", &Camera::_nearFollowsZoom);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : SystemOf<EnabledCameras>().all) {
        if (camera->Object().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::AllByDepth() {
    std::vector<Ref<Camera>> cameras = SystemOf<EnabledCameras>().all;
    // Stable, so cameras of equal depth stay in the order they were enabled. It sorts a copy,
    // leaving the shared list as Main needs it.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->_depth; });
    return cameras;
}

void Camera::OnEnable() {
    SystemOf<EnabledCameras>().all.emplace_back(this);
}

void Camera::OnDisable() {
    // Entries that have become null go too.
    std::erase_if(SystemOf<EnabledCameras>().all, [this](Camera* camera) { return !camera || camera == this; });
}

float Camera::NearClip() const {
    // A zoom below 1 leaves the plane alone. At 0.3 and a field of view of 20 degrees, the zoom is
    // about 3.27 and the plane moves to 0.98.
    return _nearFollowsZoom ? _nearClip * std::max(Zoom(), 1.0f) : _nearClip;
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _nearClip = nearClip;
    _farClip = farClip;
}

float Camera::Zoom() const {
    return _orthographic ? 1 : HalfTangent(60) / HalfTangent(_fieldOfView);
}

Rect Camera::PixelRect() const {
    const Vector2 surface =
        _targetTexture ? Vector2(_targetTexture->Width(), _targetTexture->Height()) : Screen::Size();
    // Corners are rounded, not sizes, so viewports that share an edge share its pixel: a split at
    // 0.3 of 1001 pixels falls on 300 for both.
    const auto toPixels = [&](Vector2 share) { return glm::round(glm::clamp(share, 0.0f, 1.0f) * surface); };
    return Rect::FromCorners(toPixels(_viewport.Min()), toPixels(_viewport.Max()));
}

float Camera::Aspect() const {
    // An empty viewport counts as one pixel, which avoids a division by zero.
    const Vector2 size = glm::max(PixelRect().Size(), 1.0f);
    return size.x / size.y;
}

Matrix4 Camera::CameraToWorld() const {
    return ComposeMatrix(Object().Position(), Object().Rotation(), Vector3(1));
}

Matrix4 Camera::WorldToCamera() const {
    return glm::translate(glm::mat4_cast(Inverse(Object().Rotation())), -Object().Position());
}

Matrix4 Camera::Projection() const {
    const Vector2 half = HalfExtentAt(NearClip());
    // The perspective matrix is a square 90 degree view, then scaled by one over the tangent on
    // each axis. The near distance cancels out but must not be zero.
    return _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip(), _farClip)
                         : glm::scale(Matrix4(1), Vector3(NearClip() / half, 1)) *
                               glm::perspectiveLH_NO(Pi / 2, 1.0f, NearClip(), _farClip);
}

Vector2 Camera::HalfExtentAt(float depth) const {
    return Vector2(Aspect(), 1) * (_orthographic ? _orthographicSize : depth * HalfTangent(_fieldOfView));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = Object().ToLocalDirection(world - Object().Position());
    const Vector2 half = HalfExtentAt(local.z);
    // In perspective, a point level with the camera has no extent to divide by.
    if (half.y == 0) return {};
    return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    return Object().Position() +
           Object().ToWorldDirection({(Vector2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {(Vector2(point) - pixels.Min()) / glm::max(pixels.Size(), 1.0f), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // The direction is not taken from two world points: far from the origin their difference is too coarse to aim by.
    const Vector3 local = _orthographic ? Forward : Vector3((point * 2.0f - 1.0f) * HalfExtentAt(1), 1);
    // Uses the stored near plane, so zooming does not move a ray's start.
    return {ViewportToWorldPoint({point, _nearClip}), Object().ToWorldDirection(local)};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint({point, 0}));
}

void Camera::Render() {
    if (GraphicsDevice* device = GraphicsDevice::Current()) device->DrawCamera(*this);
}

}  // namespace engine
