/*
 * When the kill camera ends and the selected region's number is below 1, puts the weapon dialog
 * over the win screen, whose buttons the base class locks until it opens.
 */
#include "game/hud/tutorials/TutorialBuyWeapon.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/profile/RegionList.h"

REGISTER_TYPE(TutorialBuyWeapon);

void TutorialBuyWeapon::Reflect(engine::Type<TutorialBuyWeapon>& type) {
    type.Field("_showDialogDelay", &TutorialBuyWeapon::_showDialogDelay);
}

void TutorialBuyWeapon::OnKillCamEnded() {
    if (App::User()->Regions().Selected()->Number() < 1) ShowDialogOverWinScreen("DialogBuyWeapon", _showDialogDelay);
}
