#pragma once

#include "engine/scene/Component.h"

/// Keeps a sky model centred on whichever camera draws it, or on the mission's current one.
class Skydome : public engine::Component {
public:
    static void Reflect(engine::Type<Skydome>& type);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Vector3 _PositionOffset;  // NOLINT(bugprone-reserved-identifier)
    float _rotationSpeed = 0;
    bool _useMainCamera = false;
    /// Turns with the mission's camera instead of by itself.
    bool _followRotation = false;
};
