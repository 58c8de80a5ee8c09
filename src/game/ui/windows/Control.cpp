/*
 * Adds the menus' special cases to the general screen navigation and hands everything else to the
 * base. The back key passes through an open special mission and the arena's matching state before
 * it reaches the navigator. Startup and quitting work with the shared panel registry, which has to
 * exist by then.
 */
#include "game/ui/windows/Control.h"

#include "engine/scene/Reflect.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/events/special/SpecialMissionScene.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/menus/popups/QuitConfirm.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/linker/USDKManager.h"
#include "game/ui/bars/TopBarUI.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

namespace {

constexpr int MenusWokeLogStep = 1;

bool IsMatchingForArena() {
    const ComponentOn<PVPReady>& lobby = PanelControl::Instance()->_pvpReady;
    // The lobby counts only while its own object is active. The first test keeps an unset
    // reference from being followed.
    return lobby && lobby.object->IsActiveSelf() && lobby->IsMatching();
}

}  // namespace

REGISTER_TYPE(Control);

void Control::Reflect(engine::Type<Control>& type) {
    type.Base<ScreenNavigator>();
    type.Field("_quitConfirm", &Control::_quitConfirm).Field("_packsStore", &Control::_packsStore);
}

engine::Ref<Arsenal> Control::ArsenalWindow() const {
    return _arsenal;
}

void Control::GoBack() {
    // The middle test matters when no upgrades screen is set: without it, a null current screen
    // would equal the null reference and going back would be refused.
    if (!App::BeTutorialUpdateByFail || !_upgradesScreen || CurrentScreen() != _upgradesScreen)
        ScreenNavigator::GoBack();
}

void Control::BackAction() {
    if (const auto special = SpecialMissionScene::Instance(); special && special->Object().IsActiveSelf()) {
        special->Dismiss();
    } else if (!IsMatchingForArena()) {
        // During matching the key press is swallowed: nothing closes and no quit question appears.
        ScreenNavigator::BackAction();
    }
}

void Control::OnWake() {
    // Set before the base wakes, so code called from there already finds the instance.
    _instance = this;
    ScreenNavigator::OnWake();
    SDKInit::SendEnterGameLog(MenusWokeLogStep, false);
}

void Control::ShowInitialScreen() {
    ScreenNavigator::ShowInitialScreen();
    TopBarUI::SetViewState(TopBarUI::CurrentTopBarViewState::Default);
}

void Control::OpenStartupScreen() {
    if (StartupScreen() != App::MenusScreen::PVP) return ScreenNavigator::OpenStartupScreen();
    // The arena lobby lies over the map, which is shown after the hub. Without a connection or a
    // lobby the map stays as the last screen shown.
    ShowScreen(_hubScreen);
    ShowScreen(_mapScreen);
    const ComponentOn<PVPReady>& lobby = PanelControl::Instance()->_pvpReady;
    if (lobby && USDKUtils::UCommon::IsHaveInternet()) lobby->Show();
}

void Control::AskToQuit() {
    AskToQuitGame();
}

void AskToQuitGame() {
    if (UserAppraiseScoreManager::IsDomesticAndroid()) return USDKManager::Instance()->sdkInstance->ExitGame();
    PanelControl::Instance()->quitConfirm->Show();
}

}  // namespace Menu
