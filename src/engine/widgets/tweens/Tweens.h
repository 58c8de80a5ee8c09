#pragma once

#include "engine/widgets/tweens/Tween.h"

namespace engine {

/// A tween between two values of one kind.
template <class Value>
class TweenOf : public Tween {
public:
    static void Reflect(Type<TweenOf>& type) {
        type.template Base<Tween>().Field("from", &TweenOf::from).Field("to", &TweenOf::to);
    }

    Value from, to;

protected:
    explicit TweenOf(Value rest) : from(rest), to(rest) {}

    Value At(float blend) const { return LerpUnclamped(from, to, blend); }
};

/// Of the local position. A relative one moves the object by its values from wherever it would stand.
class PositionTween : public TweenOf<Vector3> {
public:
    static void Reflect(Type<PositionTween>& type);

    PositionTween() : TweenOf(Vector3(0)) {}

protected:
    void Apply(float blend) override;
    void OnCopied(const Authored& original) override;

private:
    bool _relative = false;
    Vector3 _shift{0};
};

/// Of the local Euler angles, which are blended as numbers: 0 to 360 is a whole turn.
class RotationTween : public TweenOf<Vector3> {
public:
    RotationTween() : TweenOf(Vector3(0)) {}

protected:
    void Apply(float blend) override { Object().SetLocalEulerAngles(At(blend)); }
};

class ScaleTween : public TweenOf<Vector3> {
public:
    ScaleTween() : TweenOf(Vector3(1)) {}

protected:
    void Apply(float blend) override { Object().SetLocalScale(At(blend)); }
};

/// Of the panel or canvas on its object, or else of the element.
class AlphaTween : public TweenOf<float> {
public:
    AlphaTween() : TweenOf(1) {}

protected:
    void Apply(float blend) override;
};

/// Of the element on its object.
class ColorTween : public TweenOf<Color> {
public:
    ColorTween() : TweenOf(Color::White()) {}

protected:
    void Apply(float blend) override;
};

}  // namespace engine
