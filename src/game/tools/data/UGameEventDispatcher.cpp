#include "game/tools/data/UGameEventDispatcher.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace UGameEventDispatcher {
namespace {

using Subscriptions = std::vector<std::pair<std::string, OnEvent>>;

std::recursive_mutex lockObj;
std::map<std::string, std::vector<OnEvent>> events;
Subscriptions cacheadd;
Subscriptions cacheRemove;
// Set from the start of the outermost dispatch to its end, nested ones included (and after a listener's exception, to
// the end of the next one that completes): a change applied while a loop walks a list by index would make that loop
// step over a listener.
bool isDispatching = false;
// Dispatches under way on the stack: only the outermost one applies the waiting changes.
int dispatchDepth = 0;

struct DispatchUnderWay {
    DispatchUnderWay() { ++dispatchDepth; }
    ~DispatchUnderWay() { --dispatchDepth; }
    DispatchUnderWay(const DispatchUnderWay&) = delete;
    DispatchUnderWay& operator=(const DispatchUnderWay&) = delete;
};

// The bus lasts as long as the process, and its listeners' owners come and go with the scenes: forgets those whose
// owner is gone, which would never be called again, so that a tag that scenes subscribe to again and again does not
// grow for ever. Only outside every dispatch, whose loops count the entries.
void ForgetDestroyed(std::vector<OnEvent>& listeners) {
    if (dispatchDepth == 0) std::erase_if(listeners, [](const OnEvent& listener) { return !listener; });
}

}  // namespace

void addListener(const std::string& tag, const OnEvent& listener) {
    const std::scoped_lock lock(lockObj);
    if (isDispatching) return cacheadd.push_back({tag, listener});
    std::vector<OnEvent>& listeners = events[tag];
    ForgetDestroyed(listeners);
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
}

void removeListener(const std::string& tag, const OnEvent& listener) {
    const std::scoped_lock lock(lockObj);
    if (isDispatching) return cacheRemove.push_back({tag, listener});
    if (const auto list = events.find(tag); list != events.end()) std::erase(list->second, listener);
}

void dispatcherEvent(const void* sender, const UGameEvent* evt) {
    const std::scoped_lock lock(lockObj);
    if (!evt) return;
    isDispatching = true;
    std::vector<OnEvent>& listeners = events[evt->_TAG];
    {
        const DispatchUnderWay underWay;
        // By index, and against the size as it is now, though no change reaches the list before the outermost end.
        for (std::size_t i = 0, count = listeners.size(); i < count && i < listeners.size(); ++i)
            listeners[i](sender, *evt);
    }
    if (dispatchDepth > 0) return;

    isDispatching = false;
    for (const auto& [tag, listener] : std::exchange(cacheadd, {})) addListener(tag, listener);
    for (const auto& [tag, listener] : std::exchange(cacheRemove, {})) removeListener(tag, listener);
    ForgetDestroyed(listeners);
}

std::map<std::string, std::vector<OnEvent>> liveListeners() {
    const std::scoped_lock lock(lockObj);
    std::map<std::string, std::vector<OnEvent>> live;
    for (const auto& [tag, listeners] : events) {
        std::vector<OnEvent> owned;
        std::ranges::copy_if(listeners, std::back_inserter(owned),
                             [](const OnEvent& listener) { return bool(listener); });
        if (!owned.empty()) live.emplace(tag, std::move(owned));
    }
    return live;
}

}  // namespace UGameEventDispatcher
