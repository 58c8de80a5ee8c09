/*
 * Redraws the headshot bar every frame from the headshot boost, the reward boost and the clock's
 * validity. The bar is in one of three states: counting headshots, running a bonus, or waiting for
 * the next bar. An invalid time hides all three groups and shows the offline label instead.
 */
#include "game/hud/endgame/HeadshotBar.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/rewards/RewardBoostInteractor.h"
#include "game/hud/OptionalWidgets.h"
#include "game/hud/endgame/HeadshotRewardBoost.h"

REGISTER_TYPE(HeadshotBar);

void HeadshotBar::Reflect(engine::Type<HeadshotBar>& type) {
    type.Field("_progressUnits", &HeadshotBar::_progressUnits)
        .Field("_headshotEnabledGroup", &HeadshotBar::_headshotEnabledGroup)
        .Field("_bonusEnabledGroup", &HeadshotBar::_bonusEnabledGroup)
        .Field("_bonusTimeLabel", &HeadshotBar::_bonusTimeLabel)
        .Field("_waitingGroup", &HeadshotBar::_waitingGroup)
        .Field("_waitTimeLabel", &HeadshotBar::_waitTimeLabel)
        .Field("_hole", &HeadshotBar::_hole)
        .Field("_labelOffline", &HeadshotBar::_labelOffline)
        .Field("_coinFlash", &HeadshotBar::_coinFlash)
        .Field("_tip", &HeadshotBar::_tip);
    type.Method("ShowTip", &HeadshotBar::ShowTip);
}

void HeadshotBar::OnFirstFrame() {
    App::OnABTestsChanged.Add(this, &HeadshotBar::UpdateUI);
    UpdateUI();
}

void HeadshotBar::OnFrame() {
    if (App::IsValid()) UpdateUI();
}

void HeadshotBar::UpdateUI() {
    const auto boost = App::GetHeadshotRewardBoost();
    const bool shown = boost->GetIsEnabled() && boost->ShowedTutorialPopup();
    const bool boosting = App::GetRewardBoostInteractor()->IsActive();
    const bool available = boost->IsHeadshotBarAvailable();
    const bool offline = AppDateTime::Invalid();
    const bool counting = shown && !boosting && available;

    // A running bonus keeps the frame visible even when the bar itself would not be shown.
    _hole->SetActive(boosting || shown);
    _labelOffline->SetActive(offline);
    // A running bonus takes precedence over the other two groups, so no two of the three are ever
    // active together.
    _headshotEnabledGroup->SetActive(counting && !offline);
    _bonusEnabledGroup->SetActive(boosting && !offline);
    _waitingGroup->SetActive(shown && !boosting && !available && !offline);
    // A preview builds on the last headshots, not the current ones: 4 with an increment of 2
    // lights the first 6 units.
    const int count = _previewingIncrement ? boost->LastHeadshots() + _previewIncrement : boost->CurrentHeadshots();
    // A count above the number of units just lights them all.
    for (int i = 0; i < std::ssize(_progressUnits); ++i) _progressUnits[i]->SetActive(counting && i < count);
    UpdateTime();
}

void HeadshotBar::UpdateTime() {
    // Only the label of the current state is written; the other keeps its old text.
    if (const auto running = App::GetRewardBoostInteractor(); running->IsActive()) {
        _bonusTimeLabel->SetText(engine::text::ToLower(running->TimeLeft()));
    } else {
        _waitTimeLabel->SetText(App::GetHeadshotRewardBoost()->TimeLeftForNextHeadshotBar());
    }
}

void HeadshotBar::FlashCoin() {
    GameScreen::Restart(*_coinFlash);
}

void HeadshotBar::ShowTip() {
    // A tip that is already up is left to finish, so two routines never drive the same tween.
    if (!_tip->IsActiveSelf() && App::GetHeadshotRewardBoost()->GetIsEnabled()) StartRoutine(PlayTip());
}

engine::Routine HeadshotBar::PlayTip() {
    constexpr float TipSeconds = 3;
    const auto tween = _tip->GetComponent<engine::Tween>();
    _tip->SetActive(true);
    tween->PlayForward();
    AWAIT(engine::Seconds(TipSeconds));
    tween->PlayReverse();
    // Waits for the reverse tween to finish, as switching the tip off at once would cut it short.
    AWAIT(engine::Seconds(tween->Duration()));
    _tip->SetActive(false);
}
