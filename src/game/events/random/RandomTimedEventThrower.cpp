/*
 * Throws events when randomly timed countdowns run out, and moves the wind while the player
 * snipes. On waking, the thrower subscribes its handler and draws a length for each countdown.
 * After that, incoming events are handed to each countdown, and each frame updates them and throws
 * the event of any that reports its end. The wind controller shares no state with this and works
 * through the running level controller.
 */
#include "game/events/random/RandomTimedEventThrower.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(RandomTimedEventThrower);
REGISTER_TYPE(VariableWindController);

void RandomTimedEventThrower::RandomTimedEvent::Reflect(engine::Type<RandomTimedEvent>& type) {
    type.Base<Countdown>()
        .Field("_timeRange", &RandomTimedEvent::_timeRange)
        .Field("_eventToThrow", &RandomTimedEvent::_eventToThrow);
}

void RandomTimedEventThrower::RandomTimedEvent::Init() {
    // Both ends can come up.
    SetTotalTime(engine::Random::Range(_timeRange.Min, _timeRange.Max));
}

void RandomTimedEventThrower::Reflect(engine::Type<RandomTimedEventThrower>& type) {
    type.Field("_timedEvents", &RandomTimedEventThrower::_timedEvents);
}

void RandomTimedEventThrower::OnWake() {
    EventManager::Subscribe({this, &RandomTimedEventThrower::HandleNotifEvent});
    for (RandomTimedEvent& timed : _timedEvents) timed.Init();
}

void RandomTimedEventThrower::HandleNotifEvent(const EventManager::Event& event) {
    // An empty caption leaves the box's own.
    for (RandomTimedEvent& timed : _timedEvents) timed.CheckEvent(event, "");
}

void RandomTimedEventThrower::OnFrame() {
    for (RandomTimedEvent& timed : _timedEvents) {
        if (timed.Update()) EventManager::ThrowEvent(timed._eventToThrow);
    }
}

void VariableWindController::Reflect(engine::Type<VariableWindController>& type) {
    type.Field("_minWind", &VariableWindController::_minWind)
        .Field("_maxWind", &VariableWindController::_maxWind)
        .Field("_varianceTime", &VariableWindController::_varianceTime)
        .Field("_curve", &VariableWindController::_curve);
}

void VariableWindController::OnFrame() {
    const auto mission = LevelController::Instance();
    if (!mission || mission->State() != LevelController::LevelState::Sniping) return;
    // This is the position on the curve, not a time: with _varianceTime at 0.5, two seconds of
    // sniping advance it by 1. It stands still in other states and goes on from the same point
    // afterwards.
    _currentVariance += engine::Time::Delta() * _varianceTime;
    // The clamp holds the wind between its two ends when the curve overshoots; a curve value of
    // 1.3 gives _maxWind.
    const float blend = std::clamp(_curve.Evaluate(_currentVariance), 0.0f, 1.0f);
    mission->SetWind(engine::Lerp(_minWind, _maxWind, blend));
}
