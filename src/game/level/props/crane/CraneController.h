#pragma once

#include "engine/scene/Component.h"

/// The turning parts of the scene's crane. Each carries a rotation tween that is disabled until the crane starts.
class CraneBody : public engine::Component {};
class Arm1Body : public engine::Component {};
class Arm2Body : public engine::Component {};

/// Hangs at a fixed height below an anchor, and never turns with it.
class Hook : public engine::Component {
public:
    static void Reflect(engine::Type<Hook>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> _anchor;
    float _yDiff = 0;
};

/// Sets the scene's crane going with a person on it and a load on its hook, and drops the load after a while.
class CraneController : public engine::Component {
public:
    static void Reflect(engine::Type<CraneController>& type);

    void StartCrane();
    /// The time counted so far is kept.
    void StopTimer() { _startTimer = false; }

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> _container;
    engine::Ref<engine::SceneObject> _person;
    float _dropTime = 0;
    bool _startTimer = false;
    float _timer = 0;
};
