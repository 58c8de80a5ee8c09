/*
 * Runs a countdown against a number of goals. A derived class sets the goal through SetGoal, which
 * works out the time limit from it, and the MissionStart event then starts the clock and lets the
 * derived class hook up its own counting. From there OnFrame lowers the time and CountOne lowers
 * the goal, until a win or a fail stops the clock.
 */
#include "game/level/events/counters/GoalCounter.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "game/app/utils/TimeUtils.h"
#include "game/hud/screens/HUD.h"
#include "game/mission/LevelController.h"

void GoalCounter::Reflect(engine::Type<GoalCounter>& type) {
    type.Field("_secondsPerTarget", &GoalCounter::_secondsPerTarget)
        .Field("_extraSeconds", &GoalCounter::_extraSeconds);
    type.Field("_showCountOnHUD", &GoalCounter::_showCountOnHUD).Field("_hudCounterKey", &GoalCounter::_hudCounterKey);
    type.Field("_hudTimerKey", &GoalCounter::_hudTimerKey).Field("_onTimerEnded", &GoalCounter::_onTimerEnded);
    type.Field("_targetCounterEndedDelay", &GoalCounter::_targetCounterEndedDelay);
}

void GoalCounter::OnFirstFrame() {
    EventManager::Subscribe({this, &GoalCounter::HandleNotifEvent});
}

void GoalCounter::SetGoal(int count) {
    _remaining = count;
    // With 10 seconds per target, 5 extra seconds and a count of 3, the limit is 35 seconds.
    _timer = _secondsPerTarget * static_cast<float>(count) + _extraSeconds;
    LevelController::Instance()->SetTargetTime(_timer);
}

void GoalCounter::HandleNotifEvent(const EventManager::Event& event) {
    using enum EventManager::EventType;
    if (event.eventType == WinMission || event.eventType == FailMission) _running = false;
    if (event.eventType != MissionStart) return;
    _running = true;
    // The boxes read _remaining and _timer, so SetGoal must have run before the mission starts.
    if (_showCountOnHUD) ShowBoxes();
    StartCounting();
}

void GoalCounter::ShowBoxes() const {
    GameScreen::HUD& hud = *LevelController::Instance()->GetHUD();
    hud.SetShowOnScreenInfo1(true);
    hud.SetOnScreenInfoCaption(_hudCounterKey);
    hud.SetOnScreenInfoContent(std::to_string(_remaining));
    hud.SetShowOnScreenInfo2(true);
    hud.SetOnScreenInfo2Caption(_hudTimerKey);
    hud.SetOnScreenInfo2Content(engine::ToText(_timer));
}

void GoalCounter::CountOne(const Mission::Action& onReached) {
    --_remaining;
    if (_showCountOnHUD) LevelController::Instance()->GetHUD()->SetOnScreenInfoContent(std::to_string(_remaining));
    // The count may pass below zero, and each further call then performs the action again.
    if (_remaining > 0) return;
    if (_targetCounterEndedDelay <= 0) return onReached.PerformAction(&Object());
    CallLater(_targetCounterEndedDelay, {this, [this, onReached] { onReached.PerformAction(&Object()); }});
}

void GoalCounter::OnFrame() {
    if (!_running) return;
    _timer -= engine::Time::Delta();
    if (_showCountOnHUD) LevelController::Instance()->GetHUD()->SetOnScreenInfo2Content(Utils::ConvertToTimer(_timer));
    // The clock keeps running below zero, as nothing here clears _running.
    if (_timer <= 0) _onTimerEnded.PerformAction(&Object());
}
