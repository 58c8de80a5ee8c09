#pragma once

#include "game/ui/windows/PanelEnum.h"
#include "game/ui/windows/TweenedWindow.h"

namespace Menu {

/// The base of every window and popup of the menus.
class Window : public TweenedWindow<Window> {
public:
    static void Reflect(engine::Type<Window>& type);

    PanelEnum panelEnum = PanelEnum::Base;

    /// Notes the name under which the canvas panel stack opened it.
    void Init(const std::string& name) { _panelName = name; }
    const std::string& PanelName() const { return _panelName; }

private:
    std::string _panelName;
};

}  // namespace Menu
