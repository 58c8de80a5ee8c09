/*
 * Counts a label from one number to another: SetValue only stores the goal and restarts the clock,
 * and OnFrame works out and writes the number in between.
 */
#include "game/hud/widgets/AnimatedNumericalText.h"

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"

REGISTER_TYPE(AnimatedNumericalText);

void AnimatedNumericalText::Reflect(engine::Type<AnimatedNumericalText>& type) {
    type.Field("_stringFormat", &AnimatedNumericalText::_stringFormat)
        .Field("_myLabel", &AnimatedNumericalText::_myLabel);
}

void AnimatedNumericalText::SetNonAnimatedValue(int value) {
    _currentValue = _labelValue = static_cast<float>(value);
    Write(Formatted(_labelValue));
}

// The count sets out from _currentValue, which changes only when a count ends or in
// SetNonAnimatedValue. A call in the middle of a count therefore starts from the same number as
// that count did.
void AnimatedNumericalText::SetValue(float value, float animationTime, float extraValue) {
    _goalValue = value;
    _extraValue = extraValue;
    _animationTime = animationTime;
    _currentAnimationTime = 0;
    _animating = true;
}

void AnimatedNumericalText::OnFrame() {
    if (!_animating) return;
    _currentAnimationTime += engine::Time::PhysicsDelta();
    // A time of 0 fails this test at once, so the goal is written directly and the division is not
    // reached.
    if (_currentAnimationTime < _animationTime) {
        // From 0 to 200 in 2 seconds, the label shows 50 after half a second.
        _labelValue = engine::Round(engine::Lerp(_currentValue, _goalValue, _currentAnimationTime / _animationTime));
        Write(Formatted(_labelValue));
        return;
    }
    // The last counted value stays what `CurrentValue` reports; only the next count starts from the goal.
    _currentValue = _goalValue;
    Write(Formatted(_goalValue) + (_extraValue != 0 ? " + " + Formatted(_extraValue) : ""));
    _animating = false;
}

std::string AnimatedNumericalText::Formatted(float value) const {
    return engine::Format(_stringFormat, value);
}

void AnimatedNumericalText::Write(const std::string& text) {
    if (!_myLabel) _myLabel = GetComponent<engine::Label>();
    _myLabel->SetText(text);
}
