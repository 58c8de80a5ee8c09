#pragma once

#include "game/app/App.h"
#include "game/delivery/audio/AudioClipInfo.h"
#include "game/ui/windows/BackVeto.h"
#include "game/ui/windows/ComponentOn.h"
#include "game/ui/windows/Screen.h"
#include "game/ui/windows/WindowManager.h"

class LevelData;
class RifleView;
class WeaponData;

namespace Menu {

class Arsenal;
class RegionsPinsPopulator;
class Upgrades;

/// What both menu controllers do: switch screens, keep the way back, and open the screen that the menus were loaded
/// for. At the root there is no current screen.
class ScreenNavigator : public engine::Component {
public:
    static void Reflect(engine::Type<ScreenNavigator>& type);

    /// With the new screen, which is the initial one at the root.
    engine::Event<engine::Ref<Screen>> ScreenChanged;

    /// Unwinds the way back if the screen is on it.
    void ShowScreen(engine::Ref<Screen> screen);
    /// Of a child of "Screens"; an unknown name does nothing.
    void ShowScreenByName(const std::string& screenName);
    virtual void GoBack();
    /// What the back key does.
    virtual void BackAction();
    void DoScreenAnalytics(const Screen* screen) const;

    engine::Ref<Screen> CurrentScreen() const { return _currentScreen; }
    engine::Ref<WindowManager> GetWindowManager() const { return _windowManager; }
    App::MenusScreen StartupScreen() const { return _startupScreen; }
    void SetStartupScreen(App::MenusScreen screen) { _startupScreen = screen; }
    BackVeto& CanGoBack() { return _canGoBack; }
    /// Decides alone while it is set.
    BackVeto& CanGoBackOverride() { return _canGoBackOverride; }
    /// The weapon on which the one-time offer wants the arsenal to open.
    engine::Ref<WeaponData> OverrideArsenalOffer() const;

protected:
    void OnWake() override;
    void OnFirstFrame() override { StartRoutine(StartUp()); }
    void OnFrame() override;

    virtual void ShowInitialScreen();
    virtual void OpenStartupScreen();
    virtual void AskToQuit() = 0;

    engine::Ref<Screen> _initialScreen, _hubScreen, _upgradesScreen, _arsenalScreen, _arsenalCategoriesScreen,
        _mapScreen;
    ComponentOn<Upgrades> _upgrades;
    ComponentOn<Arsenal> _arsenal;
    engine::Ref<WindowManager> _popupsWindowManager;

private:
    engine::Routine StartUp();
    void PrepareArsenal();
    void PutArsenalOn(engine::Ref<WeaponData> weapon);
    std::string_view AnalyticsName(const Screen* screen) const;

    // Authored with the menus; the screens that use them reach them in their own ways.
    ComponentOn<RifleView> _rifleView;
    engine::Ref<Screen> _christmasScreen;
    engine::Ref<LevelData> _christmasData;

    engine::Ref<engine::SceneObject> _backButton;
    Framework::AudioClipInfo _menuMusic;
    engine::Ref<WindowManager> _windowManager;
    ComponentOn<RegionsPinsPopulator> _pinsPopulator;

    std::vector<engine::Ref<Screen>> _screenStack;
    engine::Ref<Screen> _currentScreen;
    BackVeto _canGoBack;
    BackVeto _canGoBackOverride;
    App::MenusScreen _startupScreen = App::MenusScreen::Default;
};

}  // namespace Menu
