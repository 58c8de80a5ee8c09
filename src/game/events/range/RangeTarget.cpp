/*
 * Carries a target from standing up to going down. Hits are ignored until the animator enters
 * RangeTargetIn, which sets isCanHit; the hit handlers then lead to Disable, which triggers the
 * hit animation, reports to LevelController and schedules OnEndedHitFeedback to deactivate the
 * object. That deactivation is what RangeControl waits for before the next wave. Sliding runs
 * beside this in OnFrame, between the bounds that SetMoving stores.
 */
#include "game/events/range/RangeTarget.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(RangeTarget);
REGISTER_TYPE(RangeTargetIn);

namespace {

constexpr const char* kHitTrigger = "Hit";

}  // namespace

void RangeTarget::Reflect(engine::Type<RangeTarget>& type) {
    type.Field("_hitFeedbackTime", &RangeTarget::_hitFeedbackTime)
        .Field("_movingSpeedAccel", &RangeTarget::_movingSpeedAccel);
    type.Method("OnHeadHit", &RangeTarget::OnHeadHit)
        .Method("OnBodyHitHigh", &RangeTarget::OnBodyHitHigh)
        .Method("OnBodyHitLow", &RangeTarget::OnBodyHitLow)
        .Method("OnEndedHitFeedback", &RangeTarget::OnEndedHitFeedback);
}

void RangeTarget::OnEnable() {
    isCanHit = false;
}

void RangeTarget::OnFirstFrame() {
    _animator = GetComponent<engine::Animator>();
    if (_animator) _animator->ResetTrigger(kHitTrigger);
    LevelController::Instance()->RegisterTarget(&Object());
}

void RangeTarget::SetMoving(float minX, float maxX, float speed) {
    _movingSpeed = speed;
    _startPosition = Object().Position();
    // Widening the bounds to the current x keeps the start inside the path: at x 5 with bounds 1
    // and 3, it slides between 1 and 5.
    _maxPosition = {std::max(_startPosition.x, maxX), _startPosition.y, _startPosition.z};
    _minPosition = {std::min(_startPosition.x, minX), _startPosition.y, _startPosition.z};
    _movingRight = engine::Random::Value() > 0.5f;
    _currentVelocity = {};
    _moving = true;
}

void RangeTarget::OnFrame() {
    if (!_moving) return;
    const engine::Vector3 goal = _movingRight ? _maxPosition : _minPosition;
    const engine::Vector3 position = engine::SmoothDamp(Object().Position(), goal, _currentVelocity,
                                                        1 / _movingSpeedAccel, engine::Time::Delta(), _movingSpeed);
    Object().SetPosition(position);
    // SmoothDamp slows down near its goal, so waiting for the exact bound could stall the target;
    // with a maximum of 4 it turns past 3.95.
    if (_movingRight && position.x > _maxPosition.x - TurnMargin) {
        _movingRight = false;
    } else if (!_movingRight && position.x < _minPosition.x + TurnMargin) {
        _movingRight = true;
    }
}

// _disabled is checked here as well as in Disable, since a hit during the feedback time would
// otherwise count another head shot.
void RangeTarget::OnHeadHit() {
    if (!isCanHit || _disabled) return;
    LevelController::Instance()->ComputeHeadshot();
    Disable();
}

void RangeTarget::OnBodyHitHigh() {
    if (isCanHit) Disable();
}

void RangeTarget::OnBodyHitLow() {
    if (!isCanHit || _disabled) return;
    if (!lowHit) {
        lowHit = true;
        return;
    }
    Disable();
}

void RangeTarget::Disable() {
    if (_disabled) return;
    if (_animator) _animator->SetTrigger(kHitTrigger);
    _disabled = true;
    LevelController::Instance()->OnTargetEliminated(&Object());
    CallLater(_hitFeedbackTime, "OnEndedHitFeedback");
}

void RangeTarget::OnEndedHitFeedback() {
    Object().SetActive(false);
}

void RangeTargetIn::OnStateEnter(engine::Animator& animator) {
    if (const auto target = animator.GetComponent<RangeTarget>()) target->SetCanHit(true);
}
