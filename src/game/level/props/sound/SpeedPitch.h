#pragma once

#include "engine/scene/Component.h"

/// Raises the pitch of the source on its object with how fast the object moves and turns.
class SpeedPitch : public engine::Component {
public:
    static void Reflect(engine::Type<SpeedPitch>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float pitchAdjustSpeed = 0;
    /// The pitch at rest.
    float _pitchOffset = 0;
    float _translationSensivity = 0;
    float _rotationSensivity = 0;

    engine::Vector3 _lastPosition;
    engine::Vector3 _lastRotation;
};
