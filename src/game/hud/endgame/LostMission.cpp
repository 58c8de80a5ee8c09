/*
 * Runs the screen of a failed mission: it fills in the texts, relays button presses as events and
 * keeps the retry buttons in step with the profile. Enabling it plays the sound, subscribes to
 * energy changes, reports the loss and may show an advert; disabling it undoes the subscription
 * and hides the top bar. Widgets go through helpers such as ShowIfSet, while the screen manager is
 * used without a check and must be set.
 */
#include "game/hud/endgame/LostMission.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/hud/OptionalWidgets.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/hud/screens/ScreenSteps.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/store/buy/BuyPanel.h"

namespace GameScreen {

REGISTER_TYPE(LostMission);

void LostMission::Reflect(engine::Type<LostMission>& type) {
    type.Field("_message", &LostMission::_message)
        .Field("_tip", &LostMission::_tip)
        .Field("_loseSound", &LostMission::_loseSound)
        .Field("_retryButton", &LostMission::_retryButton)
        .Field("_retryButtonNoEnergy", &LostMission::_retryButtonNoEnergy)
        .Field("_upgradeButton", &LostMission::_upgradeButton)
        .Field("_skipButton", &LostMission::_skipButton)
        .Field("_vipButton", &LostMission::_vipButton)
        .Field("_topBar", &LostMission::_topBar)
        .Field("_optionBtn", &LostMission::_optionBtn)
        .Field("_screenManager", &LostMission::_screenManager)
        .Field("_regionPreviewPortrait", &LostMission::_regionPreviewPortrait);
    type.Method("OnMenu", &LostMission::OnMenu)
        .Method("OnRetry", &LostMission::OnRetry)
        .Method("OnUpgrade", &LostMission::OnUpgrade)
        .Method("OnSkip", &LostMission::OnSkip)
        .Method("OnClickToVIP", &LostMission::OnClickToVIP);
}

void LostMission::SetInfo(const std::string& message, const std::string& tip) {
    WriteIfSet(_message, message);
    if (!tip.empty()) WriteIfSet(_tip, tip);
    ShowSelectedRegion(_regionPreviewPortrait);
    ShowIfSet(_vipButton, !App::HasVIP());
    ShowIfSet(_skipButton, false);
}

void LostMission::SetShowUpgradeButton(bool) {
    ShowIfSet(_upgradeButton, false);
}

engine::Ref<::Menu::BuyPanel> LostMission::GetBuyPanel() const {
    // The result is null without a skip button, so a caller has to test it before use.
    return _skipButton ? _skipButton->GetComponent<::Menu::BuyPanel>() : nullptr;
}

void LostMission::OnClickToVIP() {
    OpenVipOffer();
}

void LostMission::OnEnable() {
    ShowIfSet(_topBar, true);
    if (App::MusicEnabled()) AudioManager::Instance()->PlayAudio(_loseSound.clipName, false, 1);
    // The buttons are set once by hand, because the event below only covers changes that come
    // after the subscription.
    UpdateRetryButtons();
    App::User()->EnergyChanged.Add(this, [this](auto...) { UpdateRetryButtons(); });
    ShowOptionsButtonIfDue(_optionBtn);
    ReportGameOver(false, 0);
    ShowForcedInterstitial();
}

void LostMission::OnDisable() {
    // The profile is reached through App, so App has to be valid first. Removing the handlers here
    // keeps a later enable from adding a second one on top.
    if (App::IsValid()) App::User()->EnergyChanged.RemoveAll(this);
    ShowIfSet(_topBar, false);
}

void LostMission::OnFrame() {
    // While a popup is showing, the back key does not leave the screen.
    if (BackKeyPressed() && !_screenManager->ShowingPopups()) OnMenu();
}

void LostMission::UpdateRetryButtons() {
    // The two buttons exclude each other, and the tutorial block alone picks one; the amount of
    // energy is not read, even though a change of it triggers this method.
    const bool inTutorial = App::User()->TutorialBlockMenuAccess();
    ShowIfSet(_retryButton, !inTutorial);
    ShowIfSet(_retryButtonNoEnergy, inTutorial);
}

void LostMission::ShowForcedInterstitial() {
    const UserScoreGrade segment = UserAppraiseScoreManager::Instance()->GetUserScoreGrade();
    // Just these two user grades get the advert, once for each time the screen is enabled. The
    // null callback means that nothing here waits for its end.
    if (segment == UserScoreGrade::强弹用户 || segment == UserScoreGrade::纯广告用户) {
        ADControl::instance()->ShowAD(WatchVideoSite::强弹插屏, nullptr);
    }
}

}  // namespace GameScreen
