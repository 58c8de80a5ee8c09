/*
 * Combines a stored wish with the live aiming state to switch the hint's own object.
 */
#include "game/hud/screens/ZoomTutorialMessageToggler.h"

#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/weapon/CharacterShooter.h"

REGISTER_TYPE(ZoomTutorialMessageToggler);

void ZoomTutorialMessageToggler::Reflect(engine::Type<ZoomTutorialMessageToggler>& type) {
    type.Field("_camera", &ZoomTutorialMessageToggler::_camera);
}

void ZoomTutorialMessageToggler::SetIsEnabled(bool wanted) {
    _isEnabled = wanted;
    UpdateUI();
}

void ZoomTutorialMessageToggler::UpdateUI() {
    // Nothing polls this, so it has to be called after each change of aiming; HUDMessages does so.
    Object().SetActive(_isEnabled && LevelController::Instance()->GetPlayer()->GetCameraMovement()->IsAiming());
}
