/*
 * Eases the game's time scale towards an authored value while the player is zoomed in. Camera
 * movement is told to ignore the scale, so aiming does not slow down with the world.
 */
#include "game/mission/powerups/SlowMotion.h"

#include "engine/scene/Reflect.h"
#include "game/mission/GameTime.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/weapon/CharacterShooter.h"

namespace Player::Powerup {

REGISTER_TYPE(SlowMotion);

void SlowMotion::Reflect(engine::Type<SlowMotion>& type) {
    type.Base<PowerupData>()
        .Field("_timeScaleMultiplier", &SlowMotion::_timeScaleMultiplier)
        .Field("_transitionSpeed", &SlowMotion::_transitionSpeed);
}

void SlowMotion::Begin() {
    _clock.Restart();
    LevelController::Instance()->GetPlayer()->GetCameraMovement()->SetIgnoreTimeScale(true);
}

void SlowMotion::Step() {
    // At a zoom of 1 time returns to full speed at once, without a transition.
    if (LevelController::Instance()->GetPlayer()->GetCameraMovement()->CurrentZoom() == 1)
        return GameTime::SetTimeScale(1);
    // Each step closes part of the remaining gap: from 1 towards 0.5 with a factor of 0.1, the
    // scale becomes 0.95.
    GameTime::SetTimeScale(engine::Lerp(GameTime::TimeScale(), _timeScaleMultiplier, _transitionSpeed * _clock.Step()));
}

}  // namespace Player::Powerup
