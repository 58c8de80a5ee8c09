/*
 * Presents the coins of a won mission line by line, then sends one coin per counted head shot to
 * the bar. SetInfo stores the rewards, locks the top bar and picks the buttons; OnEnable then
 * starts WinSequence, which computes the total, counts up the lines, unlocks the bar and launches
 * the coins. The total is kept in _totalRewardNum, from which OnVideoWatched works out the doubled
 * reward. SetInfo therefore has to come before the enable, as without rewards no sequence starts.
 */
#include "game/hud/endgame/WinMission.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/app/App.h"
#include "game/content/items/ItemID.h"
#include "game/content/items/LItemData.h"
#include "game/content/rewards/RewardBoostInteractor.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/hud/OptionalWidgets.h"
#include "game/hud/endgame/FinishLevelRewardVideoInteractor.h"
#include "game/hud/endgame/HeadshotBar.h"
#include "game/hud/endgame/HeadshotRewardBoost.h"
#include "game/hud/screens/ScreenSteps.h"
#include "game/hud/widgets/AnimatedNumericalText.h"
#include "game/hud/widgets/FlyingCoin.h"
#include "game/hud/widgets/HeadshotCoin.h"
#include "game/mission/LevelController.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/tools/UDataSupport.h"
#include "game/ui/bars/TopBarUI.h"
#include "game/ui/windows/GetRewardPopup.h"

namespace GameScreen {

void WinMission::RewardItem::Reflect(engine::Type<RewardItem>& type) {
    type.Field("label", &RewardItem::label).Field("group", &RewardItem::group);
}

REGISTER_TYPE(WinMission);

void WinMission::Reflect(engine::Type<WinMission>& type) {
    type.Field("_message", &WinMission::_message)
        .Field("_winSound", &WinMission::_winSound)
        .Field("_missionReward", &WinMission::_missionReward)
        .Field("_headshotReward", &WinMission::_headshotReward)
        .Field("_heartShotReward", &WinMission::_heartShotReward)
        .Field("_vipReward", &WinMission::_vipReward)
        .Field("_noVIPReward", &WinMission::_noVIPReward)
        .Field("_totalReward", &WinMission::_totalReward)
        .Field("_labelAnimationTime", &WinMission::_labelAnimationTime)
        .Field("_waitBetweenAnimations", &WinMission::_waitBetweenAnimations)
        .Field("_nextButton", &WinMission::_nextButton)
        .Field("_watchVideoButton", &WinMission::_watchVideoButton)
        .Field("_vipBtn", &WinMission::_vipBtn)
        .Field("_headShotCount", &WinMission::_headShotCount)
        .Field("_headshotBonusGroup", &WinMission::_headshotBonusGroup)
        .Field("_headshotBar", &WinMission::_headshotBar)
        .Field("_coinTemplate", &WinMission::_coinTemplate)
        .Field("_coinOrigin", &WinMission::_coinOrigin)
        .Field("_coinTarget", &WinMission::_coinTarget)
        .Field("_headShotCoinInterval", &WinMission::_headShotCoinInterval)
        .Field("_flashCoin", &WinMission::_flashCoin)
        .Field("_regionPreviewPortrait", &WinMission::_regionPreviewPortrait)
        .Field("_getRewardPop", &WinMission::_getRewardPop)
        .Field("beCanShowVideo", &WinMission::beCanShowVideo);
    type.Method("OnNext", &WinMission::OnNext)
        .Method("OnRetry", &WinMission::OnRetry)
        .Method("OnClickToWatchVideo", &WinMission::OnClickToWatchVideo)
        .Method("OnWatchVideoButtonPressed", &WinMission::OnWatchVideoButtonPressed)
        .Method("OnClickToVIP", &WinMission::OnClickToVIP)
        .Method("FlashCoin", &WinMission::FlashCoin);
}

void WinMission::SetInfo(const std::string& winMessage, const RewardsData::Info& rewards, bool firstWin,
                         int levelIndex) {
    WriteIfSet(_message, winMessage);
    // Each line starts hidden, since CountUp turns its group on when its turn comes.
    for (const auto* line :
         {&_missionReward, &_headshotReward, &_heartShotReward, &_vipReward, &_noVIPReward, &_totalReward}) {
        line->group->SetActive(false);
    }
    _firstWin = firstWin;
    _missionRewards = rewards;
    // The bar keeps the old balance until the total has been counted.
    TopBarUI::SetLocked(true);
    // This has to run before the buttons are set below, because they read beCanShowVideo. The VIP
    // button is offered only when the video is not and the player has no VIP yet.
    DecideVideoOffer(levelIndex);
    ShowSelectedRegion(_regionPreviewPortrait);
    ShowIfSet(_watchVideoButton, beCanShowVideo);
    ShowIfSet(_vipBtn, !App::HasVIP() && !beCanShowVideo);
}

void WinMission::DecideVideoOffer(int levelIndex) {
    const UserScoreGrade segment = UserAppraiseScoreManager::Instance()->GetUserScoreGrade();
    if (segment == UserScoreGrade::IOS) {
        beCanShowVideo = true;
    } else if (segment != UserScoreGrade::强弹用户 && segment != UserScoreGrade::纯计费用户) {
        // The ad control decides for the remaining grades. For the two grades excluded above,
        // beCanShowVideo keeps the value it already had.
        beCanShowVideo = ADControl::instance()->CanShowSuccessVideo(levelIndex, segment);
    }
}

void WinMission::SetLockButtons(bool locked) {
    if (_nextButton) _nextButton->SetInteractable(!locked);
    if (_watchVideoButton) _watchVideoButton->SetEnabled(!locked);
    if (_vipBtn) _vipBtn->SetEnabled(!locked);
}

void WinMission::DisableVideoButton() {
    if (_watchVideoButton) _watchVideoButton->SetInteractable(false);
}

// Adds up mission, VIP, head-shot and heart-shot coins without the extra from the soft-currency
// multiplier, which WinSequence adds on top. Missing rewards count as 0, so this can be called
// before SetInfo.
int WinMission::CoinsBeforeBoost() const {
    const auto mission = LevelController::Instance();
    const int reward = _missionRewards ? _missionRewards->SoftCurrency() : 0;
    return reward + mission->VIPWinReward() + mission->HeadshotsReward() + mission->HeartshotsReward();
}

void WinMission::OnEnable() {
    if (App::AudioEnabled()) AudioManager::Instance()->PlayAudio(_winSound.clipName, false, 1);
    if (_missionRewards) StartRoutine(WinSequence());
}

void WinMission::OnFrame() {
    if (BackKeyPressed()) OnNext();
    if (engine::Input::KeyDown(engine::Key::G)) {
        engine::Log::Info("G");
        StartRoutine(ShowCoin());
    }
}

void WinMission::PrepareHeadshotBonus() {
    const int headshots = LevelController::Instance()->Headshots();
    const auto boost = App::GetHeadshotRewardBoost();
    // A bonus needs all five conditions: a first win, the feature enabled, at least one head shot,
    // no boost running and an open bar. If one fails, the group is hidden and no coins are set up.
    const bool counts = _firstWin && boost->GetIsEnabled() && headshots > 0 &&
                        !App::GetRewardBoostInteractor()->IsActive() && boost->IsHeadshotBarAvailable();
    _headshotBonusGroup->SetActive(counts);
    if (!counts) return;
    // Preview mode is switched on before the sequence begins, so the bar does not show the new
    // count ahead of the coins.
    _headshotBar->SetPreviewingIncrement(true);
    // The full number is set up front, and ShowCoin takes one off for each coin that has landed.
    _ongoingCoinAnimations = headshots;
}

engine::Routine WinMission::WinSequence() {
    PrepareHeadshotBonus();
    const auto mission = LevelController::Instance();
    const int reward = _missionRewards->SoftCurrency();
    // Only the part above the plain reward is extra, and fractions are dropped. A reward of 33 at
    // a multiplier of 1.5 gives 16.5, so 16; a multiplier of 1 gives 0.
    const int extra = engine::TruncateToInt((App::SoftCurrencyRewardsMultiplier() - 1) * static_cast<float>(reward));
    // With a reward of 100, an extra of 50 and 60 coins from VIP, head shots and heart shots, the
    // total is 160 + 50 = 210.
    _totalRewardNum = CoinsBeforeBoost() + extra;
    // A line gets its whole animation plus a pause before the next one starts: 0.5 and 0.2 seconds
    // make 0.7.
    const float lineSeconds = _labelAnimationTime + _waitBetweenAnimations;

    AWAIT(engine::Seconds(_waitBetweenAnimations));
    CountUp(_missionReward, reward, extra);
    AWAIT(engine::Seconds(lineSeconds));
    CountUp(_headshotReward, mission->HeadshotsReward());
    WriteIfSet(_headShotCount, fmt::format("{}x", mission->Headshots()));
    AWAIT(engine::Seconds(lineSeconds));
    CountUp(_heartShotReward, mission->HeartshotsReward());
    AWAIT(engine::Seconds(lineSeconds));
    // Just one of the two VIP lines appears, and the other stays hidden from SetInfo.
    CountUp(App::HasVIP() ? _vipReward : _noVIPReward, mission->VIPWinReward());
    AWAIT(engine::Seconds(lineSeconds));
    CountUp(_totalReward, _totalRewardNum);
    // This releases the lock taken in SetInfo, so any change to the steps above must still lead
    // here.
    TopBarUI::SetLocked(false);

    // The loop counts down a copy, because ShowCoin lowers _ongoingCoinAnimations while the loop
    // is still waiting. Using the member itself would take each landed coin off twice and launch
    // too few.
    for (int coins = _ongoingCoinAnimations; coins > 0; --coins) {
        AWAIT(engine::Seconds(_headShotCoinInterval));
        // The routine is started and not awaited, so a coin can take off while earlier ones are
        // still in flight.
        StartRoutine(ShowCoin());
    }
}

void WinMission::CountUp(const RewardItem& line, int value, int extra) const {
    line.label->Object().SetActive(true);
    line.group->SetActive(true);
    // The reset makes the label count from 0 again, which matters when OnVideoWatched runs the
    // total line a second time.
    line.label->SetNonAnimatedValue(0);
    line.label->SetValue(static_cast<float>(value), _labelAnimationTime, static_cast<float>(extra));
}

engine::Routine WinMission::ShowCoin() {
    const auto coin = FlyingCoin::Launch(_coinTemplate, *_coinOrigin, *_coinTarget);
    FlashCoin();
    // The reference turns empty once the coin object is gone, and that counts as the landing. Only
    // then does the bar's preview grow by one, so the bar and the coins stay in step.
    AWAIT(engine::Until([coin] { return !coin; }));
    _headshotBar->SetPreviewIncrement(_headshotBar->PreviewIncrement() + 1);
    --_ongoingCoinAnimations;
    _headshotBar->FlashCoin();
}

void WinMission::FlashCoin() {
    Restart(*_flashCoin);
}

void WinMission::OnClickToWatchVideo() {
    ADControl::instance()->SetControlWatchVideo(WatchVideoType::结算双倍金币, WatchVideoSite::成功结算, false,
                                                {this, &WinMission::OnVideoWatched}, false, true);
}

void WinMission::OnVideoWatched(bool watched) {
    if (!watched) return;
    // For a total of 210, the popup and the total line show 420, but AddItemCount adds just 210.
    // The first 210 is not credited here.
    const int doubled = 2 * _totalRewardNum;
    UDataSupport::Instance()->AddItemCount(static_cast<int>(ItemID::Coin), _totalRewardNum);
    _getRewardPop->Show({LItemData(ItemID::Coin, doubled)}, {this, [this, doubled] { CountUp(_totalReward, doubled); }},
                        true);
    // The video can be used once per SetInfo: its button goes, and players without VIP get the VIP
    // button in its place.
    ShowIfSet(_watchVideoButton, false);
    ShowIfSet(_vipBtn, !App::HasVIP());
    if (_vipBtn) _vipBtn->SetEnabled(!App::HasVIP());
}

void WinMission::OnWatchVideoButtonPressed() {
    App::GetFinishLevelRewardVideoInteractor()->OnWatchVideoPressed();
}

void WinMission::OnClickToVIP() {
    OpenVipOffer();
}

}  // namespace GameScreen
