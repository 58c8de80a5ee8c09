#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// Offers a refill of the mission energy.
// TODO(#12)
class NotEnoughEnergy : public PopupWindow {
public:
    using PopupWindow::Show;
    void Show(bool /*beSelf*/, int /*showType*/) { Show(); }
};

}  // namespace Menu
