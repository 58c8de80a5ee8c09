#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// The stand that a weapon turns on: slowly by itself, faster by a drag, or to a set angle while it is locked.
class TurnTable : public engine::Component {
public:
    static void Reflect(engine::Type<TurnTable>& type);

    /// Whether it is being dragged.
    bool HasFocus() const { return _hasFocus; }
    void SetHasFocus(bool dragged) { _hasFocus = dragged; }
    bool Lock() const { return _lock; }
    void SetLock(bool locked) { _lock = locked; }
    float CurrentAngle() const { return Object().EulerAngles().y; }
    void SetCurrentAngle(float yaw) { Object().SetEulerAngles({0, yaw, 0}); }
    std::optional<float> FixedAngle() const { return _fixedAngle; }
    /// An angle locks the stand, and none unlocks it.
    void SetFixedAngle(std::optional<float> yaw);

    void ResetRotation() { SetCurrentAngle(_startingAngle); }
    void OnPress(bool pressed);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void FollowDrag();

    float _startingAngle = 0;
    float _startRotationSpeed = 0;
    float _sensivity = 0;
    float _acceleration = 0;
    float _maxRotation = 0;
    float _friction = 0;
    /// How briskly a locked stand turns to its angle.
    float _resetTime = 0;

    float _rotationSpeed = 0;
    bool _hasFocus = false;
    engine::Vector2 _lastTouch;
    bool _lock = false;
    std::optional<float> _fixedAngle;
};
