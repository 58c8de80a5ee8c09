/*
 * Runs a count that one event starts and others cancel. CheckEvent takes the events in, Start
 * fixes the limit and sets up the HUD box, and Update adds the frame's time and answers true once,
 * when the limit is reached. The caller must act on that answer at once, since the next Update
 * answers false again.
 */
#include "game/level/events/timers/Countdown.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "game/hud/screens/HUD.h"
#include "game/mission/LevelController.h"

namespace {

/// What a wrong text encoding has left of the caption in older scenes.
constexpr std::string_view GarbledCaption = "\u02A3\uFFFD\uFFFD\u02B1\uFFFD\uFFFD";

}  // namespace

void Countdown::Reflect(engine::Type<Countdown>& type) {
    type.Field("_time", &Countdown::_time).Field("_perTargetExtraTime", &Countdown::_perTargetExtraTime);
    type.Field("_triggerEvent", &Countdown::_triggerEvent).Field("_cancelEvents", &Countdown::_cancelEvents);
    type.Field("_showTimer", &Countdown::_showTimer).Field("_setLevelTargetTime", &Countdown::_setLevelTargetTime);
    type.Field("_remainingTimeToShow", &Countdown::_remainingTimeToShow)
        .Field("_timerCaption", &Countdown::_timerCaption);
}

void Countdown::CheckEvent(const EventManager::Event& event, const std::string& defaultCaption) {
    if (_triggerEvent.VerifyTo(event)) Start(defaultCaption);
    // Cancelling comes after starting, so an event that matches both leaves the count stopped at
    // zero.
    for (const EventManager::Event& cancel : _cancelEvents) {
        if (!cancel.VerifyTo(event)) continue;
        engine::Log::Info("verify {}", event.eventType);
        _running = false;
        _currentTime = 0;
    }
}

void Countdown::Start(const std::string& defaultCaption) {
    LevelController& mission = *LevelController::Instance();
    _running = true;
    // The targets are counted anew at each start: 4 targets at 5 seconds each add 20 to the limit.
    _extraTime = static_cast<float>(mission.TargetCount()) * _perTargetExtraTime;
    // With a remaining time above 0 the box stays as it is here, and Update shows it later.
    if (_showTimer && _remainingTimeToShow == 0) {
        mission.GetHUD()->SetShowOnScreenInfo1(true);
        if (_timerCaption == GarbledCaption) _timerCaption = "TimeLeftHud";
        const std::string& caption = _timerCaption.empty() ? defaultCaption : _timerCaption;
        if (!caption.empty()) mission.GetHUD()->SetOnScreenInfoCaption(caption);
    }
    if (_setLevelTargetTime) mission.SetTargetTime(_time);
}

bool Countdown::Update() {
    if (!_running) return false;
    _currentTime += engine::Time::Delta();
    const float limit = _time + _extraTime;
    const float secondsLeft = limit - _currentTime;
    _running = _currentTime < limit;
    // A count that began before the briefing may run out before there is a HUD.
    if (const auto hud = LevelController::Instance()->GetHUD()) {
        if (!_running) {
            hud->SetShowOnScreenInfo1(false);
        } else if (_showTimer) {
            // With a limit of 80 and 10 seconds to show, the box appears once the count passes 70.
            const bool late = _remainingTimeToShow > 0 && _currentTime > limit - _remainingTimeToShow;
            if (late && !hud->ShowOnScreenInfo1()) hud->SetShowOnScreenInfo1(true);
            hud->SetOnScreenValueTime(secondsLeft);
        }
    }
    return !_running;
}
