#pragma once

#include <functional>
#include <utility>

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

}  // namespace test
