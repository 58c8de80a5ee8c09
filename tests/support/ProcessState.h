#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Event.h"

/// What a test may change for the whole process (a static, a flag, the screen, a device) is put back after every
/// test, once its fixture is gone, so that the tests of a program hold together in one process and in any order. The
/// file that knows such a value registers it once, from a static:
///
///     [[maybe_unused]] const bool restored = test::RestoreAfterEveryTest(Probe::hooks);
namespace test {

/// Puts the state back as it was before the test.
using Restore = std::function<void()>;

/// `save` runs before every test and returns what puts the state back after it. The last registered is put back
/// first.
bool AroundEveryTest(std::function<Restore()> save);

/// Copies the value before every test and assigns the copy back after it.
template <class T>
bool RestoreAfterEveryTest(T& value) {
    return AroundEveryTest(
        [&value]() -> Restore { return [&value, saved = value]() mutable { value = std::move(saved); }; });
}

/// Fails the test that ends with a listener on the static event, which had none before the test: whatever added it
/// has gone, and the listener may point at what went with it. The event then has the listeners it had before.
void FailOnListenerLeftOn(const std::string& event);

template <class... Args>
bool RestoreAfterEveryTest(engine::Event<Args...>& event, std::string name) {
    return AroundEveryTest([&event, name = std::move(name)]() -> Restore {
        return [&event, name, saved = event]() mutable {
            if (event.HasListeners() && !saved.HasListeners()) FailOnListenerLeftOn(name);
            event = std::move(saved);
        };
    });
}

}  // namespace test
