/*
 * When enabled, hides its object if the app does not use powerups or the current mission disables
 * them; without a mission, only the app's setting counts.
 */
#include "game/hud/widgets/PowerupKeysHint.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(PowerupKeysHint);

void PowerupKeysHint::Reflect(engine::Type<PowerupKeysHint>&) {}

void PowerupKeysHint::OnEnable() {
    const LevelController* mission = LevelController::Instance();
    if (!App::UsePowerups() || (mission && mission->DisablePowerups())) Object().SetActive(false);
}
