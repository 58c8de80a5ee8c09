/*
 * Switches a part's tab between its plain and its selected look.
 */
#include "game/menus/arsenal/UpgradePartName.h"

#include "engine/scene/Reflect.h"
#include "game/hud/OptionalWidgets.h"

namespace Menu {

REGISTER_TYPE(UpgradePartName);

void UpgradePartName::Reflect(engine::Type<UpgradePartName>& type) {
    using Self = UpgradePartName;
    type.Field("_partName", &Self::_partName).Field("_label", &Self::_label).Field("_labelSelect", &Self::_labelSelect);
    type.Field("_select", &Self::_select)
        .Field("_recommended", &Self::_recommended)
        .Field("_orderReady", &Self::_orderReady);
}

// Changes the look alone: the tab's toggle and its marks for a recommended part and a delivered
// order are set by Upgrades::UpdateTabs.
void UpgradePartName::SetBeSelect(bool selected) {
    GameScreen::ShowIfSet(_label, !selected);
    GameScreen::ShowIfSet(_labelSelect, selected);
    GameScreen::ShowIfSet(_select, selected);
}

}  // namespace Menu
