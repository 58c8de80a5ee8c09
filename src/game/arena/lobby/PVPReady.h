#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// The arena's lobby.
// TODO(#15)
class PVPReady : public PopupWindow {
public:
    void HideMatching() {}
};

}  // namespace Menu
