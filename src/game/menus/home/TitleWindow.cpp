/*
 * Runs the title screen's frame-by-frame work and its two bonuses. Enabling it resets the load
 * bar, picks the visible buttons and asks for the top region's picture; each frame then polls for
 * that picture until it arrives and moves the bar. The bar stands still until `ShowLoadBar` is
 * given a level, which `UpdateLoadProgress` checks for readiness. The video and share bonuses
 * answer through callbacks, and the share bonus is guarded by a flag held in `ADControl`.
 */
#include "game/menus/home/TitleWindow.h"

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/Bundles.h"
#include "game/offers/ADControl.h"
#include "game/sdk/QVNSDK.h"
#include "game/sdk/USDKUtils.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

namespace {

// Added per frame and not per second, so the bar's pace follows the frame rate.
constexpr float LoadBarStep = 0.01f;
constexpr float LoadBarHold = 0.99f;
constexpr int ShareDiamonds = 10;

}  // namespace

void TitleWindow::Reflect(engine::Type<TitleWindow>& type) {
    type.Base<Window>();
    type.Field("_UID", &TitleWindow::_uid).Field("_facebookButton", &TitleWindow::_facebookButton);
    type.Field("_watchVideoButton", &TitleWindow::_watchVideoButton).Field("_homePicture", &TitleWindow::_homePicture);
    type.Field("_btnStart", &TitleWindow::_btnStart).Field("_loadProgressBar", &TitleWindow::_loadProgressBar);
    type.Field("_loadProgress", &TitleWindow::_loadProgress);
    type.Field("_loadProgressText", &TitleWindow::_loadProgressText);
    type.Field("btnExit", &TitleWindow::btnExit).Field("btnRestore", &TitleWindow::btnRestore);
    type.Method("OnClickToWatchVideo", &TitleWindow::OnClickToWatchVideo);
    type.Method("FacebookConnect", &TitleWindow::FacebookConnect);
    type.Method("OnClickToRestore", &TitleWindow::OnClickToRestore);
}

void TitleWindow::UpdateLoadProgress() {
    if (!_loadProgressBar->IsActiveSelf() || !_loadLevelData) return;
    const float downloaded = App::GetBundles()->GetRegionDownloadState(App::User()->Regions().Selected()).Progress();
    // Takes the smaller of one step forward and the downloaded share: from 0.30 with 0.305
    // downloaded, the bar goes to 0.305 and the label reads 30. A ready level jumps straight to 1
    // from anywhere; a full bar whose level is not ready is put back to 0.99.
    progressNum = std::min(progressNum + LoadBarStep, downloaded);
    if (_loadLevelData->Region()->IsReadyLevel(_loadLevelData)) {
        progressNum = 1;
    } else if (progressNum >= 1) {
        progressNum = LoadBarHold;
    }
    _loadProgress->SetFillAmount(progressNum);
    _loadProgressText->SetText(engine::Localization::Format("LoadingBarLabel", static_cast<int>(progressNum * 100)));
}

void TitleWindow::OnClickToWatchVideo() {
    constexpr auto Kind = WatchVideoType::封面钻石;
    // The popup is picked through the virtual `VideoRewardPopup` when the answer comes, so a
    // subclass can show its own.
    const auto showReward = [this](bool watched) {
        if (watched) VideoRewardPopup()->Show(ADControl::instance()->GetWatchVideoReward(Kind), {}, true);
    };
    ADControl::instance()->SetControlWatchVideo(Kind, WatchVideoSite::封面, false, {this, showReward}, false, true);
}

void TitleWindow::FacebookConnect() {
    QVNSDK::ShareFacebook({this, [this](bool shared) {
                               if (shared) GrantShareReward();
                           }});
}

void TitleWindow::OnEnable() {
    if (_uid) _uid->SetText(engine::Localization::Format("UID", USDKUtils::UUser::UID()));
    _watchVideoButton->SetActive(App::ShowVideoBonusOnMenu());
    RequestHomePicture();
    _facebookButton->SetActive(!ADControl::instance()->BeHasFacebook());
    // `ShowLoadBar` leaves the progress alone, so it is cleared here; otherwise the next load
    // would start where the last one stopped.
    ShowLoadBar(false, nullptr);
    progressNum = 0;
    _loadProgress->SetFillAmount(0);
}

void TitleWindow::OnFrame() {
    if (const auto picture = _homePictureSet ? nullptr : App::User()->Regions().Top()->HomePicture()) {
        _homePicture->SetMainTexture(picture);
        engine::Log::Info("Home Picture Set on Update");
        _homePictureSet = true;
    }
    UpdateLoadProgress();
}

engine::Ref<GetRewardPopup> TitleWindow::VideoRewardPopup() const {
    return PanelControl::Instance()->_getRewardPop;
}

void TitleWindow::ShowLoadBar(bool shown, engine::Ref<LevelData> level) {
    _btnStart->SetActive(!shown);
    _loadProgressBar->SetActive(shown);
    _loadLevelData = level;
}

void TitleWindow::RequestHomePicture() {
    RegionData& top = *App::User()->Regions().Top();
    // A region without a picture of its own counts as done, which leaves the widget's present
    // texture and stops the polling in `OnFrame`. The flag is never cleared, so a picture once set
    // is not asked for again.
    _homePictureSet |= !top.HasCustomHomePicture();
    if (!_homePictureSet) top.Cache();
}

void TitleWindow::GrantShareReward() {
    // Two taps before the first answer must not pay twice.
    if (ADControl::instance()->BeHasFacebook()) return;
    App::User()->AddHardCurrency(ShareDiamonds);
    PanelControl::Instance()->_getRewardPop->Show({LItemData(ItemID::Diamond, ShareDiamonds)});
    _facebookButton->SetActive(false);
    ADControl::instance()->SetBeHasFacebook(true);
    // The once-only flag is kept apart from the save; without saving, a crash would lose the diamonds for good.
    App::SaveGame();
}

}  // namespace Menu
