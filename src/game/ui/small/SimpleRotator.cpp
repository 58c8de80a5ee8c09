/*
 * Turns the object a little on each frame while it is running, and puts back the saved rotation on
 * stopping.
 */
#include "game/ui/small/SimpleRotator.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Widget.h"

REGISTER_TYPE(SimpleRotator);

void SimpleRotator::Reflect(engine::Type<SimpleRotator>& type) {
    type.Field("_axis", &SimpleRotator::_axis).Field("_rotationSpeed", &SimpleRotator::_rotationSpeed);
    type.Field("_forceWidgetUpdate", &SimpleRotator::_forceWidgetUpdate);
    type.Method("Start", &SimpleRotator::Start).Method("Stop", &SimpleRotator::Stop);
}

void SimpleRotator::Start() {
    // Only the call that begins the spin saves the rotation; a second one would save a half-turned
    // object.
    if (!std::exchange(_running, true)) _orignalRotation = Object().LocalRotation();
}

void SimpleRotator::Stop() {
    // Nothing has been saved before the first start, so a stop without a spin changes nothing.
    if (std::exchange(_running, false)) Object().SetLocalRotation(_orignalRotation);
}

engine::Ref<engine::Widget> SimpleRotator::GetWidget() const {
    return GetComponent<engine::Widget>();
}

void SimpleRotator::OnFrame() {
    if (!_running) return;
    // At 90 degrees a second, a frame of 0.02 seconds adds 1.8 degrees.
    Object().SetLocalRotation(Object().LocalRotation() *
                              engine::AngleAxis(_rotationSpeed * engine::Time::Delta(), _axis));
    // Widgets below are refreshed only if this object has one itself.
    if (!_forceWidgetUpdate || !GetWidget()) return;
    for (const auto& widget : Object().GetComponentsInChildren<engine::Widget>()) widget->Invalidate();
}
