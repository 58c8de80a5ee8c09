#pragma once

#include "game/ui/windows/Window.h"

namespace Menu {

/// The mission browser of the map.
// TODO(#12)
class Missions : public Window {
public:
    void TryStartMission() {}
    void StartMission() {}
};

}  // namespace Menu
