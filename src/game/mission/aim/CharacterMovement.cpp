/*
 * Shifts the body along the camera's right axis in proportion to the yaw, while the mission is in
 * sniping.
 */
#include "game/mission/aim/CharacterMovement.h"

#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"

namespace Player {

REGISTER_TYPE(CharacterMovement);

void CharacterMovement::Reflect(engine::Type<CharacterMovement>& type) {
    type.Field("_movementAmplitude", &CharacterMovement::_movementAmplitude);
    type.Field("_cameraMovement", &CharacterMovement::_cameraMovement);
}

void CharacterMovement::OnFrame() {
    const engine::Ref<LevelController> mission = LevelController::Instance();
    if (!mission || !mission->IsSniping()) return;
    // Measured from the fixed start, so shifts don't add up: 10 degrees at an amplitude of 0.01 is
    // 0.1 units.
    Object().SetPosition(_startPosition +
                         _cameraMovement->Object().Right() * _cameraMovement->Angle().x * _movementAmplitude);
}

}  // namespace Player
