/*
 * Writes the time up to the arena's end into the pin on each frame, and answers a tap with the
 * lobby when there is internet or with a networking tip when there is none.
 */
#include "game/menus/map/MapPVPPin.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/lobby/NetworkingTipPopup.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/sdk/USDKUtils.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(MapPVPPin);

void MapPVPPin::Reflect(engine::Type<MapPVPPin>& type) {
    type.Field("_pvpTime", &MapPVPPin::_pvpTime).Field("tutorialTip", &MapPVPPin::tutorialTip);
    type.Method("OnClickToPVP", &MapPVPPin::OnClickToPVP);
}

void MapPVPPin::SetTutorialTip(bool shown) {
    if (tutorialTip) tutorialTip->SetActive(shown);
}

void MapPVPPin::OnFrame() {
    // Without a label or an arena manager the frame is skipped and the old text stays.
    if (!_pvpTime) return;
    const auto arena = PVPDataManager::Instance();
    if (!arena) return;
    _pvpTime->SetText(Utils::FormatTimeSpanByPVP(arena->GetPVPEndTime()));
}

void MapPVPPin::OnClickToPVP() {
    const auto panels = PanelControl::Instance();
    if (USDKUtils::UCommon::IsHaveInternet()) {
        if (const auto lobby = panels->_pvpReady.Get()) lobby->Show();
        return;
    }
    if (const auto tip = panels->_networkingTips.Get()) tip->Show(engine::Localization::Get("PVPNetworkingTitle"), {});
    // While this flag is set, Region::ToggleValueChanged puts the previous mission type back after
    // a tap; clearing it lets the choice stand.
    App::beTutorialMapPVP = false;
}
