#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// Offers a refill of the arena energy.
// TODO(#15)
class NotEnoughPVPEnergy : public PopupWindow {};

}  // namespace Menu
