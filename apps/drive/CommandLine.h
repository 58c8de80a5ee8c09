#pragma once

#include <optional>
#include <string>
#include <vector>

#include "apps/play/DriveOptions.h"

namespace drive {

/// Reads the command line, after the flags of the script's own `flags` lines. Gives an exit status when the program
/// should end at once.
std::optional<int> ParseOptions(const std::vector<std::string>& commandLine, DriveOptions& options);

}  // namespace drive
