/*
 * Looks up the player's camera object once, on the first frame, and copies its rotation on every
 * frame.
 */
#include "game/level/events/rules/DistanceBlocker.h"

#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/weapon/CharacterShooter.h"

REGISTER_TYPE(DistanceBlocker);

void DistanceBlocker::OnFirstFrame() {
    _playerCamera = LevelController::Instance()->GetPlayer()->GetCameraMovement()->Object();
}
