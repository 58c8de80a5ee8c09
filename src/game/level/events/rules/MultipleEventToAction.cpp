/*
 * Waits for a set of events before it performs an action. The base class keeps one flag for each
 * awaited pattern and hands every event to Notice, which sets the flags and decides whether this
 * event may set off the action.
 */
#include "game/level/events/rules/MultipleEventToAction.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

REGISTER_TYPE(MultipleEventToAction);
REGISTER_TYPE(EventsWithPrerequisites);

void EventSetRule::Reflect(engine::Type<EventSetRule>& type) {
    type.Field("_triggerEvents", &EventSetRule::_triggerEvents).Field("_cancelEvents", &EventSetRule::_cancelEvents);
    type.Field("_action", &EventSetRule::_action);
}

void EventSetRule::OnWake() {
    // The flags share their indexes with the awaited patterns. An empty list counts as all fired
    // from the start.
    _eventsFired.assign(Awaited().size(), false);
    EventManager::Subscribe({this, &EventSetRule::HandleNotifEvent});
}

bool EventSetRule::VerifyAllFired() const {
    return std::ranges::count(_eventsFired, false) == 0;
}

void EventSetRule::HandleNotifEvent(const EventManager::Event& event) {
    if (!EventManager::IsListening(*this)) return;
    // Checked before acting, so an event that both cancels and completes the set performs nothing.
    if (event.MatchesAny(_cancelEvents)) _cancelled = true;
    if (Notice(event) && VerifyAllFired() && !_cancelled) _action.PerformAction(&Object());
}

bool MultipleEventToAction::Notice(const EventManager::Event& event) {
    for (size_t i = 0; i < _triggerEvents.size(); ++i) {
        // One event ticks off one pattern at most, so two equal patterns need two events. Once all
        // are ticked this answers false, which keeps the action from repeating.
        if (_eventsFired[i] || !_triggerEvents[i].VerifyTo(event)) continue;
        _eventsFired[i] = true;
        return true;
    }
    return false;
}

void EventsWithPrerequisites::Reflect(engine::Type<EventsWithPrerequisites>& type) {
    type.Base<EventSetRule>().Field("_prerequisiteEvents", &EventsWithPrerequisites::_prerequisiteEvents);
}

bool EventsWithPrerequisites::Notice(const EventManager::Event& event) {
    const auto met =
        std::ranges::find_if(_prerequisiteEvents, [&](const auto& pattern) { return pattern.VerifyTo(event); });
    // Noted before the trigger is checked, so an event that is both the last prerequisite and a
    // trigger acts at once.
    if (met != _prerequisiteEvents.end()) _eventsFired.at(met - _prerequisiteEvents.begin()) = true;
    return event.MatchesAny(_triggerEvents);
}
