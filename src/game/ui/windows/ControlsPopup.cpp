/*
 * Shows the options screen through the linked navigator and then dismisses the popup. The
 * navigator is followed without a test, so the scene has to set it.
 */
#include "game/ui/windows/ControlsPopup.h"

#include "engine/scene/Reflect.h"

namespace Menu {

REGISTER_TYPE(ControlsPopup);

void ControlsPopup::Reflect(engine::Type<ControlsPopup>& type) {
    type.Base<PopupWindow>();
    type.Field("_options", &ControlsPopup::_options).Field("_control", &ControlsPopup::_control);
    type.Method("GoToSettings", &ControlsPopup::GoToSettings);
}

void ControlsPopup::GoToSettings() {
    _control->ShowScreen(_options);
    Dismiss();
}

}  // namespace Menu
