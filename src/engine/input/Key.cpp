/*
 * Tries the name unchanged first, then with "Digit" in front, so "7" becomes "Digit7".
 */
#include "engine/input/Key.h"

#include <string>

namespace engine {

std::optional<Key> ParseKey(std::string_view name) {
    if (const auto key = ParseEnum<Key>(name)) return key;
    return ParseEnum<Key>("Digit" + std::string(name));
}

}  // namespace engine
