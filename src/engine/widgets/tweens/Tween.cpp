/*
 * Moves a factor between 0 and 1 frame by frame and hands it, eased or through the curve, to the
 * subclass. Play goes on from the present factor, while Restart resets it first; both enable the
 * component. Only the Once style finishes, by disabling itself and then calling back.
 */
#include "engine/widgets/tweens/Tween.h"

#include "engine/scene/Reflect.h"

namespace engine {

void Tween::Reflect(Type<Tween>& type) {
    type.Field("duration", &Tween::_duration).Field("delay", &Tween::_delay);
    type.Field("ease", &Tween::_ease).Field("curve", &Tween::_curve).Field("style", &Tween::_style);
    type.Field("realTime", &Tween::_realTime).Field("group", &Tween::_group).Field("onFinished", &Tween::_onFinished);
    type.Method("PlayForward", &Tween::PlayForward).Method("PlayReverse", &Tween::PlayReverse);
    // A member pointer would lose Restart's default argument, so a lambda supplies it; the plus
    // turns the lambda into a function pointer.
    type.Method("ResetToBeginning", &Tween::ResetToBeginning)
        .Method(
            "Restart", +[](Tween& tween) { tween.Restart(); });
}

void Tween::Play(bool forward) {
    _forward = forward;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    _factor = _forward ? 0 : 1;
    _waited = 0;
    Sample(_factor);
}

void Tween::Restart(bool forward) {
    // Has to come first, as the reset picks 0 or 1 by the direction.
    _forward = forward;
    ResetToBeginning();
    SetEnabled(true);
}

void Tween::Sample(float factor) {
    // Eased pins values outside 0 to 1 by itself, so only the curve needs the clamp.
    Apply(_curve.IsEmpty() ? Eased(_ease, factor) : _curve.Evaluate(Clamp01(factor)));
}

void Tween::AddOnFinished(const Callback<>& callback) {
    if (!_finished.Contains(callback)) _finished.Add(callback);
}

void Tween::OnFrame() {
    const float seconds = TimeAfterDelay(_realTime ? Time::UnscaledDelta() : Time::Delta());
    if (seconds <= 0) return;
    // A duration of zero or less covers the whole way in one frame.
    const float factor = _factor + (_forward ? 1 : -1) * (_duration > 0 ? seconds / _duration : 1);
    const bool arrived = _forward ? factor >= 1 : factor <= 0;
    switch (_style) {
        case Style::Once: _factor = Clamp01(factor); break;
        case Style::Loop: _factor = Repeat(factor, 1); break;
        case Style::PingPong:
            _factor = PingPong(factor, 1);
            _forward ^= arrived;
            break;
    }
    Sample(_factor);
    if (arrived && _style == Style::Once) Finish();
}

float Tween::TimeAfterDelay(float seconds) {
    if (!_forward || _factor > 0) return seconds;
    // With a delay of 0.5, 0.4 already waited and a frame of 0.3, the delay takes 0.1 and 0.2 is
    // left to play.
    const float waiting = Clamp(_delay - _waited, 0.0f, seconds);
    _waited += waiting;
    return seconds - waiting;
}

void Tween::Finish() {
    _waited = 0;
    // Disabled before the callbacks, so one that plays the tween again is not undone here.
    SetEnabled(false);
    CallAll(_onFinished);
    _finished();
}

void RestartTweens(const SceneObject& object) {
    for (const auto& tween : object.GetComponentsInChildren<Tween>()) tween->Restart();
}

}  // namespace engine
