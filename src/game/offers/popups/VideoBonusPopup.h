#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

// TODO(#13)
class VideoBonusPopup : public PopupWindow {
public:
    void Show(int /*showType*/, engine::Callback<bool> /*callback*/, bool /*beSelf*/) {}
};

}  // namespace Menu
