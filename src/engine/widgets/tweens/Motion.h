#pragma once

#include <functional>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/widgets/tweens/Ease.h"

namespace engine {

class Element;

/// An animation started from code, on no component:
/// `Motion::MoveLocal(tip, end, 2).InRealTime().OnComplete({this, &Tips::Hide});`.
/// It goes from the value its target has when the delay is over, in scaled time and with `Ease::OutQuad` unless told
/// otherwise. It ends with its target, but not when that is hidden. Do not keep the reference.
class Motion {
public:
    static constexpr int Forever = -1;

    static Motion& Move(SceneObject& target, Vector3 to, float seconds);
    static Motion& MoveLocal(SceneObject& target, Vector3 to, float seconds);
    static Motion& Scale(SceneObject& target, Vector3 to, float seconds);
    static Motion& Tint(Element& target, Color to, float seconds);
    /// Any other value: `apply` gets the eased factor.
    static Motion& Run(const Entity& target, float seconds, std::function<void(float)> apply);
    /// Stops the target's motions where they are, without their completion.
    static void Kill(const Entity& target);

    Motion& WithEase(Ease ease);
    Motion& WithCurve(Curve curve);
    Motion& After(float delaySeconds);
    /// How often it plays in all, each time from the start value.
    Motion& Repeat(int plays);
    Motion& InRealTime();
    Motion& OnComplete(Callback<> callback);

private:
    friend class MotionSystem;

    void Advance();

    LifeToken _target;
    std::function<void(float)> _apply;
    float _seconds = 0;
    float _elapsed = 0;
    Ease _ease = Ease::OutQuad;
    Curve _curve;
    int _plays = 1;
    bool _realTime = false;
    bool _over = false;
    Callback<> _onComplete;
};

}  // namespace engine
