/*
 * Rescales the object just before each camera draws it, so that its growth cancels the shrinking
 * by distance.
 */
#include "game/delivery/placement/FixedScreenSize.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(FixedScreenSize);

void FixedScreenSize::Reflect(engine::Type<FixedScreenSize>& type) {
    type.Field("_size", &FixedScreenSize::_size);
}

void FixedScreenSize::OnWake() {
    if (const auto renderer = GetComponent<engine::Renderer>())
        renderer->WillDraw.Add(this, &FixedScreenSize::OnWillDraw);
}

void FixedScreenSize::OnWillDraw(engine::Camera& camera) {
    // The renderer goes on calling while this component is disabled.
    if (!IsEnabled()) return;
    const float distance = engine::Distance(camera.Object().Position(), Object().Position());
    // At twice the distance the scale doubles: with _size 0.001 and a field of view of 60, it is
    // 0.6 at 10 units and 1.2 at 20.
    Object().SetLocalScale(engine::Vector3(_size * distance * camera.FieldOfView()));
}
