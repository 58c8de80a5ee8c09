#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// The settings.
// TODO(#12)
class Options : public PopupWindow {};

}  // namespace Menu
