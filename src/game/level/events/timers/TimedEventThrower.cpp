/*
 * Passes events to a list of countdowns and throws an event for each that runs out; as it also
 * listens, one countdown's event can trigger another.
 */
#include "game/level/events/timers/TimedEventThrower.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TimedEventThrower);

void TimedEventThrower::TimedEvent::Reflect(engine::Type<TimedEvent>& type) {
    type.Base<Countdown>().Field("_eventToThrow", &TimedEvent::_eventToThrow);
}

void TimedEventThrower::Reflect(engine::Type<TimedEventThrower>& type) {
    type.Field("_timedEvents", &TimedEventThrower::_timedEvents);
}

void TimedEventThrower::OnWake() {
    EventManager::Subscribe({this, &TimedEventThrower::HandleNotifEvent});
}

void TimedEventThrower::HandleNotifEvent(const EventManager::Event& event) {
    for (TimedEvent& timed : _timedEvents) timed.CheckEvent(event, "TimeLeftHud");
}

void TimedEventThrower::OnFrame() {
    for (TimedEvent& timed : _timedEvents) {
        // Update has already stopped the countdown here, so the event is thrown once per run.
        if (timed.Update()) EventManager::ThrowEvent(timed._eventToThrow);
    }
}
