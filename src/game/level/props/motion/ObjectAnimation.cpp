/*
 * Plays a list of timed steps against one running clock. StartAnimation picks the step and starts
 * the clock, and OnFrame then moves on through the list and blends the object's pose. Once the
 * last step's time has passed, the finished flag stays set, so a later StartAnimation has no
 * effect.
 */
#include "game/level/props/motion/ObjectAnimation.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(ObjectAnimation);

void ObjectAnimation::AnimStep::Reflect(engine::Type<AnimStep>& type) {
    type.Field("startTime", &AnimStep::startTime).Field("duration", &AnimStep::duration);
    type.Field("startAngle", &AnimStep::startAngle).Field("endAngle", &AnimStep::endAngle);
    type.Field("startPosition", &AnimStep::startPosition).Field("endPosition", &AnimStep::endPosition);
}

void ObjectAnimation::Reflect(engine::Type<ObjectAnimation>& type) {
    type.Field("_animationSteps", &ObjectAnimation::_animationSteps)
        .Method("StartAnimation", &ObjectAnimation::StartAnimation);
}

void ObjectAnimation::StartAnimation(int step) {
    _step = step;
    _animationPlaying = true;
}

void ObjectAnimation::OnFrame() {
    if (!_animationPlaying || _animationFinished || _animationSteps.empty()) return;
    _timer += engine::Time::Delta();
    // Start times count from when the clock began to run, not from the end of the step before.
    if (_timer > _animationSteps.at(_step).startTime + _animationSteps.at(_step).duration) {
        if (_step + 1 >= _animationSteps.size()) {
            _animationPlaying = false;
            _animationFinished = true;
            return;
        }
        ++_step;
    }
    const AnimStep& step = _animationSteps[_step];
    if (_timer <= step.startTime) return;
    // With a start time of 2 and a duration of 4, a clock at 3 gives 0.25.
    const float share = (_timer - step.startTime) / step.duration;
    Object().SetPosition(engine::Lerp(step.startPosition, step.endPosition, share));
    Object().SetRotation(engine::Lerp(step.startAngle, step.endAngle, share));
}
