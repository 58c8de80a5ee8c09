#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Panel;
}

namespace Menu {

/// What the window managers of both families do. It shows one set of its child windows at a time, dismissing the
/// others first, and stacks its open popups in the order of its children.
template <class WindowType, class PopupType>
class WindowSwitcher : public engine::Component {
public:
    using WindowList = std::vector<engine::Ref<WindowType>>;
    using PopupList = std::vector<engine::Ref<PopupType>>;

    static void Reflect(engine::Type<WindowSwitcher>& type);

    /// Abandons a transition that is still running.
    void ShowWindows(const WindowList& showWindows);
    void HideAllWindows() { ShowWindows({}); }

    virtual WindowList ActiveWindows() const;
    PopupList PopupWindows() const;
    PopupList ActivePopupWindows() const;
    int ActivePopupCount() const { return static_cast<int>(ActivePopupWindows().size()); }

    /// Each wait lasts at least a frame. The first form runs on the manager, the second wherever it is awaited.
    engine::RoutineHandle WaitTransitions() { return StartRoutine(DoWaitTransitions()); }
    engine::Routine DoWaitTransitions();
    engine::RoutineHandle WaitWindowShow(engine::Ref<WindowType> window) {
        return StartRoutine(DoWaitWindowShow(window));
    }
    engine::Routine DoWaitWindowShow(engine::Ref<WindowType> window);
    engine::RoutineHandle WaitWindowChange() { return StartRoutine(DoWaitWindowChange()); }
    engine::Routine DoWaitWindowChange();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Puts an open popup's panel at a depth, and answers the depth of the next.
    virtual int StackPopup(engine::Panel& panel, int depth) = 0;
    const WindowList& ExtraWindows() const { return _extraWindows; }

private:
    bool IsIdle() const { return _windowsToShow.empty() && _windowsToDismiss.empty(); }
    void DropTransition();
    void CheckDismissedDone();
    void HandleDismissed(engine::Ref<WindowType> window);
    void HandleShown(engine::Ref<WindowType> window);
    void HandleWillShowPopup(engine::Ref<WindowType> window);
    /// Nothing to do: the popups that stay keep their places.
    void HandleWillDismissPopup(engine::Ref<WindowType>) {}
    void SaveUICameras();
    void RestoreUICameras();

    bool _blockInputInTransitions = false;
    WindowList _extraWindows;
    int _startPopupDepth = 6;

    WindowList _windowsToDismiss;
    WindowList _windowsToShow;
    int _windowChangeCount = 0;
};

}  // namespace Menu
