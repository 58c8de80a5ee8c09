// Linked into the test programs of a sanitized build. The leak checker looks for leaks once every test has ended,
// while the process is still whole, instead of at exit: by then the libraries' own exit handlers (the GL driver's and
// the windowing library's among them) have torn down their state, and the checker's tracer has been seen to die there
// after every test had passed. A leak found here fails the program as one found at exit would.

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <cstdio>
#include <cstdlib>

extern "C" const char* __lsan_default_options() {
    return "leak_check_at_exit=0";
}

namespace {

class LeakCheckAfterTheTests final : public testing::Environment {
public:
    void TearDown() override {
        if (__lsan_do_recoverable_leak_check() == 0) return;
        std::fputs("leak check: memory leaked by the tests above\n", stderr);
        std::fflush(stderr);
        std::_Exit(23);
    }
};

[[maybe_unused]] testing::Environment* const leakCheck = testing::AddGlobalTestEnvironment(new LeakCheckAfterTheTests);

}  // namespace
