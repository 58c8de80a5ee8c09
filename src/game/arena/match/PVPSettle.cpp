/*
 * Closes an arena match: works out the soft currency earned, pays it and reveals the result step
 * by step. Show brings the screen up and passes rank and score change to SetInfo, which fills the
 * labels and has UpdateData store the reward. Enabling the screen starts two routines: one plays
 * the reveal from the stored reward, the other checks whether the score upload has succeeded in
 * time. The flag hasUpdateScoreSuccess governs both the quit button and the Escape key.
 */
#include "game/arena/match/PVPSettle.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/lobby/NetworkingTipPopup.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/match/PVPPlayUserInfoPopup.h"
#include "game/arena/match/PVPPlayer.h"
#include "game/arena/widgets/PVPLevelItem.h"
#include "game/content/profile/Profile.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/hud/widgets/AnimatedNumericalText.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/GameEvents.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/USDKUtils.h"
#include "game/store/gifts/GiftVIPPopup.h"
#include "game/tools/UInnerDataManager.h"
#include "game/ui/bars/TopBarUI.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(GameScreen::PVPSettle);

PVPSettleReward PVPSettleReward::Of(int gradeBase, int kills, int headShots, int heartShots, bool vip) {
    // A fifth of a whole number never ends in one half, so the rounding has no ties to settle: 113
    // gives 22.6 and so 23.
    const auto fifth = [](int value) { return static_cast<int>(std::lround(value * 0.2)); };
    PVPSettleReward reward;
    reward.mission = gradeBase + GameScreen::PVPSettle::kPerKill * kills;
    reward.head = GameScreen::PVPSettle::kPerHeadOrHeart * headShots;
    reward.heart = GameScreen::PVPSettle::kPerHeadOrHeart * heartShots;
    // The bonuses are filled in for everyone, so the screen can show them to a player without VIP
    // too; only the total depends on vip.
    reward.missionByVIP = fifth(reward.mission);
    reward.headByVIP = fifth(reward.head);
    reward.heartByVIP = fifth(reward.heart);
    // Adding bonuses that were rounded one by one keeps the total equal to the lines shown. With
    // 113, 20 and 0 the bonuses are 23, 4 and 0, so the total is 133, or 160 with VIP.
    reward.total = reward.mission + reward.head + reward.heart +
                   (vip ? reward.missionByVIP + reward.headByVIP + reward.heartByVIP : 0);
    return reward;
}

namespace GameScreen {

void PVPSettle::RewardItem::Reflect(engine::Type<RewardItem>& type) {
    type.Field("label", &RewardItem::label).Field("vipLabel", &RewardItem::vipLabel).Field("group", &RewardItem::group);
}

void PVPSettle::RewardItem::Hide() const {
    if (group) group->SetActive(false);
}

void PVPSettle::RewardItem::LabelAnimation(int setValue, int extraValue, float labelAnimationTime,
                                           int valueByVIP) const {
    if (group) group->SetActive(true);
    for (const auto& number : {label, vipLabel}) {
        if (!number) continue;
        number->Object().SetActive(true);
        // Both counters go back to zero without animation, so each reveal counts up from the start
        // and not from an earlier value.
        number->SetNonAnimatedValue(0);
    }
    if (label) label->SetValue(static_cast<float>(setValue), labelAnimationTime, static_cast<float>(extraValue));
    if (vipLabel)
        vipLabel->SetValue(static_cast<float>(valueByVIP), labelAnimationTime, static_cast<float>(extraValue));
}

void PVPSettle::Reflect(engine::Type<PVPSettle>& type) {
    type.Field("_userInfoContent", &PVPSettle::_userInfoContent)
        .Field("_quitButton", &PVPSettle::_quitButton)
        .Field("_quitButtonWait", &PVPSettle::_quitButtonWait)
        .Field("_quitButtonLabel", &PVPSettle::_quitButtonLabel)
        .Field("_vipButton", &PVPSettle::_vipButton)
        .Field("_topBar", &PVPSettle::_topBar)
        .Field("_screenManager", &PVPSettle::_screenManager)
        .Field("_labelAnimationTime", &PVPSettle::_labelAnimationTime)
        .Field("_waitBetweenAnimations", &PVPSettle::_waitBetweenAnimations)
        .Field("_missionReward", &PVPSettle::_missionReward)
        .Field("_headRewardItem", &PVPSettle::_headRewardItem)
        .Field("_heartRewardItem", &PVPSettle::_heartRewardItem)
        .Field("_totalRewardItem", &PVPSettle::_totalRewardItem)
        .Field("_rankGradeContent", &PVPSettle::_rankGradeContent)
        .Field("_rankNumLabel", &PVPSettle::_rankNumLabel)
        .Field("_rankGradeScore", &PVPSettle::_rankGradeScore)
        .Field("_pvpLevelContent", &PVPSettle::_pvpLevelContent)
        .Field("_currentPVPLv", &PVPSettle::_currentPVPLv)
        .Field("_nextPVPLv", &PVPSettle::_nextPVPLv)
        .Field("_labelList", &PVPSettle::_labelList)
        .Field("_nomalColor", &PVPSettle::_nomalColor)
        .Field("_hasVIPColor", &PVPSettle::_hasVIPColor);
    type.Method("OnMenu", &PVPSettle::OnMenu).Method("OnClickToVIP", &PVPSettle::OnClickToVIP);
}

void PVPSettle::Show(int rankI, int changeValue) {
    const auto panels = PanelControl::Instance();
    if (!panels || !panels->_pvpSettle) return;
    if (panels->_screenManager) panels->_screenManager->ShowScreen<PVPSettle>();
    panels->_pvpSettle->SetInfo(rankI, changeValue);
    // The scoreboard or relive form may still be open when the match ends, and it would remain
    // over the result.
    if (const auto scoreboard = panels->_pvpPlayUserInfoPopup.Get();
        scoreboard && scoreboard->Object().IsActiveSelf()) {
        scoreboard->Dismiss();
    }
}

void PVPSettle::SetInfo(int rankI, int changeValue) {
    if (_userInfoContent) _userInfoContent->Refresh();
    // Everything starts hidden because SettleEnterSequence reveals the parts one after another.
    for (const RewardItem* item : {&_missionReward, &_headRewardItem, &_heartRewardItem, &_totalRewardItem})
        item->Hide();
    if (_rankGradeContent) _rankGradeContent->SetActive(false);
    if (_pvpLevelContent) _pvpLevelContent->SetActive(false);
    for (const auto& label : _labelList) {
        if (label) label->SetColor(App::HasVIP() ? _hasVIPColor : _nomalColor);
    }
    // This also pays the reward, so SetInfo must run just once per match; a second call would pay
    // again.
    UpdateData(changeValue);
    const auto match = PVPLevelController::Instance();
    const size_t fighters = match ? match->Fighters().size() : 0;
    if (_rankNumLabel) _rankNumLabel->SetText(fmt::format("{}/{}", rankI, fighters));
    if (_rankGradeScore) _rankGradeScore->SetText(std::to_string(changeValue));
    const auto arena = PVPDataManager::Instance();
    const int lv = arena->GetPVPPlayLv();
    if (_currentPVPLv) _currentPVPLv->RefreshLevelInfo(lv, arena->GetPVPPlayExp());
    // At the highest level there is no next one, so both items show the same level.
    if (_nextPVPLv) _nextPVPLv->RefreshLevelInfo(PVPDataManager::PVPMaxLv >= lv + 1 ? lv + 1 : lv, 0);
}

void PVPSettle::UpdateData(int changeValue) {
    // The stored score moves only with the server's answer, so the grade of this match is reckoned here.
    const auto arena = PVPDataManager::Instance();
    // The score used for the grade does not go below zero: a stored 10 with a change of -25 counts
    // as 0, not -15.
    const PVPGrade grade = PVPGrades::Of(std::max(0, arena->GetPVPScore() + changeValue));
    const auto tables = CountryManager::Instance();
    const auto match = PVPLevelController::Instance();
    const auto player = match ? match->_pvpPlayer : nullptr;
    // Without the country tables the grade part is 0, and without a player the kills and shots are
    // 0, so the payout shrinks instead of failing.
    _reward =
        PVPSettleReward::Of(tables ? tables->GetPVPRankGradeSettleRewardSoft(grade) : 0, player ? player->killNum : 0,
                            player ? player->headShotNum : 0, player ? player->heartShotNum : 0, App::HasVIP());
    // The currency is credited before the reveal begins, so leaving the screen early costs the
    // player nothing.
    App::User()->AddSoftCurrency(_reward.total);
}

void PVPSettle::OnEnable() {
    if (_topBar) _topBar->SetActive(true);
    const auto ads = engine::FindComponent<ADControl>();
    const int seconds = ads ? static_cast<int>(engine::Time::RealNow() - ads->startLevelTimes) : 0;
    USDKUtils::ULogSender::SendGameOverLog(false, 0, 0, 0, seconds, 0);
    GameEvents::sendGameResult(UInnerDataManager::CurrentLevel(), false);
    SDKInit::ShowCommentCount();
    ShowForcedInterstitial();
    // Brings the quit button into line with the flag before the screen is used, so it shows the
    // waiting state until the upload succeeds.
    UpdateScoreCallBack();
    StartRoutine(CheckUpdateScore());
    StartRoutine(SettleEnterSequence());
}

void PVPSettle::ShowForcedInterstitial() {
    const auto payers = UserAppraiseScoreManager::Instance();
    // Without the manager the player falls into a segment that gets no interstitial here.
    const UserScoreGrade segment = payers ? payers->GetUserScoreGrade() : UserScoreGrade::默认付费用户;
    if (segment != UserScoreGrade::强弹用户 && segment != UserScoreGrade::纯广告用户) return;
    if (const auto ads = ADControl::instance()) ads->ShowAD(WatchVideoSite::强弹插屏, nullptr);
}

void PVPSettle::OnDisable() {
    if (_topBar) _topBar->SetActive(false);
}

void PVPSettle::UpdateScoreCallBack() {
    // The button follows the flag only when this runs, so it has to be called again after the flag
    // changes.
    if (_quitButton) _quitButton->SetEnabled(hasUpdateScoreSuccess);
    if (_quitButtonLabel) _quitButtonLabel->SetActive(hasUpdateScoreSuccess);
    if (_quitButtonWait) _quitButtonWait->SetActive(!hasUpdateScoreSuccess);
}

engine::Routine PVPSettle::CheckUpdateScore() {
    // Real time keeps the wait at its full length even if the game clock is slowed or stopped.
    AWAIT(engine::RealSeconds(kUploadWaitSeconds));
    // The flag is looked at once, after the wait. If it is still false, the tip's callback leads
    // to Menu, a way out while the quit button is disabled.
    if (hasUpdateScoreSuccess) co_return;
    const auto panels = PanelControl::Instance();
    if (const auto tip = panels ? panels->_networkingTips.Get() : nullptr) {
        tip->Show(engine::Localization::Get("PVPNetworkingFailTitle"), {this, [this] { Menu(); }});
    }
}

engine::Routine PVPSettle::SettleEnterSequence() {
    // Show calls SetInfo only after bringing the screen up, and this routine can start in between.
    // The reward is first read after this wait, by which time SetInfo has stored it.
    AWAIT(engine::Seconds(_waitBetweenAnimations));
    // Each step lasts as long as one count plus a pause, so a number settles before the next
    // begins. With a pause of 0.2 and a count of 1 second, the parts appear at 0.2, 1.4, 2.6, 3.8,
    // 5.0 and 6.2 seconds.
    const float step = _waitBetweenAnimations + _labelAnimationTime;
    _missionReward.LabelAnimation(_reward.mission, 0, _labelAnimationTime, _reward.missionByVIP);
    AWAIT(engine::Seconds(step));
    _headRewardItem.LabelAnimation(_reward.head, 0, _labelAnimationTime, _reward.headByVIP);
    AWAIT(engine::Seconds(step));
    _heartRewardItem.LabelAnimation(_reward.heart, 0, _labelAnimationTime, _reward.heartByVIP);
    AWAIT(engine::Seconds(step));
    // The total already contains any VIP bonus, so its separate VIP number is 0.
    _totalRewardItem.LabelAnimation(_reward.total, 0, _labelAnimationTime, 0);
    AWAIT(engine::Seconds(step));
    if (_rankGradeContent) _rankGradeContent->SetActive(true);
    AWAIT(engine::Seconds(step));
    if (_pvpLevelContent) _pvpLevelContent->SetActive(true);
    TopBarUI::SetLocked(false);
}

void PVPSettle::OnFrame() {
    // Escape obeys the same condition as the quit button: no leaving this way before the score is
    // uploaded.
    if (!engine::Input::KeyDown(engine::Key::Escape) || !hasUpdateScoreSuccess) return;
    // While a popup is open, the key press does not also leave the result screen beneath it.
    if (_screenManager && _screenManager->ShowingPopups()) return;
    Menu();
}

void PVPSettle::OnClickToVIP() {
    const auto panels = PanelControl::Instance();
    if (panels && panels->_giftVIP) panels->_giftVIP->Show({}, true);
}

}  // namespace GameScreen
