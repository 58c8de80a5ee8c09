/*
 * Runs animations that code starts on an entity. Each start appends a motion to the system's list
 * and returns it for chained settings; once a frame the system advances the listed motions, then
 * removes those that are over.
 */
#include "engine/widgets/tweens/Motion.h"

#include <list>
#include <optional>

#include "engine/scene/World.h"
#include "engine/widgets/core/Element.h"

namespace engine {

class MotionSystem : public System {
public:
    void BeforeLateSteps() override {
        // Those that a completion starts wait for the next frame.
        auto motion = motions.begin();
        for (size_t left = motions.size(); left > 0; --left, ++motion) {
            Guarded(nullptr, [&] { motion->Advance(); });
        }
        // Removal waits for the end of the loop. A Kill from inside a callback only sets a mark,
        // so the motion that is running is not destroyed under itself.
        motions.remove_if([](const Motion& each) { return each._over; });
    }

    // A list, because returned references and the loop's iterator must stay valid while callbacks
    // add motions.
    std::list<Motion> motions;
};

namespace {

template <class Target, class Value>
Motion& Approach(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value to, float seconds) {
    // The start value is read on the first call, which comes after the delay, and is kept, so
    // repeats begin from the same value. The target is held by reference; Advance checks its life
    // token before it calls this.
    return Motion::Run(target, seconds, [=, &target, from = std::optional<Value>()](float blend) mutable {
        if (!from) from = (target.*get)();
        (target.*set)(LerpUnclamped(*from, to, blend));
    });
}

}  // namespace

Motion& Motion::Move(SceneObject& target, Vector3 to, float seconds) {
    return Approach(target, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Motion& Motion::MoveLocal(SceneObject& target, Vector3 to, float seconds) {
    return Approach(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Motion& Motion::Scale(SceneObject& target, Vector3 to, float seconds) {
    return Approach(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Motion& Motion::Tint(Element& target, Color to, float seconds) {
    return Approach(target, &Element::GetColor, &Element::SetColor, to, seconds);
}

Motion& Motion::Run(const Entity& target, float seconds, std::function<void(float)> apply) {
    Motion& motion = SystemOf<MotionSystem>().motions.emplace_back();
    motion._target = target.Life();
    motion._seconds = seconds;
    motion._apply = std::move(apply);
    return motion;
}

void Motion::Kill(const Entity& target) {
    for (Motion& motion : SystemOf<MotionSystem>().motions) motion._over |= motion._target == target.Life();
}

Motion& Motion::WithEase(Ease ease) {
    _ease = ease;
    return *this;
}

Motion& Motion::WithCurve(Curve curve) {
    _curve = std::move(curve);
    return *this;
}

Motion& Motion::After(float delaySeconds) {
    // A delay is negative elapsed time: After(2) starts at -2, and nothing is applied until it
    // reaches 0.
    _elapsed = -delaySeconds;
    return *this;
}

Motion& Motion::Repeat(int plays) {
    _plays = plays;
    return *this;
}

Motion& Motion::InRealTime() {
    _realTime = true;
    return *this;
}

Motion& Motion::OnComplete(Callback<> callback) {
    _onComplete = std::move(callback);
    return *this;
}

void Motion::Advance() {
    _over |= !_target.IsAlive();
    if (_over) return;
    _elapsed += _realTime ? Time::UnscaledDelta() : Time::Delta();
    if (_elapsed < 0) return;

    const float played = _seconds > 0 ? _elapsed / _seconds : Infinity;
    // With 2 seconds and 3 plays, 5 elapsed seconds give 2.5 plays and progress 0.5, while 6 give
    // 3 plays and end it at progress 1. A length of zero or less completes at once, even with
    // Forever.
    const bool complete = _seconds <= 0 || (_plays != Forever && played >= _plays);
    const float progress = complete ? 1 : played - std::floor(played);
    // Set before the calls below, since a later assignment would wipe out a Kill made from inside
    // them.
    _over = complete;
    _apply(_curve.IsEmpty() ? Eased(_ease, progress) : _curve.Evaluate(progress * _curve.EndTime()));
    if (complete) _onComplete();
}

}  // namespace engine
