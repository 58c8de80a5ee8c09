#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// Asks the player to rate the game.
// TODO(#12)
class RatingPopup : public PopupWindow {
public:
    void Show(const std::string& /*title*/, const std::string& /*note*/, const std::string& /*accept*/,
              const std::string& /*decline*/) {}
};

}  // namespace Menu
