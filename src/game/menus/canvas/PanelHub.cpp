#include "game/menus/canvas/PanelHub.h"

#include "engine/scene/Reflect.h"
#include "game/menus/canvas/PanelMissionsMap.h"

namespace Menu {

REGISTER_TYPE(PanelHub);

void PanelHub::Reflect(engine::Type<PanelHub>& type) {
    type.Base<BasePanel>();
    type.Method("OnClickToStart", &PanelHub::OnClickToStart);
}

void PanelHub::OnClickToStart() {
    Open(PanelMissionsMap::PanelName);
}

}  // namespace Menu
