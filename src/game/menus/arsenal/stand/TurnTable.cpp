/*
 * Turns its object about the vertical axis each frame. While locked it eases towards a resting yaw
 * and ignores drags; otherwise it spins at a speed that a drag steers and friction wears down.
 * OnPress has to come before a drag, because it records the pointer position from which the first
 * movement is measured.
 */
#include "game/menus/arsenal/stand/TurnTable.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(TurnTable);

namespace {

constexpr float SideOnYaw = -90;

}  // namespace

void TurnTable::Reflect(engine::Type<TurnTable>& type) {
    type.Field("_startingAngle", &TurnTable::_startingAngle)
        .Field("_startRotationSpeed", &TurnTable::_startRotationSpeed);
    type.Field("_sensivity", &TurnTable::_sensivity).Field("_acceleration", &TurnTable::_acceleration);
    type.Field("_maxRotation", &TurnTable::_maxRotation).Field("_friction", &TurnTable::_friction);
    type.Field("_resetTime", &TurnTable::_resetTime).Method("OnPress", &TurnTable::OnPress);
}

void TurnTable::SetFixedAngle(std::optional<float> yaw) {
    _fixedAngle = yaw;
    _lock = yaw.has_value();
}

void TurnTable::OnPress(bool pressed) {
    _hasFocus = pressed;
    _lastTouch = engine::Input::PointerPosition();
}

void TurnTable::OnFirstFrame() {
    _rotationSpeed = _startRotationSpeed;
    ResetRotation();
}

void TurnTable::OnFrame() {
    const float delta = engine::Time::Delta();
    if (_lock) {
        // A lock set through SetLock may come without an angle; the stand then rests at -90.
        const engine::Quaternion resting = engine::FromEuler(0, _fixedAngle.value_or(SideOnYaw), 0);
        Object().SetRotation(engine::Slerp(Object().Rotation(), resting, _resetTime * delta));
        return;
    }
    if (_hasFocus) {
        FollowDrag();
    } else if (std::abs(_rotationSpeed) > _startRotationSpeed) {
        // At speed 100, friction 2 and a delta of 0.02, one frame takes off 4 and leaves 96; -100
        // likewise becomes -96, so the direction is kept.
        _rotationSpeed -= _rotationSpeed * _friction * delta;
    }
    Object().Rotate({0, _rotationSpeed * delta, 0});
}

void TurnTable::FollowDrag() {
    const engine::Vector2 touch = engine::Input::PointerPosition();
    // Dividing by the screen height makes a drag depend on the share of the screen it covers. With
    // a sensitivity of 1000, 108 pixels to the right on a height of 1080 pull by -100.
    const float pull = -(touch.x - _lastTouch.x) * _sensivity / static_cast<float>(engine::Screen::Height());
    _rotationSpeed = engine::Lerp(_rotationSpeed, engine::Clamp(pull, -_maxRotation, _maxRotation),
                                  _acceleration * engine::Time::Delta());
    _lastTouch = touch;
}
