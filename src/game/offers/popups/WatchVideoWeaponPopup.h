#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// Offers a weapon for a number of videos.
// TODO(#13)
class WatchVideoWeaponPopup : public PopupWindow {};

}  // namespace Menu
