/*
 * Fits a camera's viewport, each late frame, to the screen rectangle of the element on its own
 * object. One element may cut that rectangle at the top and another at the bottom, and the rest is
 * divided by the screen size into the shares that the viewport takes. The field of view follows
 * from the shape of what is left. Disabling gives the camera the full screen and the unwidened
 * field of view.
 */
#include "engine/widgets/toolkit/CameraFrame.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/core/Element.h"
#include "engine/widgets/core/UiMesh.h"
#include "engine/widgets/core/UiRoot.h"

#include <algorithm>

namespace engine {

REGISTER_TYPE(CameraFrame);

void CameraFrame::Reflect(Type<CameraFrame>& type) {
    type.Field("camera", &CameraFrame::_camera)
        .Field("fieldOfView", &CameraFrame::_fieldOfView)
        .Field("framedAspect", &CameraFrame::_framedAspect)
        .Field("clearOf", &CameraFrame::_clearOf)
        .Field("floor", &CameraFrame::_floor);
}

float CameraFrame::FittedFieldOfView(float fieldOfView, float framedAspect, float aspect) {
    // The factor stays at 1 or more, so an area wider than the framed one keeps the field of view.
    // Framed for 16:9, an area of 8:9 gives a factor of 2.
    return WidenedFieldOfView(fieldOfView, std::max(1.0f, framedAspect / aspect));
}

void CameraFrame::OnLateFrame() {
    const auto element = GetComponent<Element>();
    const auto root = Object().GetComponentInParent<UiRoot>();
    if (!_camera || !element || !root) return;
    Rect area = root->ToScreen(Object())(element->LocalRect());
    if (_clearOf && _clearOf->Object().IsActiveInHierarchy()) {
        const Rect above = root->ToScreen(_clearOf->Object())(_clearOf->LocalRect());
        // y is the bottom edge: with y 100, height 800 and the other element starting at 700, the
        // height becomes 600. It can fall below zero, which the size check further down catches.
        area.height = std::min(area.height, above.y - area.y);
    }
    if (_floor && _floor->Object().IsActiveInHierarchy()) {
        const Rect below = root->ToScreen(_floor->Object())(_floor->LocalRect());
        // The bottom edge only moves up, and the height loses the same amount so that the top edge
        // stays put.
        const float top = std::max(area.y, below.y + below.height);
        area.height -= top - area.y;
        area.y = top;
    }
    const Vector2 screen = Screen::Size();
    if (screen.x < 1 || screen.y < 1) return;
    if (area.width < 1 || area.height < 1) {
        // Nothing is left of the area, so the camera has none of the screen, and draws nothing, until some comes back.
        _camera->SetViewport({area.x / screen.x, area.y / screen.y, 0, 0});
        _camera->SetFieldOfView(_fieldOfView);
        return;
    }
    _camera->SetViewport({area.x / screen.x, area.y / screen.y, area.width / screen.x, area.height / screen.y});
    _camera->SetFieldOfView(FittedFieldOfView(_fieldOfView, _framedAspect, area.width / area.height));
}

void CameraFrame::OnDisable() {
    if (!_camera) return;
    _camera->SetViewport({0, 0, 1, 1});
    _camera->SetFieldOfView(_fieldOfView);
}

}  // namespace engine
