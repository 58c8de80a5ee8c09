#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

/// A pop-up target of the shooting range, with a head and a high and a low body zone. A head or a high hit knocks it
/// down, and so does a second low one; a head hit also counts a head shot. Hits count only once it stands.
class RangeTarget : public engine::Component {
public:
    /// Keeps clear of a turning point by this much before it turns back.
    static constexpr float TurnMargin = 0.05f;

    static void Reflect(engine::Type<RangeTarget>& type);

    /// Slides between the two x positions, or the target's own x if that lies outside them.
    void SetMoving(float minX, float maxX, float speed);
    bool IsDisabled() const { return _disabled; }
    bool Moving() const { return _moving; }
    void SetMoving(bool moving) { _moving = moving; }
    bool IsCanHit() const { return isCanHit; }
    void SetCanHit(bool canHit) { isCanHit = canHit; }
    engine::Vector3 MinPosition() const { return _minPosition; }
    engine::Vector3 MaxPosition() const { return _maxPosition; }
    bool MovingRight() const { return _movingRight; }

    void OnHeadHit();
    void OnBodyHitHigh();
    void OnBodyHitLow();
    /// Knocks it down, and tells the mission.
    void Disable();
    void OnEndedHitFeedback();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float _hitFeedbackTime = 0.5f;
    float _movingSpeedAccel = 1;
    engine::Ref<engine::Animator> _animator;
    bool lowHit = false;
    bool _disabled = false;
    bool _moving = false;
    float _movingSpeed = 0;
    engine::Vector3 _currentVelocity;
    engine::Vector3 _startPosition;
    engine::Vector3 _maxPosition;
    engine::Vector3 _minPosition;
    bool _movingRight = false;
    bool isCanHit = false;
};

/// On the standing state of a range target's animator: the target can be hit from then on.
class RangeTargetIn : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) override;
};
