/*
 * Opens the quit panel by name through the shared panel manager, and hides this instance again
 * when its reflected back handler runs.
 */
#include "game/menus/canvas/PanelQuit.h"

#include "engine/scene/Reflect.h"
#include "game/ui/canvas/YorvPanelManager.h"

namespace Menu {

REGISTER_TYPE(PanelQuit);

void PanelQuit::Reflect(engine::Type<PanelQuit>& type) {
    type.Base<Window>();
    type.Method("OnClickToBack", &PanelQuit::OnClickToBack);
}

void PanelQuit::Show() {
    YorvPanelManager::Instance()->OpenPanel(PanelName, PanelEnum::Pop, true);
}

void PanelQuit::OnClickToBack() {
    YorvPanelManager::Instance()->HidePanel(*this, true, false);
}

}  // namespace Menu
