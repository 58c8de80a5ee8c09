/*
 * Switches a tab button between its two looks and reports its tab on a click; the click itself
 * leaves the look alone, so the receiver of the action has to call SetBeSelect.
 */
#include "game/arena/lobby/PVPWindowShowButton.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Menu::PVPWindowShowButton);

namespace Menu {

void PVPWindowShowButton::Reflect(engine::Type<PVPWindowShowButton>& type) {
    type.Field("_selectShow", &PVPWindowShowButton::_selectShow)
        .Field("_noSelectShow", &PVPWindowShowButton::_noSelectShow)
        .Field("_showType", &PVPWindowShowButton::_showType);
    type.Method("OnClickToSelectShowType", &PVPWindowShowButton::OnClickToSelectShowType);
}

void PVPWindowShowButton::SetBeSelect(bool selected) {
    if (_selectShow) _selectShow->SetActive(selected);
    if (_noSelectShow) _noSelectShow->SetActive(!selected);
}

void PVPWindowShowButton::OnClickToSelectShowType() {
    // Without an action set, a click does nothing.
    if (_clickAction) _clickAction(_showType);
}

}  // namespace Menu
