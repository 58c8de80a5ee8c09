#pragma once

#include <cstdint>

#include "platform/desktop/launch/LaunchOptions.h"

namespace drive {

/// How a scripted run of the game starts.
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

}  // namespace drive
