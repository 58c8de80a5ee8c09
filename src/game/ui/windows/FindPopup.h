#pragma once

#include "game/ui/windows/WindowManager.h"

namespace Menu {

/// The first popup of that class, open or not, under the scene's window managers.
template <class T>
engine::Ref<T> FindPopup() {
    for (const auto& manager : engine::FindComponents<WindowManager>()) {
        for (const auto& popup : manager->PopupWindows()) {
            if (const auto found = popup.As<T>()) return found;
        }
    }
    return nullptr;
}

}  // namespace Menu
