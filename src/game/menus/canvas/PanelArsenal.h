#pragma once

#include "game/menus/canvas/BasePanel.h"

namespace Menu {

/// The arsenal panel of the canvas menus.
class PanelArsenal : public BasePanel {
public:
    static constexpr const char* PanelName = "Arsenal";

    static void Reflect(engine::Type<PanelArsenal>& type);
    static void Show() { Open(PanelName); }

    void OnClickToStart();
};

}  // namespace Menu
