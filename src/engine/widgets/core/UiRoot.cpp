/*
 * Converts between a root's own units, screen pixels and world positions, all by the one scale
 * that PixelsPerUnit derives from the screen size. On enabling, the object is fitted to its camera
 * before it joins the UiTree, which repeats the fit at each refresh.
 */
#include "engine/widgets/core/UiRoot.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/core/UiSystem.h"

namespace engine {

REGISTER_TYPE(UiRoot);

void UiRoot::Reflect(Type<UiRoot>& type) {
    // Its scale must stand before anything below it wakes and measures.
    type.Field("camera", &UiRoot::_camera).Field("size", &UiRoot::_size).Order(-1000);
}

// The smaller ratio wins: 1280 x 720 on a screen of 1920 x 1200 gives 1.5 and 1.667, so 1.5, and
// ScreenRect then spans 1280 x 800 units.
float UiRoot::PixelsPerUnit() const {
    const Vector2 fit = Screen::Size() / _size;
    return std::min(fit.x, fit.y);
}

Rect UiRoot::ScreenRect() const {
    const Vector2 half = Screen::Size() / PixelsPerUnit() / 2.0f;
    return Rect::FromCorners(-half, half);
}

Affine UiRoot::ToScreen(const SceneObject& object) const {
    const float scale = PixelsPerUnit();
    const Affine rootToScreen{{scale, 0}, {0, scale}, Screen::Size() / 2.0f};
    return rootToScreen * Affine::Flatten(glm::inverse(Object().LocalToWorld()) * object.LocalToWorld());
}

Vector3 UiRoot::ScreenToWorld(Vector2 pixel) const {
    return Object().ToWorldPoint(Vector3((pixel - Screen::Size() / 2.0f) / PixelsPerUnit(), 0));
}

void UiRoot::FitToScreen() {
    if (!_camera || !_camera->IsOrthographic()) return;
    // With an orthographic size of 5 and a height of 800 units, the scale is 10 / 800 = 0.0125.
    const Vector3 scale(2 * _camera->OrthographicSize() / ScreenRect().height);
    if (scale != Object().LocalScale()) Object().SetLocalScale(scale);
}

void UiRoot::OnEnable() {
    if (!_camera) _camera = Object().GetComponentInChildren<Camera>(Inactive::Include);
    FitToScreen();
    SystemOf<UiSystem>().Tree().AddRoot(*this);
}

void UiRoot::OnDisable() {
    SystemOf<UiSystem>().Tree().RemoveRoot(*this);
}

}  // namespace engine
