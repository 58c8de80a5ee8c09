/*
 * Builds the ladder of level pins from CountryManager's table and then scrolls to the player's
 * level. Each time the popup is enabled, InitLevelInfoList reuses or adds pins, and RefreshCenter
 * centres the right one a frame later.
 */
#include "game/arena/lobby/PVPLevelInfoPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/CenterOnChild.h"
#include "engine/widgets/toolkit/Grid.h"
#include "game/app/utils/SceneUtils.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/widgets/PVPLevelInfoPin.h"

REGISTER_TYPE(Menu::PVPLevelInfoPopup);

namespace Menu {

void PVPLevelInfoPopup::Reflect(engine::Type<PVPLevelInfoPopup>& type) {
    type.Base<PopupWindow>()
        .Field("_levelInfoPinParent", &PVPLevelInfoPopup::_levelInfoPinParent)
        .Field("_levelInfoPin", &PVPLevelInfoPopup::_levelInfoPin)
        .Field("_contentUICenter", &PVPLevelInfoPopup::_contentUICenter);
}

void PVPLevelInfoPopup::OnEnable() {
    PopupWindow::OnEnable();
    InitLevelInfoList();
    StartRoutine(RefreshCenter());
}

void PVPLevelInfoPopup::InitLevelInfoList() {
    if (!_levelInfoPin) return;
    const auto& rows = CountryManager::Instance()->pvpLevelInfoDataList;
    engine::SceneObject* parent = _levelInfoPinParent ? &_levelInfoPinParent->Object() : nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Pins outlive a closing of the popup, so only a shortage is cloned: with 8 pins and 10
        // rows, 2 are made. Reused pins still get fresh data below.
        if (i >= _pvpLevelInfoPins.size()) {
            const auto pin = engine::Instantiate(_levelInfoPin, parent);
            Utils::ResetLocal(pin->Object());
            _pvpLevelInfoPins.push_back(pin);
            pin->Object().SetActive(true);
        }
        _pvpLevelInfoPins[i]->RefreshLevelInfo(rows[i]);
    }
    if (_levelInfoPinParent) _levelInfoPinParent->Reposition();
}

engine::Routine PVPLevelInfoPopup::RefreshCenter() {
    AWAIT(engine::NextFrame());
    // The stored level counts from zero and the pins from one: a stored 4 looks for pin 5.
    const int shown = PVPDataManager::Instance()->GetPVPPlayLv() + 1;
    // The loop walks a copy because it suspends inside, and InitLevelInfoList may add to the
    // member list meanwhile.
    for (const auto& pin : std::vector(_pvpLevelInfoPins)) {
        if (pin->PVPLevel() != shown || !_contentUICenter) continue;
        const float strength = _contentUICenter->SpringStrength();
        _contentUICenter->SetSpringStrength(kSnapStrength);
        _contentUICenter->CenterOn(engine::Ref<engine::SceneObject>(&pin->Object()));
        AWAIT(engine::NextFrame());
        // The strong spring is needed for one frame only; afterwards the usual strength is put
        // back for the player's own scrolling.
        _contentUICenter->SetSpringStrength(strength);
    }
}

}  // namespace Menu
