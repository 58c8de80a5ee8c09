#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// The arena's lobby.
// TODO(#15)
class PVPReady : public PopupWindow {
public:
    bool IsMatching() const { return false; }
    void HideMatching() {}
    void UpdateScoreCallBack() {}
};

}  // namespace Menu
