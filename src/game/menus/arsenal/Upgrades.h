#pragma once

#include "game/ui/windows/Window.h"

namespace Menu {

// TODO(#12)
class Upgrades : public Window {
public:
    void SetShowMissionRecommended(bool) {}
};

}  // namespace Menu
