#pragma once

#include "game/ui/windows/Window.h"

namespace Menu {

/// The windows that are shown together as one screen of the menus.
class Screen : public engine::Component {
public:
    static void Reflect(engine::Type<Screen>& type);

    const std::vector<engine::Ref<Window>>& Windows() const { return _windows; }

private:
    std::vector<engine::Ref<Window>> _windows;
};

}  // namespace Menu
