/*
 * Routes the opening and closing of base-layer panels through YorvPanelManager, so that panels
 * name their successor by string and need no reference to it.
 */
#include "game/menus/canvas/BasePanel.h"

#include "engine/scene/Reflect.h"
#include "game/ui/canvas/YorvPanelManager.h"

namespace Menu {

void BasePanel::Reflect(engine::Type<BasePanel>& type) {
    type.Base<Window>();
    type.Method("OnClickToBack", &BasePanel::OnClickToBack);
}

void BasePanel::Open(const std::string& panelName) {
    YorvPanelManager::Instance()->OpenPanel(panelName, PanelEnum::Base, true);
}

void BasePanel::OnClickToBack() {
    YorvPanelManager::Instance()->HidePanel(*this, true, true);
}

}  // namespace Menu
