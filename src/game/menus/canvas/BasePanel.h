#pragma once

#include "game/ui/windows/Window.h"

namespace Menu {

/// A panel on the base layer of the canvas menus, whose back button leads to the one before it.
class BasePanel : public Window {
public:
    static void Reflect(engine::Type<BasePanel>& type);
    /// In place of the current one.
    static void Open(const std::string& panelName);

    void OnClickToBack();
};

}  // namespace Menu
