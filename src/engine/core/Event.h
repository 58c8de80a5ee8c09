#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// A multicast event. Raising it calls a snapshot of the listeners in the order they were added, so a listener may
/// add, remove, raise it again or destroy it. Listeners of destroyed owners are forgotten. An exception from a
/// listener reaches whoever raised the event.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        ForgetDestroyed();
        if (listener) _listeners.push_back(std::move(listener));
    }
    /// `Add(this, &Hud::OnFired)` or `Add(this, [this] { ... })`.
    template <class Owner, class F>
    void Add(const Owner& owner, F function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes the last matching entry.
    void Remove(const Listener& listener) {
        const auto last = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (last != _listeners.rend()) _listeners.erase(std::next(last).base());
    }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner& owner, Method method) {
        if (owner) Remove(Listener(owner, method));
    }
    /// Removes every listener of that owner, lambdas too.
    void RemoveAll(const Entity* owner) {
        if (owner) std::erase_if(_listeners, [&](const Listener& listener) { return listener.IsOwnedBy(*owner); });
    }
    void Clear() { _listeners.clear(); }

    bool Contains(const Listener& listener) const {
        return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
    }
    bool HasListeners() const {
        return std::any_of(_listeners.begin(), _listeners.end(), [](const Listener& entry) { return bool(entry); });
    }

    void operator()(Args... args) const {
        const std::vector<Listener> snapshot = _listeners;
        for (const Listener& listener : snapshot) listener(args...);
    }

private:
    void ForgetDestroyed() {
        std::erase_if(_listeners, [](const Listener& listener) { return !listener; });
    }

    std::vector<Listener> _listeners;
};

}  // namespace engine
