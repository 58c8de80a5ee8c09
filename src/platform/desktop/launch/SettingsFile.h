#pragma once

#include <string>
#include <vector>

namespace platform {

/// Fills engine::Settings from the file, if it exists, and then from "key=value" texts. In the file a dotted key may
/// also be written as nested objects. Throws, naming the file and the key, for anything it cannot take.
void LoadSettings(const std::string& path, const std::vector<std::string>& assignments);

}  // namespace platform
