/*
 * Remembers the next screen by its object's name and the types of its windows, not by a pointer.
 * One query compares the types, the other searches by name.
 */
#include "game/ui/AppMenusNavigationInfo.h"

namespace {

std::vector<std::type_index> WindowTypesOf(const Menu::Screen& screen) {
    std::vector<std::type_index> types;
    for (const Menu::Window* window : screen.Windows()) types.emplace_back(typeid(*window));
    return types;
}

}  // namespace

void AppMenusNavigationInfo::SetNextScreenToShow(const Menu::Screen& screen) {
    _nextScreen = {screen.Object().Name(), WindowTypesOf(screen)};
}

bool AppMenusNavigationInfo::IsScreenObjectToOpen(const Menu::Screen& screen) const {
    // The lists must agree in length and order, so the same windows in another order do not match.
    // With no screen recorded the answer is false.
    return _nextScreen && _nextScreen->windowsTypeList == WindowTypesOf(screen);
}

engine::Ref<Menu::Screen> AppMenusNavigationInfo::SearchScreenToShow(const engine::SceneObject& parent) const {
    // Inactive screens are included, so a hidden one can be found. The first with the recorded
    // name wins.
    for (const auto& screen : parent.GetComponentsInChildren<Menu::Screen>(engine::Inactive::Include)) {
        if (_nextScreen && screen->Object().Name() == _nextScreen->name) return screen;
    }
    return nullptr;
}
