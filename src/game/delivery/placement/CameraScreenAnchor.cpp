/*
 * Places the target, late in each frame, where the source appears on screen, going from one
 * camera's world through viewport coordinates into the other's. Each camera has a fallback when
 * none is assigned: the main camera for the source, and one found under the object's root for the
 * target.
 */
#include "game/delivery/placement/CameraScreenAnchor.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(Framework::CameraScreenAnchor);

namespace Framework {

void CameraScreenAnchor::Reflect(engine::Type<CameraScreenAnchor>& type) {
    type.Field("_source", &CameraScreenAnchor::_source);
    type.Field("_sourceCamera", &CameraScreenAnchor::_sourceCamera);
    type.Field("_target", &CameraScreenAnchor::_target);
    type.Field("_targetCamera", &CameraScreenAnchor::_targetCamera);
    type.Field("_setDepth", &CameraScreenAnchor::_setDepth);
    type.Field("_depth", &CameraScreenAnchor::_depth);
}

engine::Vector3 CameraScreenAnchor::Transform(const engine::Camera& sourceCamera, engine::Vector3 sourcePosition,
                                              const engine::Camera& targetCamera) {
    // Viewport coordinates are the common ground, as they do not depend on either camera's place
    // or lens.
    return targetCamera.ViewportToWorldPoint(sourceCamera.WorldToViewportPoint(sourcePosition));
}

engine::Ref<engine::Camera> CameraScreenAnchor::SourceCamera() const {
    return _sourceCamera ? _sourceCamera : engine::Camera::Main();
}

engine::Ref<engine::Camera> CameraScreenAnchor::TargetCamera() {
    if (_targetCamera) return _targetCamera;
    // The search runs only while nothing has been found, and its result is kept.
    if (!_autoTargetCamera) _autoTargetCamera = Object().Root().GetComponentInChildren<engine::Camera>();
    return _autoTargetCamera;
}

void CameraScreenAnchor::OnLateFrame() {
    // With no source or a camera missing, the target stays where it last was.
    if (!_source || !SourceCamera() || !TargetCamera()) return;
    const engine::Vector3 point = Transform(*SourceCamera(), _source->Position(), *TargetCamera());
    // The fixed depth replaces the world z that came out of the conversion; x and y are kept.
    Target().SetPosition({point.x, point.y, _setDepth ? _depth : point.z});
}

}  // namespace Framework
