#pragma once

#include "game/ui/windows/Window.h"

namespace Menu {

/// A window that the back key closes.
class PopupWindow : public Window {
public:
    static void Reflect(engine::Type<PopupWindow>& type);

    bool CanDismiss() const { return _canDismiss; }
    void SetCanDismiss(bool can) { _canDismiss = can; }

    /// Closes it through the canvas panel stack; without one it does nothing.
    virtual void OnClickToGoBack();
    /// Follows `Dismiss` when the back key closed it.
    virtual void DoClose() {}

protected:
    void OnFrame() override;
    /// Keeps the back key from closing it for `seconds` of real time, so that it is seen before it goes.
    void HoldForViewTime(float seconds);
    bool IsHoldingForViewTime() const { return _viewTimer.IsRunning(); }

private:
    engine::Routine HoldFor(float seconds);

    bool _canDismiss = true;
    engine::RoutineHandle _viewTimer;
};

}  // namespace Menu
