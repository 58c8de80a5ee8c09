/*
 * Registers the window types of the second family, and has a popup dismiss itself when the back
 * key is released.
 */
#include "game/ui/canvas/YorvWindow.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"

namespace Menu {

REGISTER_TYPE(YorvWindow);
REGISTER_TYPE(YorvPopupWindow);

void YorvPopupWindow::Reflect(engine::Type<YorvPopupWindow>& type) {
    type.Base<YorvWindow>();
    type.Field("_canDismiss", &YorvPopupWindow::_canDismiss);
}

void YorvPopupWindow::OnFrame() {
    // The flag is read at the release, so clearing it while the key is held still keeps the popup
    // open.
    if (_canDismiss && engine::Input::KeyUp(engine::Key::Escape)) Dismiss();
}

REGISTER_TYPE(YorvScreen);

void YorvScreen::Reflect(engine::Type<YorvScreen>& type) {
    type.Field("_windows", &YorvScreen::_windows);
}

}  // namespace Menu
