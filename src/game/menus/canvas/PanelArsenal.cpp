/*
 * Adds a start button to the common panel behaviour; it opens the missions map in place of the
 * arsenal.
 */
#include "game/menus/canvas/PanelArsenal.h"

#include "engine/scene/Reflect.h"
#include "game/menus/canvas/PanelMissionsMap.h"

namespace Menu {

REGISTER_TYPE(PanelArsenal);

void PanelArsenal::Reflect(engine::Type<PanelArsenal>& type) {
    type.Base<BasePanel>();
    type.Method("OnClickToStart", &PanelArsenal::OnClickToStart);
}

void PanelArsenal::OnClickToStart() {
    Open(PanelMissionsMap::PanelName);
}

}  // namespace Menu
