#pragma once

#include <optional>
#include <typeindex>

#include "game/ui/windows/Screen.h"

/// Remembers a menu screen across a mission, by its object's name and the classes of its windows.
class AppMenusNavigationInfo {
public:
    struct CachedScreeninfo {
        std::string name;
        std::vector<std::type_index> windowsTypeList;
    };

    bool HasScreenToShowFromGame() const { return _hasScreenToShowFromGame; }
    void SetHasScreenToShowFromGame(bool value) { _hasScreenToShowFromGame = value; }
    const std::optional<CachedScreeninfo>& NextScreenToShowInfo() const { return _nextScreen; }
    void SetNextScreenToShowInfo(std::optional<CachedScreeninfo> info) { _nextScreen = std::move(info); }

    void SetNextScreenToShow(const Menu::Screen& screen);
    /// Whether its windows are of the remembered classes, in order.
    bool IsScreenObjectToOpen(const Menu::Screen& screen) const;
    /// The first screen of the remembered name below an object, active or not.
    engine::Ref<Menu::Screen> SearchScreenToShow(const engine::SceneObject& parent) const;

private:
    bool _hasScreenToShowFromGame = false;
    std::optional<CachedScreeninfo> _nextScreen;
};
