#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

struct UGameEvent {
    explicit UGameEvent(std::string tag) : _TAG(std::move(tag)) {}
    virtual ~UGameEvent() = default;

    /// Selects the listeners.
    std::string _TAG;  // NOLINT(bugprone-reserved-identifier)
};

struct UGameDataChanedEvent : UGameEvent {
    static constexpr const char* EVENT_TAG = "LGameDataChanedEvent";

    explicit UGameDataChanedEvent(int changedId) : UGameEvent(EVENT_TAG), dataId(changedId) {}

    int dataId;
};

/// Takes the sender, which may be null, and the event.
using OnEvent = engine::Callback<const void*, const UGameEvent&>;

/// The tools library's event bus, by text tag. Changes asked for during a dispatch wait for its end, additions first;
/// during a nested one, for the end of the outermost.
/// An exception from a listener ends the dispatch and leaves them waiting for the next one that completes.
namespace UGameEventDispatcher {

/// A listener is on a tag at most once. Listeners whose owner is gone are never called, and are forgotten.
void addListener(const std::string& tag, const OnEvent& listener);
void removeListener(const std::string& tag, const OnEvent& listener);
void dispatcherEvent(const void* sender, const UGameEvent* evt);
/// The listeners whose owner lives, by tag, in their order (a tag without one is left out): what a check that nothing
/// was left subscribed, or taken away, compares.
std::map<std::string, std::vector<OnEvent>> liveListeners();

}  // namespace UGameEventDispatcher
