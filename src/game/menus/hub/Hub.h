#pragma once

#include "game/ui/windows/Window.h"

namespace Menu {

/// The screen from which every other is reached.
// TODO(#12): the weapon stand, the sale markers and the gift buttons.
class Hub : public Window {
public:
    static void Reflect(engine::Type<Hub>& type);

    void OnClickToStore();
};

}  // namespace Menu
