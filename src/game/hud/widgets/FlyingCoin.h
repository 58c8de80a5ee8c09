#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

/// A coin that flips in place, flies to its target by one physics step's time in each frame, and destroys itself.
class FlyingCoin : public engine::Component {
public:
    static void Reflect(engine::Type<FlyingCoin>& type);

    /// Sends a copy of `original` from `origin`.
    static engine::Ref<FlyingCoin> Launch(const engine::Ref<FlyingCoin>& original, engine::SceneObject& origin,
                                          engine::SceneObject& target);

    engine::Ref<engine::SceneObject> Target() const { return _target; }
    void SetTarget(engine::SceneObject* target) { _target = target; }
    void SetOffSet(engine::Vector3 offset) { _offSet = offset; }

protected:
    void OnFirstFrame() override;
    void StartFromHere() { initalPos = Object().Position(); }
    void Fly();
    virtual void OnArrived() {}

private:
    float _flipSpeed = 1;
    float _coinMoveTime = 0;
    engine::Curve _coinCurve;
    engine::Vector3 _offSet = engine::Vector3(0);

    engine::Ref<engine::SceneObject> _target;
    engine::Vector3 initalPos{0};
    float time = 0;
};
