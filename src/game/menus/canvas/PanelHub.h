#pragma once

#include "game/menus/canvas/BasePanel.h"

namespace Menu {

/// The hub panel of the canvas menus.
// TODO(#12): the weapon stand and the gift buttons.
class PanelHub : public BasePanel {
public:
    static constexpr const char* PanelName = "Hub";

    static void Reflect(engine::Type<PanelHub>& type);

    void OnClickToStart();
};

}  // namespace Menu
