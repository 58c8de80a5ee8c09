/*
 * Each UpdateProgress starts its own SendCoin routine, which waits, flashes the origin, launches a
 * coin, waits until it is destroyed, then flashes the target and updates the bar. Several routines
 * can overlap; they share coinCount for spacing and _instantiatedCoins for clean-up.
 */
#include "game/hud/widgets/KillBar.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasImage.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "game/events/tournament/TournamentRewardView.h"
#include "game/hud/OptionalWidgets.h"
#include "game/hud/widgets/FlyingCoin.h"
#include "game/hud/widgets/SkullCoin.h"

namespace GameScreen {

REGISTER_TYPE(KillBar);

void KillBar::Reflect(engine::Type<KillBar>& type) {
    type.Field("_labelCaption", &KillBar::_labelCaption)
        .Field("_labelCaptionText", &KillBar::_labelCaptionText)
        .Field("_progressBar", &KillBar::_progressBar)
        .Field("_progressBarImage", &KillBar::_progressBarImage)
        .Field("_coinOrigin", &KillBar::_coinOrigin)
        .Field("_coinTarget", &KillBar::_coinTarget)
        .Field("_coinTemplate", &KillBar::_coinTemplate)
        .Field("_flashOrigin", &KillBar::_flashOrigin)
        .Field("_flashTarget", &KillBar::_flashTarget)
        .Field("_coinsDelay", &KillBar::_coinsDelay)
        .Field("_rewardView", &KillBar::_rewardView);
}

void KillBar::OnFirstFrame() {
    EventManager::Subscribe({this, &KillBar::HandleEvent});
    SkullCoin::OnDestroyCoin.Add(this, &KillBar::OnCoinDestroyed);
}

void KillBar::HandleEvent(const EventManager::Event& event) {
    if (event.eventType != EventManager::EventType::WinMission) return;
    // Routines still waiting to launch now skip the coin and go on to update the bar. Destroying
    // the coins in flight releases the routines that wait for them.
    _canCreateCoin = false;
    for (auto coin = _instantiatedCoins.rbegin(); coin != _instantiatedCoins.rend(); ++coin) engine::Destroy(*coin);
}

void KillBar::OnCoinDestroyed(engine::Vector3) {
    constexpr int MostCoins = 100;
    // The event belongs to the class and not to one coin, so the clamp keeps the count from going
    // below 0.
    coinCount = engine::Clamp(coinCount - 1, 0, MostCoins);
}

void KillBar::Setup(int maxShots) {
    Show(0, 0, maxShots);
}

void KillBar::UpdateProgress(int currentShots, int maxShots, float delay) {
    // SendCoin divides by maxShots, so 0 must not get through.
    if (maxShots == 0 || !IsActiveAndEnabled()) return;
    ++coinCount;
    StartRoutine(SendCoin(currentShots, maxShots, delay));
}

engine::Routine KillBar::SendCoin(int currentShots, int maxShots, float delay) {
    // The count already includes this coin: at 3, with the default 0.25, it waits 0.75 seconds.
    if (delay == 0) AWAIT(engine::Seconds(static_cast<float>(coinCount) * _coinsDelay));
    AWAIT(engine::Seconds(delay));
    Restart(*_flashOrigin);
    if (_canCreateCoin) {
        const engine::Ref<engine::SceneObject> coin =
            FlyingCoin::Launch(_coinTemplate, *_coinOrigin, *_coinTarget)->Object();
        _instantiatedCoins.push_back(coin);
        AWAIT(engine::Until([coin] { return !coin; }));
    }
    Restart(*_flashTarget);
    std::erase_if(_instantiatedCoins, [](const auto& coin) { return !coin; });

    const float fill = engine::Clamp01(static_cast<float>(currentShots) / static_cast<float>(maxShots));
    // Routines can finish out of order, and the bar must not run backwards: once 2 of 4 is shown,
    // a late 1 of 4 changes neither fill nor caption.
    if (Fill() <= fill) Show(fill, currentShots, maxShots);
}

float KillBar::Fill() const {
    if (_progressBar) return _progressBar->FillAmount();
    // With neither kind of bar set this gives 0, so SendCoin still writes the caption.
    return _progressBarImage ? _progressBarImage->FillAmount() : 0;
}

void KillBar::Show(float fill, int currentShots, int maxShots) {
    if (_progressBar) _progressBar->SetFillAmount(fill);
    if (_progressBarImage) _progressBarImage->SetFillAmount(fill);
    WriteIfSet(_labelCaption, _labelCaptionText,
               engine::Localization::Format("MissionTypeNumber", currentShots, maxShots));
}

}  // namespace GameScreen
