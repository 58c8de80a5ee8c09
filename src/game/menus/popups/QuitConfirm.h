#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// Asks whether to leave the game. The reminders are scheduled while it is open, in case the answer is yes.
class QuitConfirm : public PopupWindow {
public:
    static void Reflect(engine::Type<QuitConfirm>& type);

    /// Starts the exit flow, and stays open.
    void Confirm();
    /// Its own closing, once for each opening.
    void HandleDismissed(engine::Ref<Window> window);

protected:
    void OnEnable() override;
};

}  // namespace Menu
