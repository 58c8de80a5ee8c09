#include "game/tools/data/UGameEventDispatcher.h"

#include <algorithm>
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
bool isDispatching = false;

}  // namespace

void addListener(const std::string& tag, const OnEvent& listener) {
    const std::scoped_lock lock(lockObj);
    if (isDispatching) return cacheadd.push_back({tag, listener});
    std::vector<OnEvent>& listeners = events[tag];
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
}

void removeListener(const std::string& tag, const OnEvent& listener) {
    const std::scoped_lock lock(lockObj);
    if (isDispatching) return cacheRemove.push_back({tag, listener});
    std::erase(events[tag], listener);
}

void dispatcherEvent(const void* sender, const UGameEvent* evt) {
    const std::scoped_lock lock(lockObj);
    if (!evt) return;
    isDispatching = true;
    // By index: after a nested dispatch, later listeners change the list at once.
    const std::vector<OnEvent>& listeners = events[evt->_TAG];
    for (std::size_t i = 0, count = listeners.size(); i < count && i < listeners.size(); ++i)
        listeners[i](sender, *evt);

    isDispatching = false;
    for (const auto& [tag, listener] : std::exchange(cacheadd, {})) addListener(tag, listener);
    for (const auto& [tag, listener] : std::exchange(cacheRemove, {})) removeListener(tag, listener);
}

}  // namespace UGameEventDispatcher
