#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/input/InputDevice.h"
#include "engine/render/ImmediatePass.h"
#include "engine/render/Screen.h"

namespace test {
namespace {

class RestoreAroundEveryTest final : public testing::EmptyTestEventListener {
public:
    std::vector<std::function<Restore()>> savers;

private:
    void OnTestStart(const testing::TestInfo&) override {
        _restores.clear();
        for (const auto& save : savers) _restores.push_back(save());
    }
    // After the fixture's destructor, so that what it puts back itself is not undone, and before the result is
    // printed (gtest tells its listeners of an end in the reverse order), so that a failure here fails the test.
    void OnTestEnd(const testing::TestInfo&) override {
        for (auto restore = _restores.rbegin(); restore != _restores.rend(); ++restore) (*restore)();
        _restores.clear();
    }

    std::vector<Restore> _restores;
};

RestoreAroundEveryTest& Listener() {
    // gtest owns the listener once appended, and outlives every test.
    static RestoreAroundEveryTest* const listener = [] {
        auto* created = new RestoreAroundEveryTest;
        testing::UnitTest::GetInstance()->listeners().Append(created);
        return created;
    }();
    return *listener;
}

// The host sets the screen's size and feeds the input device; a test does so in their place.
[[maybe_unused]] const bool screen = AroundEveryTest([]() -> Restore {
    return [width = engine::Screen::Width(), height = engine::Screen::Height()] {
        engine::Screen::SetSize(width, height);
    };
});
[[maybe_unused]] const bool input = RestoreAfterEveryTest(engine::InputDevice::Current());
// A test may seed the shared random source or answer its draws itself; the next one draws from it as it was.
[[maybe_unused]] const bool random = AroundEveryTest(
    []() -> Restore { return [source = engine::Random::Source()] { engine::Random::SetSource(source); }; });
// Raised by every frame that the renderer draws, whichever world the listener belongs to.
[[maybe_unused]] const bool drawing = RestoreAfterEveryTest(engine::ImmediatePass::Drawing(), "ImmediatePass::Drawing");

}  // namespace

bool AroundEveryTest(std::function<Restore()> save) {
    Listener().savers.push_back(std::move(save));
    return true;
}

void FailOnListenerLeftOn(const std::string& event) {
    ADD_FAILURE() << "The test left a listener on " << event << ", which outlives what it may point at";
}

}  // namespace test
