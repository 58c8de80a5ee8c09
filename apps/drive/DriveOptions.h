#pragma once

#include <cstdint>

#include "platform/desktop/launch/LaunchOptions.h"

namespace drive {

struct DriveOptions {
    platform::LaunchOptions game;
    /// Empty for standard input.
    std::string script;
    std::string scene = "Main";
    std::vector<std::string> mounts;
    uint32_t seed = 1;
    std::string now = "2027-03-03T12:00:00Z";
    bool drawEveryFrame = false;
    bool checkContent = false;
    std::string checkout;

    // What a restart hands to the next process.
    int linesDone = 0;
    bool userDirIsTemporary = false;
};

/// Reads the command line, after the flags of the script's own `flags` lines. Gives an exit status when the program
/// should end at once.
std::optional<int> ParseOptions(const std::vector<std::string>& commandLine, DriveOptions& options);

}  // namespace drive
