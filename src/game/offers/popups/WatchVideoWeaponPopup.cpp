/*
 * Lets the player earn a weapon by watching a set number of videos. UpdateUI picks the video kind
 * and its weapon and draws the progress, and it has to run before the other steps because they all
 * work on that choice. Each watched video opens the reward window, whose callback tries to grant
 * the weapon. The same attempt is made whenever the popup opens.
 */
#include "game/offers/popups/WatchVideoWeaponPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/ProgressBar.h"
#include "game/content/weapons/WeaponData.h"
#include "game/menus/arsenal/stand/WeaponShowUI.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(WatchVideoWeaponPopup);

void WatchVideoWeaponPopup::Reflect(engine::Type<WatchVideoWeaponPopup>& type) {
    type.Base<PopupWindow>();
    using P = WatchVideoWeaponPopup;
    type.Field("watchProgressTipStr", &P::watchProgressTipStr)
        .Field("watchExtraTipStr", &P::watchExtraTipStr)
        .Field("watchProgressTip", &P::watchProgressTip)
        .Field("watchExtraTip", &P::watchExtraTip)
        .Field("watchProgressNum", &P::watchProgressNum)
        .Field("watchProgressBar", &P::watchProgressBar)
        .Field("_weaponShow", &P::_weaponShow);
    type.Method("OnClickToWatchVideo", &P::OnClickToWatchVideo).Method("OnClickToClose", &P::OnClickToClose);
}

void WatchVideoWeaponPopup::OnEnable() {
    PopupWindow::OnEnable();
    UpdateUI();
    // A player who quit before the last reward closed has watched enough already.
    GrantWeaponIfEarned();
}

void WatchVideoWeaponPopup::UpdateUI() {
    const ADControl& ads = *ADControl::instance();
    // A kind without a configuration or without a weapon counts as owned, so it is passed over
    // like a finished one.
    const auto ownsWeaponOf = [&](WatchVideoType kind) {
        const auto* config = ads.GetWatchVideoConfig(kind);
        return !config || !config->_weaponData || config->_weaponData->Owned();
    };
    _watchVideoType =
        ownsWeaponOf(WatchVideoType::武器_SSG_69) ? WatchVideoType::武器_FlintLock : WatchVideoType::武器_SSG_69;
    // Reached with the second kind when the first is owned, so this closes the popup once neither
    // weapon is left to earn. Past this line the configuration and its weapon are known to exist.
    if (ownsWeaponOf(_watchVideoType)) return Dismiss();
    const ADControl::WatchVideoConfig& config = *ads.GetWatchVideoConfig(_watchVideoType);
    _weapon = config._weaponData;
    const int count = config.saveShowTimes, most = config.MaxShowTimes;
    // With 3 of 10 videos watched the bar stands at 0.3, the number reads "3/10" and the tip gets
    // 7. The casts matter, as whole-number division would give 0 until the last video.
    if (watchProgressBar) watchProgressBar->SetValue(static_cast<float>(count) / static_cast<float>(most));
    if (watchProgressNum) watchProgressNum->SetText(fmt::format("{0}/{1}", count, most));
    if (watchProgressTip) watchProgressTip->SetText(engine::Localization::Format(watchProgressTipStr, most - count));
    // Only the first reward line is shown, padded to two digits: 5 becomes "05", and an empty list
    // gives "00".
    const int firstLine = config.rewardItemDatas.empty() ? 0 : config.rewardItemDatas.front().count;
    if (watchExtraTip)
        watchExtraTip->SetText(engine::Localization::Format(watchExtraTipStr, fmt::format("{:02}", firstLine)));
    ShowWeapon();
}

void WatchVideoWeaponPopup::ShowWeapon() {
    if (!_weaponShow) return;
    _weaponShow->SetWeapon(_weapon);
    _weaponShow->SetParentPopup(this);
}

void WatchVideoWeaponPopup::OnClickToWatchVideo() {
    ADControl::instance()->SetControlWatchVideo(_watchVideoType, WatchVideoSite::免费武器界面, false,
                                                {this, &WatchVideoWeaponPopup::OnVideoWatched}, false, true);
}

void WatchVideoWeaponPopup::OnVideoWatched(bool watched) {
    if (!watched) return;
    // The reward is fetched before UpdateUI runs, since that call may change the video kind.
    // Granting is left to the window's callback, so the thanks popup does not open on top of the
    // reward.
    PanelControl::Instance()->_getRewardPop->Show(ADControl::instance()->GetWatchVideoReward(_watchVideoType),
                                                  {this, &WatchVideoWeaponPopup::GrantWeaponIfEarned});
    UpdateUI();
}

void WatchVideoWeaponPopup::GrantWeaponIfEarned() {
    // Ownership is tested because this is reached both on opening and after each reward, and the
    // weapon must be handed over only once.
    if (!_weapon || _weapon->Owned() || !ADControl::instance()->CheckWatchVideoShowTimeOver(_watchVideoType)) return;
    _weapon->BuyApply(1);
    Dismiss();
    PanelControl::Instance()->buyWeaponTanks->Show(_weapon, _weapon->Title(), "", true);
}

void WatchVideoWeaponPopup::OnClickToClose() {
    Dismiss();
    DoClose();
}

void WatchVideoWeaponPopup::DoClose() {
    // Unlike the popups that keep a beSubScore flag, this reports the close even if videos were
    // watched during the visit.
    UserAppraiseScoreManager::Instance()->UpdateUserScore(ScoreType::视频, 0, true, false);
}

}  // namespace Menu
