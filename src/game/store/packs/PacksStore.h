#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// The store window.
// TODO(#12)
class PacksStore : public PopupWindow {
public:
    NESTED_ENUM(Category, Packages, SoftCurrency, HardCurrency, VIP);

    void SelectCategory(Category) {}
};

}  // namespace Menu
