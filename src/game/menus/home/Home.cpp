/*
 * Runs the title screen on top of TitleWindow: it logs the loading steps, picks the buttons to
 * show and plays the logo. Several steps run once, guarded by flags that std::exchange reads and
 * sets together.
 */
#include "game/menus/home/Home.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/USDKUtils.h"
#include "game/ui/windows/Control.h"
#include "game/ui/windows/GetRewardPopup.h"

namespace Menu {

namespace {

constexpr int TitleWokeLogStep = 2;
constexpr int FirstLoadLogStep = 3;
constexpr int GiftDiamonds = 5;

}  // namespace

REGISTER_TYPE(Home);

void Home::Reflect(engine::Type<Home>& type) {
    type.Base<TitleWindow>();
    type.Field("_homoLogoControl", &Home::_homoLogoControl).Field("_topBar", &Home::_topBar);
    type.Field("_getRewardPop", &Home::_getRewardPop).Field("btnCDKey", &Home::btnCDKey);
    type.Method("OnClickToExit", &Home::OnClickToExit);
}

void Home::SetLoadLevelProgress(bool beLoad, engine::Ref<LevelData> level) {
    // Only the first call gets past this flag, whatever its arguments, so the load bar and the log
    // step aren't repeated.
    if (std::exchange(beLoadLevelProgress, true)) return;
    ShowLoadBar(beLoad, level);
    SDKInit::SendEnterGameLog(FirstLoadLogStep, false);
}

void Home::OnClickToExit() {
    AskToQuitGame();
}

void Home::GiveGems() {
    UserSelf::Profile& user = *App::User();
    // The received flag is set together with the gems and saved with them, so a later call adds
    // nothing.
    if (user.HasReceivedFacebookGems()) return;
    user.AddHardCurrency(GiftDiamonds);
    user.SetHasReceivedFacebookGems(true);
    App::SaveGame();
}

void Home::OnWake() {
    TitleWindow::OnWake();
    SDKInit::SendEnterGameLog(TitleWokeLogStep, false);
}

void Home::OnFirstFrame() {
    // The platform test comes first, so elsewhere beADPre is left untouched.
    if (UserAppraiseScoreManager::IsDomesticAndroid() && !std::exchange(beADPre, true)) USDKUtils::UCommon::GetAdPage();
}

void Home::OnEnable() {
    // Hidden while this screen is enabled; OnDisable shows it again.
    if (_topBar) _topBar->SetActive(false);
    TitleWindow::OnEnable();
    if (_homoLogoControl) ShowLogo();
    // These settings follow the base call so that they have the last word on the buttons.
    if (UserAppraiseScoreManager::IsDomesticAndroid()) _facebookButton->SetActive(false);
    btnExit->SetActive(true);
    btnCDKey->SetActive(true);
    if (btnRestore) btnRestore->SetActive(false);
}

void Home::OnDisable() {
    if (_topBar) _topBar->SetActive(true);
    TitleWindow::OnDisable();
}

void Home::ShowLogo() {
    _homoLogoControl->Object().SetActive(false);
    // The entrance plays once, and later visits go straight to the idle logo.
    if (std::exchange(beLogoAni, false)) {
        StartRoutine(AppearLogo());
        return;
    }
    _homoLogoControl->Object().SetActive(true);
    _homoLogoControl->ShowIdle();
}

// The logo stays hidden until the loading indicator has gone, so its entrance doesn't play during
// loading.
engine::Routine Home::AppearLogo() {
    while (App::LoadingIndicator() && App::LoadingIndicator()->IsActiveSelf()) AWAIT(engine::NextFrame());
    AWAIT(engine::EndOfFrame());
    _homoLogoControl->Object().SetActive(true);
    _homoLogoControl->ShowAppear();
}

}  // namespace Menu
