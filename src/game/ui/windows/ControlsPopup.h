#pragma once

#include "game/ui/windows/Control.h"

namespace Menu {

/// A popup about the controls, with a way to the options screen.
class ControlsPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<ControlsPopup>& type);

    void GoToSettings();

private:
    engine::Ref<Screen> _options;
    engine::Ref<Control> _control;
};

}  // namespace Menu
