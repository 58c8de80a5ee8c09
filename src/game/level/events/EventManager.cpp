/*
 * Passes events from whoever throws them to the listeners of the current bus. The static functions
 * work on currentBus, which OnWake sets, so a listener has to subscribe after the bus has woken;
 * the early wake order sees to that.
 */
#include "game/level/events/EventManager.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

REGISTER_TYPE(EventManager);

namespace {

constexpr int BeforeEveryListener = -10000;

engine::Ref<EventManager> currentBus;

}  // namespace

void EventManager::Event::Reflect(engine::Type<Event>& type) {
    type.Field("eventType", &Event::eventType).Field("sender", &Event::sender).Field("parameters", &Event::parameters);
}

// Parameters match by prefix: the pattern {"a"} accepts {"a", "b"}, but {"a", "b"} does not accept
// {"a"}. A pattern without parameters accepts any.
bool EventManager::Event::VerifyTo(const Event& other) const {
    return eventType == other.eventType && (!sender || sender == other.sender) &&
           std::ranges::mismatch(parameters, other.parameters).in1 == parameters.end();
}

bool EventManager::Event::MatchesAny(const std::vector<Event>& patterns) const {
    return std::ranges::any_of(patterns, [this](const Event& pattern) { return pattern.VerifyTo(*this); });
}

void EventManager::Reflect(engine::Type<EventManager>& type) {
    type.Order(BeforeEveryListener);
}

engine::Ref<EventManager> EventManager::Instance() {
    return currentBus;
}

void EventManager::ThrowEvent(const Event& newEvent) {
    if (currentBus) currentBus->NotifEvent(newEvent);
}

void EventManager::ThrowEvent(EventType type, engine::SceneObject* sender, std::vector<std::string> parameters) {
    ThrowEvent(Event{type, sender, std::move(parameters)});
}

void EventManager::Subscribe(engine::Callback<const Event&> listener) {
    if (currentBus) currentBus->NotifEvent.Add(std::move(listener));
}

bool EventManager::IsListening(const engine::Component& listener) {
    // Only the object's own flag counts, so a listener under an inactive parent still reacts.
    return listener.IsEnabled() && listener.Object().IsActiveSelf();
}

void EventManager::OnWake() {
    currentBus = this;
}
