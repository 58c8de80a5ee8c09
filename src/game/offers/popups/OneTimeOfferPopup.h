#pragma once

#include "game/ui/windows/PopupWindow.h"

class WeaponData;

namespace Menu {

// TODO(#13)
class OneTimeOfferPopup : public PopupWindow {
public:
    engine::Event<> OnMoreInfoPressed;

    void SetInfo(engine::Ref<WeaponData>) {}
};

}  // namespace Menu
