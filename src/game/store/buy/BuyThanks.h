#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

// TODO(#12)
class BuyThanks : public PopupWindow {
public:
    void Show(const std::string& /*title*/, const std::string& /*note*/, engine::Callback<> /*dismissed*/) {
        PopupWindow::Show();
    }
};

}  // namespace Menu
