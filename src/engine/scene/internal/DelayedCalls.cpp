/*
 * Holds callbacks until the world clock reaches their due time; Cancel merely clears a call's
 * owner, and RunDue erases such entries after its loop, so a running callback may add or cancel
 * calls.
 */
#include "engine/scene/internal/DelayedCalls.h"

#include "engine/scene/internal/WorldState.h"

namespace engine {

void DelayedCalls::Add(Authored& owner, std::string name, float seconds, float repeatSeconds, Callback<> callback) {
    const WorldClock& clock = State().clock;
    _calls.push_back({owner, std::move(name), clock.now + seconds, repeatSeconds, clock.frame, std::move(callback)});
}

bool DelayedCalls::Contains(const Authored& owner, std::string_view name) const {
    return std::ranges::any_of(_calls, [&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void DelayedCalls::Cancel(const Authored& owner, std::optional<std::string_view> name) {
    for (Call& call : _calls) {
        if (call.owner == &owner && (!name || call.name == *name)) call.owner = nullptr;
    }
}

void DelayedCalls::RunDue() {
    const WorldClock& clock = State().clock;
    for (Call& call : _calls) {
        Authored* owner = call.owner;
        // A call added in this frame waits for a later one, even with zero seconds.
        if (!owner || call.addedInFrame == clock.frame || call.dueAt > clock.now + WorldClock::Tolerance) continue;
        // Runs at most once per frame: due at 1.0 and repeating every 0.5, it is next due at 1.5
        // if now is 1.2, but at 2.0 if now is 2.0.
        call.dueAt = std::max(call.dueAt + call.repeatSeconds, clock.now);
        // Cleared before the callback, so that Contains no longer finds a one-shot call while it
        // runs.
        if (call.repeatSeconds <= 0) call.owner = nullptr;
        Guarded(owner, call.callback);
    }
    std::erase_if(_calls, [](const Call& call) { return !call.owner; });
}

}  // namespace engine
