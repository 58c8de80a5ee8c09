#pragma once

#include "game/store/buy/BuyPanel.h"
#include "game/ui/windows/PopupWindow.h"

class WeaponData;

namespace Menu {

// TODO(#12)
class BuyWeaponLockedTier : public PopupWindow {
public:
    void Show(engine::Ref<WeaponData>, int /*quantity*/, BuyPanel::Options, engine::Callback<bool> /*result*/) {}
};

}  // namespace Menu
