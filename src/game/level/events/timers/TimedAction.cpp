/*
 * Feeds events to a list of countdowns and, each frame, performs the action of those that have
 * just run out.
 */
#include "game/level/events/timers/TimedAction.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TimedAction);

void TimedAction::TimedActionElement::Reflect(engine::Type<TimedActionElement>& type) {
    type.Base<Countdown>().Field("_action", &TimedActionElement::_action);
}

void TimedAction::Reflect(engine::Type<TimedAction>& type) {
    type.Field("_timedActions", &TimedAction::_timedActions);
}

void TimedAction::OnWake() {
    // Owners are set before subscribing, so an element has its owner before the first event
    // reaches it.
    for (TimedActionElement& element : _timedActions) element.SetOwner(&Object());
    EventManager::Subscribe({this, &TimedAction::HandleNotifEvent});
}

void TimedAction::HandleNotifEvent(const EventManager::Event& event) {
    // With an empty default, an element without its own caption leaves the HUD's caption
    // unchanged.
    for (TimedActionElement& element : _timedActions) element.CheckEvent(event, "");
}

void TimedAction::OnFrame() {
    for (TimedActionElement& element : _timedActions) {
        if (element.Update()) element._action.PerformAction(element.Owner());
    }
}
