#pragma once

#include <deque>
#include <typeinfo>
#include "engine/scene/Component.h"

#include <vector>

namespace Menu {
class WindowManager;
}

namespace GameScreen {

/// Marks a direct child of the screen manager as one of its screens.
class Screen : public engine::Component {};

/// Shows one in-mission screen at a time, and its popups first in, first out. Both are asked for by component type.
class ScreenManager : public engine::Component {
public:
    static void Reflect(engine::Type<ScreenManager>& type);

    template <class T>
    void ShowScreen() {
        for (const auto& screen : _screenList) screen->Object().SetActive(screen->GetComponent<T>() != nullptr);
    }
    /// Hidden ones too.
    template <class T>
    engine::Ref<T> GetScreen() const {
        for (const auto& screen : _screenList) {
            if (const auto found = screen->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    engine::Ref<Screen> GetActiveScreen() const;
    void ReloadAllScreens();

    /// Shows the last popup that carries `T`, or queues it behind the one that is showing.
    template <class T>
    void ShowPopup() {
        engine::Ref<engine::SceneObject> last;
        for (const auto& popup : _popupList) {
            if (popup && popup->GetComponent<T>()) last = popup;
        }
        if (last) ShowOrQueue(*last);
    }
    /// Of the first popup that carries exactly a `T`, else of the first that carries one of a derived kind; hidden ones
    /// too. A popup of a derived kind words its own content, so it must not stand in for its base's popup.
    template <class T>
    engine::Ref<T> GetPopup() const {
        engine::Ref<T> derived;
        for (const auto& popup : _popupList) {
            const auto found = popup ? popup->GetComponent<T>() : nullptr;
            if (found && typeid(*found) == typeid(T)) return found;
            if (found && !derived) derived = found;
        }
        return derived;
    }
    /// Whether a popup that carries `T` is open in the queue's slot or still waits for it.
    template <class T>
    bool IsShowingOrWaiting() const {
        const auto carries = [](const engine::Ref<engine::SceneObject>& popup) {
            return popup && popup->GetComponent<T>();
        };
        return (carries(_showingPopup) && _showingPopup->IsActiveSelf()) || std::ranges::any_of(popupToShow, carries);
    }
    /// Frees the slot and shows the oldest waiting popup.
    void OnClosePopup();
    /// Popup windows only, queued or not: the level-up and new-city popups are none.
    bool ShowingPopups() const;

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    void ShowOrQueue(engine::SceneObject& popup);
    void FreeSlotIfClosed();

    engine::Ref<Menu::WindowManager> _popupsWindowManager;

    std::vector<engine::Ref<Screen>> _screenList;
    std::vector<engine::Ref<engine::SceneObject>> _popupList;
    engine::Ref<engine::SceneObject> _showingPopup;
    std::deque<engine::Ref<engine::SceneObject>> popupToShow;
    /// How many of the queue's last entries for the shown popup were asked for while it showed.
    int _askedWhileShowing = 0;
};

}  // namespace GameScreen
