/*
 * Carries a component's requests to the world: enabling goes to Activation, routines to the
 * world's scheduler and timed calls to its delayed-call list, where they are filed under this
 * component and found again by operation name.
 */
#include "engine/scene/Component.h"

#include "engine/scene/TypeInfo.h"
#include "engine/scene/internal/Activation.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {

std::string Component::Describe() const {
    return fmt::format("{} ({})", _object->Path(), Reflection().name);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before waking, only the flag is stored.
    if (_woken) Activation::Settle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return State().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The member is emptied before any routine stops, so changes to it meanwhile cannot upset the
    // loop.
    for (const RoutineHandle& routine : std::exchange(_startedRoutines, {})) routine.Stop();
}

void Component::CallLater(float seconds, Callback<> callback) {
    State().delayedCalls.Add(*this, {}, seconds, 0, std::move(callback));
}

void Component::CallLater(float seconds, std::string operation, float repeatSeconds) {
    const auto call = [this, operation] {
        // The name is looked up when the call runs, so an unknown one throws then, not here.
        if (!CallByName(operation)) throw std::logic_error("there is no operation " + operation);
    };
    State().delayedCalls.Add(*this, operation, seconds, repeatSeconds, {this, call});
}

bool Component::IsCallPending(std::string_view operation) const {
    return State().delayedCalls.Contains(*this, operation);
}

void Component::CancelCalls(std::string_view operation) {
    State().delayedCalls.Cancel(*this, operation);
}

void Component::CancelCalls() {
    State().delayedCalls.Cancel(*this, std::nullopt);
}

}  // namespace engine
