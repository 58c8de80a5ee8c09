#pragma once

#include <string>

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// Tells that the arena needs a connection.
// TODO(#15)
class NetworkingTipPopup : public PopupWindow {
public:
    using PopupWindow::Show;
    void Show(const std::string& /*text*/, engine::Callback<> /*closed*/) {}
};

}  // namespace Menu
