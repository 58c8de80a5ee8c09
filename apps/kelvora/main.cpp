/*
 * Starts the desktop game: the command line fills the launch options, a host is built from them
 * and started, and the main loop runs on that host.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/MainLoop.h"

int main(int argc, char** argv) {
    platform::LaunchOptions options;
    if (const auto status = platform::ParseCommandLine(argc, argv, options)) return *status;
    try {
        platform::DesktopHost host(options);
        host.Start();
        platform::MainLoop(host).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kelvora: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
