/*
 * Listens for events and performs an action when one matches the pattern and the rule's own
 * condition agrees. The base class does the subscribing and matching, and derived rules differ in
 * ShouldAct, which looks at the scene, the level's fails or a running count.
 */
#include "game/level/events/rules/EventToAction.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/levels/LevelData.h"
#include "game/events/wanted/WantedPerson.h"

REGISTER_TYPE(EventToAction);
REGISTER_TYPE(EventToActionIfNoWanted);
REGISTER_TYPE(FailBasedEvent);
REGISTER_TYPE(EventCountToAction);

void EventRule::Reflect(engine::Type<EventRule>& type) {
    type.Field("_triggerEvent", &EventRule::_triggerEvent).Field("_action", &EventRule::_action);
}

void EventRule::OnWake() {
    EventManager::Subscribe({this, &EventRule::HandleNotifEvent});
}

void EventRule::HandleNotifEvent(const EventManager::Event& event) {
    // ShouldAct must stay last, because EventCountToAction counts inside it: asked earlier, it
    // would also count events that don't match.
    if (EventManager::IsListening(*this) && _triggerEvent.VerifyTo(event) && ShouldAct())
        _action.PerformAction(&Object());
}

void EventToAction::OnEnable() {
    EventManager::ThrowEvent(EventManager::EventType::Enable, &Object());
}

void EventToActionIfNoWanted::Reflect(engine::Type<EventToActionIfNoWanted>& type) {
    type.Base<EventRule>().Field("_personNeeded", &EventToActionIfNoWanted::_personNeeded);
}

bool EventToActionIfNoWanted::ShouldAct() {
    // Looked up anew for each match, so the answer follows people who appear or leave during the
    // mission.
    return (engine::FindComponent<Wanted::WantedPerson>() != nullptr) == _personNeeded;
}

void FailBasedEvent::Reflect(engine::Type<FailBasedEvent>& type) {
    type.Base<EventRule>().Field("_retriesToTrigger", &FailBasedEvent::_retriesToTrigger);
}

bool FailBasedEvent::ShouldAct() {
    const auto level = App::CurrentLevel();
    // With no current level the rule doesn't act.
    return level && level->NumberOfFails() >= _retriesToTrigger;
}

void EventCountToAction::Reflect(engine::Type<EventCountToAction>& type) {
    type.Base<EventRule>().Field("_count", &EventCountToAction::_count);
}

bool EventCountToAction::ShouldAct() {
    // With a _count of 3, the first two matches only count, and the third and later ones act.
    ++currentCount;
    return VerifyAllFired();
}
