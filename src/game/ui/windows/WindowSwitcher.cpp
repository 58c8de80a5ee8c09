/*
 * Switches a manager's child windows in two phases: ShowWindows dismisses the active windows that
 * are not wanted, and CheckDismissedDone shows the wanted ones once the last of those has gone. In
 * between, control rests with the windows' Dismissed and Shown events, whose handlers strike
 * windows off two lists; when both are empty the manager is idle. Calls into a window can run
 * listeners that begin another transition, so the loops around them walk copies and compare
 * _windowChangeCount. Separately, a popup that is about to open has the open popups stacked anew.
 * The wait routines poll this state once a frame.
 */
#include "game/ui/windows/WindowSwitcher.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Panel.h"
#include "game/ui/canvas/YorvWindow.h"
#include "game/ui/windows/InputBlock.h"
#include "game/ui/windows/PopupWindow.h"

namespace Menu {

namespace {

// Looks at direct children only and keeps their order, which for popups becomes the stacking
// order. With Inactive::Skip a child's ancestors must be active too, so an inactive manager yields
// an empty list.
template <class T>
std::vector<engine::Ref<T>> OnChildren(const engine::SceneObject& parent, engine::Inactive inactive) {
    std::vector<engine::Ref<T>> found;
    for (const auto& child : parent.Children()) {
        const auto component = child->GetComponent<T>();
        if (component && (inactive == engine::Inactive::Include || child->IsActiveInHierarchy()))
            found.push_back(component);
    }
    return found;
}

/// One for all managers of a family.
template <class WindowType>
InputBlock familyInputBlock;

}  // namespace

template <class WindowType, class PopupType>
void WindowSwitcher<WindowType, PopupType>::Reflect(engine::Type<WindowSwitcher>& type) {
    type.Field("_blockInputInTransitions", &WindowSwitcher::_blockInputInTransitions);
    type.Field("_extraWindows", &WindowSwitcher::_extraWindows);
    type.Field("_startPopupDepth", &WindowSwitcher::_startPopupDepth);
    type.Method("HideAllWindows", &WindowSwitcher::HideAllWindows);
}

template <class WindowType, class PopupType>
void WindowSwitcher<WindowType, PopupType>::ShowWindows(const WindowList& showWindows) {
    // Must come before the lists are replaced, since it finds the handlers to remove through them.
    DropTransition();
    const int change = ++_windowChangeCount;
    SaveUICameras();
    _windowsToShow = showWindows;
    _windowsToDismiss = ActiveWindows();
    // Windows that are both open and wanted stay open, yet still get Show() later: with A and B
    // active and B and C asked for, A is dismissed, then B and C are shown.
    std::erase_if(_windowsToDismiss, [&](const auto& window) { return std::ranges::count(showWindows, window) > 0; });
    for (const auto& window : WindowList(_windowsToDismiss)) {
        engine::Guarded(window, [&] { window->Dismiss(); });
        // A listener may have begun another transition.
        if (change != _windowChangeCount) return;
    }
    // Handlers are added only after this, so a window that was done within Dismiss() has to leave
    // the list here, or the show phase would go on waiting for it.
    std::erase_if(_windowsToDismiss, [](const auto& window) { return !window || !window->IsTransitioning(); });
    for (const auto& window : _windowsToDismiss) window->Dismissed.Add(this, &WindowSwitcher::HandleDismissed);
    // With nothing left to wait for, the new windows are shown within this same call.
    CheckDismissedDone();
}

template <class WindowType, class PopupType>
auto WindowSwitcher<WindowType, PopupType>::ActiveWindows() const -> WindowList {
    return OnChildren<WindowType>(Object(), engine::Inactive::Skip);
}

template <class WindowType, class PopupType>
auto WindowSwitcher<WindowType, PopupType>::PopupWindows() const -> PopupList {
    return OnChildren<PopupType>(Object(), engine::Inactive::Include);
}

template <class WindowType, class PopupType>
auto WindowSwitcher<WindowType, PopupType>::ActivePopupWindows() const -> PopupList {
    return OnChildren<PopupType>(Object(), engine::Inactive::Skip);
}

template <class WindowType, class PopupType>
engine::Routine WindowSwitcher<WindowType, PopupType>::DoWaitTransitions() {
    do {
        AWAIT(engine::NextFrame());
    } while (!IsIdle());
}

// Being active is not enough: a wanted window stays in _windowsToShow while the others are being
// dismissed and until its own opening has ended.
template <class WindowType, class PopupType>
engine::Routine WindowSwitcher<WindowType, PopupType>::DoWaitWindowShow(engine::Ref<WindowType> window) {
    do {
        AWAIT(engine::NextFrame());
    } while (!window->Object().IsActiveInHierarchy() || std::ranges::count(_windowsToShow, window) > 0);
}

// Ends when ShowWindows is called again, not when that transition is over; DoWaitTransitions waits
// for the latter.
template <class WindowType, class PopupType>
engine::Routine WindowSwitcher<WindowType, PopupType>::DoWaitWindowChange() {
    const int count = _windowChangeCount;
    while (_windowChangeCount == count) AWAIT(engine::NextFrame());
}

template <class WindowType, class PopupType>
void WindowSwitcher<WindowType, PopupType>::OnEnable() {
    // Closed popups are included, since they are the ones that will open. A popup has to be a
    // child by now to be heard.
    for (const auto& popup : PopupWindows()) {
        popup->WillShow.Add(this, &WindowSwitcher::HandleWillShowPopup);
        popup->WillDismiss.Add(this, &WindowSwitcher::HandleWillDismissPopup);
    }
}

template <class WindowType, class PopupType>
void WindowSwitcher<WindowType, PopupType>::OnDisable() {
    // IsIdle reads the lists that DropTransition empties, so the input has to be released first.
    if (!IsIdle()) RestoreUICameras();
    DropTransition();
    for (const auto& popup : PopupWindows()) {
        popup->WillShow.Remove(this, &WindowSwitcher::HandleWillShowPopup);
        popup->WillDismiss.Remove(this, &WindowSwitcher::HandleWillDismissPopup);
    }
}

template <class WindowType, class PopupType>
void WindowSwitcher<WindowType, PopupType>::DropTransition() {
    // While dismissals are still running, the wanted windows have no handlers yet; Remove is
    // called for them all the same.
    for (WindowType* window : std::exchange(_windowsToShow, {})) {
        if (!window) continue;
        window->Shown.Remove(this, &WindowSwitcher::HandleShown);
        window->Dismissed.Remove(this, &WindowSwitcher::HandleShown);
    }
    for (WindowType* window : std::exchange(_windowsToDismiss, {})) {
        if (window) window->Dismissed.Remove(this, &WindowSwitcher::HandleDismissed);
    }
}

template <class WindowType, class PopupType>
void WindowSwitcher<WindowType, PopupType>::CheckDismissedDone() {
    if (!_windowsToDismiss.empty()) return;
    const int change = _windowChangeCount;
    for (const auto& window : WindowList(_windowsToShow)) {
        engine::Guarded(window, [&] { window->Show(); });
        if (change != _windowChangeCount) return;
    }
    // As with the dismissals, a window that has opened at once is not waited for.
    std::erase_if(_windowsToShow, [](const auto& window) { return !window || !window->IsTransitioning(); });
    for (const auto& window : _windowsToShow) {
        window->Shown.Add(this, &WindowSwitcher::HandleShown);
        // One that is closed before it has opened never raises `Shown`.
        window->Dismissed.Add(this, &WindowSwitcher::HandleShown);
    }
    // After HideAllWindows there is nothing to show, so the transition ends here and not in
    // HandleShown.
    if (_windowsToShow.empty()) RestoreUICameras();
}

template <class WindowType, class PopupType>
void WindowSwitcher<WindowType, PopupType>::HandleDismissed(engine::Ref<WindowType> window) {
    window->Dismissed.Remove(this, &WindowSwitcher::HandleDismissed);
    // While the whole scene is being switched off there is nothing to show any more.
    if (std::erase(_windowsToDismiss, window) > 0 && Object().IsActiveInHierarchy()) CheckDismissedDone();
    // The show phase, which otherwise leads to the release, is skipped in this case, so the input
    // is released here.
    if (!Object().IsActiveInHierarchy()) RestoreUICameras();
}

// Serves both Shown and Dismissed, so either one ends the wait for a window and both are
// unsubscribed. The call that empties the list releases the input.
template <class WindowType, class PopupType>
void WindowSwitcher<WindowType, PopupType>::HandleShown(engine::Ref<WindowType> window) {
    window->Shown.Remove(this, &WindowSwitcher::HandleShown);
    window->Dismissed.Remove(this, &WindowSwitcher::HandleShown);
    std::erase(_windowsToShow, window);
    if (IsIdle()) RestoreUICameras();
}

template <class WindowType, class PopupType>
void WindowSwitcher<WindowType, PopupType>::HandleWillShowPopup(engine::Ref<WindowType> /*window*/) {
    // The whole stack is counted afresh, which closes gaps: with popups at 6, 11 and 16, once the
    // middle one has closed, the third moves to 11 when the next popup opens. A popup without a
    // panel takes up no depth.
    int depth = _startPopupDepth;
    for (const engine::Component* popup : ActivePopupWindows()) {
        if (const auto panel = popup->GetComponent<engine::Panel>()) depth = StackPopup(*panel, depth);
    }
}

template <class WindowType, class PopupType>
void WindowSwitcher<WindowType, PopupType>::SaveUICameras() {
    if (_blockInputInTransitions) familyInputBlock<WindowType>.Block();
}

template <class WindowType, class PopupType>
void WindowSwitcher<WindowType, PopupType>::RestoreUICameras() {
    if (_blockInputInTransitions) familyInputBlock<WindowType>.Release();
}

// The templates are defined in this source file, so other files can link only against the pairs
// named here; a further family needs its own line.
template class WindowSwitcher<Window, PopupWindow>;
template class WindowSwitcher<YorvWindow, YorvPopupWindow>;

}  // namespace Menu
