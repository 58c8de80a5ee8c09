#pragma once

#include "engine/scene/Component.h"

namespace Player {

class CameraMovement;

/// Leans the player's body sideways as the view turns.
class CharacterMovement : public engine::Component {
public:
    static void Reflect(engine::Type<CharacterMovement>& type);

    /// Takes the present place as the one to lean from.
    void Reset() { _startPosition = Object().Position(); }

protected:
    void OnFirstFrame() override { Reset(); }
    void OnFrame() override;

private:
    /// Units for each degree of yaw.
    float _movementAmplitude = 0;
    engine::Ref<CameraMovement> _cameraMovement;
    engine::Vector3 _startPosition;
};

}  // namespace Player
