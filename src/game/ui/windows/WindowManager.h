#pragma once

#include "game/ui/windows/PopupWindow.h"
#include "game/ui/windows/WindowSwitcher.h"

namespace Menu {

/// The manager of the live menus' windows. Open popups get the depths and sorting orders 6, 11, 16...
class WindowManager : public WindowSwitcher<Window, PopupWindow> {
public:
    /// Its active children, then its active extra windows.
    WindowList ActiveWindows() const override;
    /// The open popup with the greatest depth, or none.
    engine::Ref<PopupWindow> ActivePopupTop() const;

protected:
    int StackPopup(engine::Panel& panel, int depth) override;
};

}  // namespace Menu
