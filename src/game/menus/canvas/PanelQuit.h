#pragma once

#include "game/ui/windows/Window.h"

namespace Menu {

/// The quit question of the canvas menus.
class PanelQuit : public Window {
public:
    static constexpr const char* PanelName = "QuitConfrim";

    static void Reflect(engine::Type<PanelQuit>& type);
    /// Opens it over the current panel.
    static void Show();

    void OnClickToBack();
};

}  // namespace Menu
