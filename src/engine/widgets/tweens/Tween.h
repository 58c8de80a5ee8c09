#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "engine/widgets/tweens/Ease.h"

namespace engine {

/// An authored animation between two values. Enabled means running. It never finishes inside a play call, and it
/// disables itself before it calls back.
class Tween : public Component {
public:
    NESTED_ENUM(Style, Once, Loop, PingPong);

    static void Reflect(Type<Tween>& type);

    /// Both go on from the present factor. The delay holds only for a forward play from the very start.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Goes to the start of the current direction, without starting or stopping.
    void ResetToBeginning();
    /// Plays in full, from the start of that direction.
    void Restart(bool forward = true);
    /// Shows the pose at a factor from 0 to 1, and leaves the tween's own progress alone.
    void Sample(float factor);

    float Factor() const { return _factor; }
    bool IsForward() const { return _forward; }
    Style GetStyle() const { return _style; }
    int Group() const { return _group; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }

    /// A callback that is already there is not added again.
    void AddOnFinished(const Callback<>& callback);
    void RemoveOnFinished(const Callback<>& callback) { _finished.Remove(callback); }

protected:
    /// `blend` is the eased factor, and may overshoot.
    virtual void Apply(float blend) = 0;

    void OnEnable() override { Sample(_factor); }
    void OnFrame() override;

private:
    /// What is left of a frame's time once the delay has had its share.
    float TimeAfterDelay(float seconds);
    void Finish();

    float _duration = 1;
    float _delay = 0;
    Ease _ease = Ease::Linear;
    Curve _curve;
    Style _style = Style::Once;
    bool _realTime = true;
    int _group = 0;
    std::vector<Binding> _onFinished;

    Event<> _finished;
    float _factor = 0;
    float _waited = 0;
    bool _forward = true;
};

/// Restarts every tween on the object and its active descendants.
void RestartTweens(const SceneObject& object);

}  // namespace engine
