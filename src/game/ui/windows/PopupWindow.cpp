/*
 * Adds back-key closing to a window, with a timed hold that suspends it by clearing the same
 * `_canDismiss` flag that callers can set.
 */
#include "game/ui/windows/PopupWindow.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "game/app/utils/Waits.h"
#include "game/ui/canvas/YorvPanelManager.h"

namespace Menu {

REGISTER_TYPE(PopupWindow);

void PopupWindow::Reflect(engine::Type<PopupWindow>& type) {
    type.Base<Window>();
    type.Field("_canDismiss", &PopupWindow::_canDismiss);
    type.Method("OnClickToGoBack", &PopupWindow::OnClickToGoBack).Method("DoClose", &PopupWindow::DoClose);
}

void PopupWindow::OnClickToGoBack() {
    if (const auto panels = YorvPanelManager::Instance()) panels->HidePanel(*this, true, false);
}

// `DoClose` runs right after `Dismiss` starts, so the closing tweens may still be playing.
void PopupWindow::OnFrame() {
    if (!_canDismiss || !engine::Input::KeyUp(engine::Key::Escape)) return;
    Dismiss();
    DoClose();
}

// Zero or less starts no routine and leaves `_canDismiss` as it was.
void PopupWindow::HoldForViewTime(float seconds) {
    if (seconds > 0) _viewTimer = StartRoutine(HoldFor(seconds));
}

engine::Routine PopupWindow::HoldFor(float seconds) {
    SetCanDismiss(false);
    AWAIT(Utils::WaitForSecondsNoTimeScale(seconds));
    SetCanDismiss(true);
}

}  // namespace Menu
