#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

// TODO(#15)
class PVPPlayUserInfoPopup : public PopupWindow {
public:
    void Show(bool /*beRelive*/, float /*reliveDownTime*/) {}
};

}  // namespace Menu
