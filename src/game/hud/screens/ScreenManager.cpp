/*
 * Collects the screens and popups once at wake-up and then runs a queue with a single popup slot.
 * A request fills the free slot or joins the end of the queue. Because closing is noticed by
 * polling, each late frame and each new request checks whether the shown popup has been switched
 * off, and the next one then moves up.
 */
#include "game/hud/screens/ScreenManager.h"

#include "engine/scene/Reflect.h"
#include "game/hud/OptionalWidgets.h"
#include "game/ui/windows/Screen.h"
#include "game/ui/windows/WindowManager.h"

namespace GameScreen {

REGISTER_TYPE(Screen);
REGISTER_TYPE(ScreenManager);

void ScreenManager::Reflect(engine::Type<ScreenManager>& type) {
    type.Field("_popupsWindowManager", &ScreenManager::_popupsWindowManager);
    type.Method("OnClosePopup", &ScreenManager::OnClosePopup);
}

void ScreenManager::OnWake() {
    for (const auto& child : Object().Children()) {
        if (const auto screen = child->GetComponent<Screen>()) _screenList.push_back(screen);
    }
    _popupList = _popupsWindowManager->Object().Children();
}

void ScreenManager::OnLateFrame() {
    FreeSlotIfClosed();
}

engine::Ref<Screen> ScreenManager::GetActiveScreen() const {
    for (const auto& screen : _screenList) {
        if (screen->Object().IsActiveInHierarchy()) return screen;
    }
    return nullptr;
}

void ScreenManager::ReloadAllScreens() {
    for (const auto& screen : _screenList) {
        if (!screen->Object().IsActiveInHierarchy()) continue;
        const auto components = screen->Object().GetComponents<engine::Component>();
        // Every component finishes OnWake() before the first OnFirstFrame() runs, so the second
        // pass can rely on its neighbours. Both may run repeatedly on the same component.
        for (const auto& component : components) component->OnWake();
        for (const auto& component : components) component->OnFirstFrame();
    }
}

void ScreenManager::ShowOrQueue(engine::SceneObject& popup) {
    // A popup closed since the last check would otherwise still hold the slot, and the new one
    // would be queued behind it.
    FreeSlotIfClosed();
    if (_showingPopup) {
        if (_showingPopup == &popup) ++_askedWhileShowing;
        popupToShow.emplace_back(popup);
        return;
    }
    _showingPopup = popup;
    _askedWhileShowing = 0;
    popup.SetActive(true);
}

void ScreenManager::FreeSlotIfClosed() {
    // Tests the popup's own switch, so hiding a parent does not count as closing it.
    if (!_showingPopup || _showingPopup->IsActiveSelf()) return;
    // A dialog closes without telling the queue. What was asked of it while it showed refilled the dialog that the
    // player has just answered, so it goes with it: the same question must not open a second time.
    for (auto entry = popupToShow.end(); _askedWhileShowing > 0 && entry != popupToShow.begin();) {
        // Walking from the back removes just the late requests. With A showing, a queue of A, C
        // and one more request for A, the last A goes and the earlier one still opens next.
        --entry;
        if (*entry != _showingPopup) continue;
        entry = popupToShow.erase(entry);
        --_askedWhileShowing;
    }
    OnClosePopup();
}

void ScreenManager::OnClosePopup() {
    _showingPopup = nullptr;
    _askedWhileShowing = 0;
    if (popupToShow.empty()) return;
    _showingPopup = popupToShow.front();
    popupToShow.pop_front();
    ShowIfSet(_showingPopup, true);
}

bool ScreenManager::ShowingPopups() const {
    // Asks the window manager, not the slot, so popups opened outside the queue count as well.
    return !_popupsWindowManager->ActivePopupWindows().empty();
}

}  // namespace GameScreen
