#pragma once

#include "game/ui/canvas/YorvWindow.h"
#include "game/ui/windows/WindowSwitcher.h"

namespace Menu {

/// The manager of the second family. It ignores its extra windows, and gives open popups the depths 6, 8, 10...
class YorvWindowManager : public WindowSwitcher<YorvWindow, YorvPopupWindow> {
protected:
    int StackPopup(engine::Panel& panel, int depth) override;
};

}  // namespace Menu
