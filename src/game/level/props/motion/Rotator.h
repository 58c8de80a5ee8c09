#pragma once

#include "engine/scene/Component.h"

/// Spins its object about its own vertical, from a start angle that depends on how far north it stands.
class Rotator : public engine::Component {
public:
    static void Reflect(engine::Type<Rotator>& type);

protected:
    void OnWake() override { _transform = &Object(); }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float _rotationSpeed = 0;
    float _rotationPhase = 0;
    engine::Ref<engine::SceneObject> _transform;
};

/// Adds to each of its object's Euler angles, in degrees a second.
class TurnHelices : public engine::Component {
public:
    static void Reflect(engine::Type<TurnHelices>& type);

protected:
    void OnFrame() override;

private:
    float _xRotation = 0;
    float _yRotation = 0;
    float _zRotation = 0;
};
