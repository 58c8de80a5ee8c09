#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

// TODO(#12)
class GiftVIPPopup : public PopupWindow {
public:
    void Show(engine::Callback<bool> /*buyBack*/, bool /*beUserSelf*/) {}
};

}  // namespace Menu
