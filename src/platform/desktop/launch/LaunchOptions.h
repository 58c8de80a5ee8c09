#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace platform {

/// What the command line asks for; docs/settings.md describes each flag.
struct LaunchOptions {
    std::string userDir;
    std::string contentDir;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string language;
    std::optional<int> quality;
    bool verbose = false;
    bool debugKeys = false;
    bool editor = false;
    std::string remoteConfigFile;
    /// "Type.field=value"
    std::vector<std::string> fieldOverrides;
    /// "key=value"
    std::vector<std::string> settings;

    // Not flags of the game: a program that plays it by script sets these.
    /// No window appears, no display is needed, and neither the speakers nor a browser are opened.
    bool offscreen = false;
    /// Without it there is no GL context either.
    bool draw = true;
};

/// Reads the game's flags, and those that `addFlags` adds. Gives an exit status when the program should end at once:
/// after --help or --version, or after one line about a bad flag.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                                    const std::function<void(CLI::App&)>& addFlags = {});

}  // namespace platform
