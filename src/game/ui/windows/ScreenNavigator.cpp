/*
 * Moves the menus between screens by handing a screen's windows to the window manager and keeping
 * the earlier screens on a stack. A null `_currentScreen` stands for the root, where the initial
 * screen is in view. Start-up plays the music, shows the initial screen and, one frame later,
 * opens the screen the menus were loaded for through the same `ShowScreen` calls that later
 * navigation uses. The back key passes through `BackAction`, which leads to a step back, a quit
 * question or nothing. Listeners learn of each switch through `ScreenChanged`, raised last.
 */
#include "game/ui/windows/ScreenNavigator.h"

#include <algorithm>
#include <array>

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "game/content/levels/LevelData.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/audio/Music.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/menus/arsenal/Upgrades.h"
#include "game/menus/map/RegionsPinsPopulator.h"
#include "game/offers/Offers.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/Store.h"
#include "game/ui/bars/TopBarUI.h"

namespace Menu {

namespace {

/// The popups that name the screen for analytics, by type, in order of precedence.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> PopupScreenNames{{
    {"Menu.NotEnoughEnergy", "MenuEnergyPopup"},
    {"Menu.WeaponInfoRecommendedPopup", "RecommendedParams"},
    {"Menu.StartupBannersPopup", "StartupBannersPopup"},
    {"Menu.CustomBanner", "CustomBannerPopup"},
}};

}  // namespace

void ScreenNavigator::Reflect(engine::Type<ScreenNavigator>& type) {
    type.Field("_rifleView", &ScreenNavigator::_rifleView);
    type.Field("_christmasScreen", &ScreenNavigator::_christmasScreen)
        .Field("_christmasData", &ScreenNavigator::_christmasData);
    type.Field("_initialScreen", &ScreenNavigator::_initialScreen).Field("_hubScreen", &ScreenNavigator::_hubScreen);
    type.Field("_upgradesScreen", &ScreenNavigator::_upgradesScreen);
    type.Field("_arsenalScreen", &ScreenNavigator::_arsenalScreen);
    type.Field("_arsenalCategoriesScreen", &ScreenNavigator::_arsenalCategoriesScreen);
    type.Field("_mapScreen", &ScreenNavigator::_mapScreen);
    type.Field("_upgrades", &ScreenNavigator::_upgrades).Field("_arsenal", &ScreenNavigator::_arsenal);
    type.Field("_backButton", &ScreenNavigator::_backButton).Field("_menuMusic", &ScreenNavigator::_menuMusic);
    type.Field("_windowManager", &ScreenNavigator::_windowManager);
    type.Field("_popupsWindowManager", &ScreenNavigator::_popupsWindowManager);
    type.Field("_pinsPopulator", &ScreenNavigator::_pinsPopulator);
    type.Method("ShowScreen", &ScreenNavigator::ShowScreen);
    type.Method("ShowScreenByName", &ScreenNavigator::ShowScreenByName);
    type.Method("GoBack", &ScreenNavigator::GoBack);
    // Before the popups, or the key that closes one without tweens would also go back.
    type.Order(-10);
}

// The stack holds the screens behind the current one, each at most once. From the root, showing
// the hub, the categories and the arsenal leaves [hub, categories] with the arsenal current;
// showing the hub again then cuts the stack to [] and makes the hub current. The root itself is
// never pushed.
void ScreenNavigator::ShowScreen(engine::Ref<Screen> screen) {
    if (!screen || screen == _currentScreen) return;
    if (const auto earlier = std::ranges::find(_screenStack, screen); earlier != _screenStack.end()) {
        // The target goes as well as what lies above it, because it becomes current; if it stayed,
        // the next step back would lead to the same screen.
        _screenStack.erase(earlier, _screenStack.end());
    } else if (_currentScreen) {
        _screenStack.push_back(_currentScreen);
    }
    _currentScreen = screen;
    _windowManager->ShowWindows(screen->Windows());
    DoScreenAnalytics(screen);
    ScreenChanged(screen);
}

void ScreenNavigator::ShowScreenByName(const std::string& screenName) {
    // A child without a `Screen` component yields null, which `ShowScreen` ignores.
    if (const auto child = Object().FindChild("Screens/" + screenName)) ShowScreen(child->GetComponent<Screen>());
}

void ScreenNavigator::GoBack() {
    if (!(_canGoBackOverride.IsSet() ? _canGoBackOverride : _canGoBack).Allows()) return;
    // With [hub, categories] behind the arsenal, this makes the categories current and leaves
    // [hub]. With an empty stack the current screen becomes null, and the initial screen is shown
    // in its place.
    _currentScreen = _screenStack.empty() ? nullptr : _screenStack.back();
    if (_currentScreen) _screenStack.pop_back();
    const engine::Ref<Screen> screen = _currentScreen ? _currentScreen : _initialScreen;
    _windowManager->ShowWindows(screen->Windows());
    ScreenChanged(screen);
}

void ScreenNavigator::BackAction() {
    // An open popup handles the key in its own `OnFrame`, so the screen behind it must stay put.
    if (_popupsWindowManager->ActivePopupCount() > 0) return;
    if (!_currentScreen) return AskToQuit();
    // The key obeys the same conditions as the visible button, and it waits while the store is
    // processing so that the screen does not change under it.
    if (_backButton->IsActiveInHierarchy() && !App::GetStore()->Processing()) GoBack();
}

void ScreenNavigator::DoScreenAnalytics(const Screen* screen) const {
    // A screen without a name leaves the last reported one in force.
    if (const std::string_view name = AnalyticsName(screen); !name.empty())
        Analytics::SetRelevantScreen(std::string(name));
}

engine::Ref<WeaponData> ScreenNavigator::OverrideArsenalOffer() const {
    return App::GetOffers()->GetOneTimeOffer().OverrideArsenalOffer();
}

void ScreenNavigator::OnWake() {
    // Time scale and the top bar's lock are static state, so values left by an earlier scene would
    // otherwise carry over into the menus.
    engine::Time::SetScale(1);
    TopBarUI::SetLocked(false);
    if (_pinsPopulator) _pinsPopulator->Init();
}

void ScreenNavigator::OnFrame() {
    if (engine::Input::KeyUp(engine::Key::Escape)) BackAction();
}

void ScreenNavigator::ShowInitialScreen() {
    _windowManager->ShowWindows(_initialScreen->Windows());
    DoScreenAnalytics(_initialScreen);
    ScreenChanged(_initialScreen);
}

// The intermediate screens are shown in turn to build the way back: after an arsenal start, two
// steps back reach the hub and a third the root. Other values stay on the initial screen.
void ScreenNavigator::OpenStartupScreen() {
    if (_startupScreen == App::MenusScreen::Hub) {
        ShowScreen(_hubScreen);
    } else if (_startupScreen == App::MenusScreen::MissionUpgrades) {
        ShowScreen(_hubScreen);
        ShowScreen(_upgradesScreen);
        if (_upgrades) _upgrades->SetShowMissionRecommended(true);
    } else if (_startupScreen == App::MenusScreen::Arsenal) {
        // The selection is made before the arsenal's windows are shown, so they open on the right
        // weapon.
        if (_arsenal) PrepareArsenal();
        ShowScreen(_hubScreen);
        ShowScreen(_arsenalCategoriesScreen);
        ShowScreen(_arsenalScreen);
    }
}

engine::Routine ScreenNavigator::StartUp() {
    Framework::Music::Play(_menuMusic);
    ShowInitialScreen();
    AWAIT(engine::NextFrame());
    // While the tutorial blocks the menus, the player stays on the initial screen and the
    // requested one is not opened.
    if (!App::User()->TutorialBlockMenuAccess()) OpenStartupScreen();
}

// An override from the one-time offer wins outright and is cleared, so it steers a single opening.
// Otherwise the in-game offer picks the selected weapon, while the one-time offer is only set as
// the offer and does not move the selection.
void ScreenNavigator::PrepareArsenal() {
    Offers& offers = *App::GetOffers();
    if (const auto weapon = OverrideArsenalOffer()) {
        PutArsenalOn(weapon);
        offers.GetOneTimeOffer().SetOverrideArsenalOffer(nullptr);
        return;
    }
    if (const auto weapon = offers.GetWeaponInGameOffer().CurrentOffer()) PutArsenalOn(weapon);
    if (const auto weapon = offers.GetOneTimeOffer().CurrentOffer()) _arsenal->SetOffer(weapon);
}

void ScreenNavigator::PutArsenalOn(engine::Ref<WeaponData> weapon) {
    _arsenal->SetSelectedCategory(weapon->WeaponCategory());
    _arsenal->SetShowSpecial(weapon->IsSpecial());
    _arsenal->SetSelectedWeapon(weapon);
}

std::string_view ScreenNavigator::AnalyticsName(const Screen* screen) const {
    if (screen == _initialScreen || screen == _hubScreen) return "MainMenu";
    if (screen == _upgradesScreen) return "Upgrades";
    if (screen == _arsenalCategoriesScreen) return "FeaturedWeapon";
    if (screen == _arsenalScreen) return "Arsenal";
    // The table is the outer loop, so its order decides and not that of the windows: with a custom
    // banner and the energy popup both active, the result is "MenuEnergyPopup".
    for (const auto& [typeName, name] : PopupScreenNames) {
        for (const auto& window : _popupsWindowManager->ActiveWindows()) {
            if (window->Reflection().IsNamed(typeName)) return name;
        }
    }
    return {};
}

}  // namespace Menu
