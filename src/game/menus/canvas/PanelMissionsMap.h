#pragma once

#include "game/menus/canvas/BasePanel.h"

namespace Menu {

/// The map panel of the canvas menus.
// TODO(#12): the region cards, the mission browser and the videos.
class PanelMissionsMap : public BasePanel {
public:
    static constexpr const char* PanelName = "MissionsMap";

    static void Reflect(engine::Type<PanelMissionsMap>& type);

    /// Plays the furthest normal mission of the first region, whatever is selected.
    void OnClickToStartGame();
};

}  // namespace Menu
