#pragma once

#include <string_view>

#include "engine/services/Preferences.h"

namespace Utils {

/// Truth values in the plain preference store, as 1 or 0.
inline void PlayerPrefsSetBool(std::string_view key, bool value) {
    engine::Preferences::Get().SetInt(key, value ? 1 : 0);
}

inline bool PlayerPrefsGetBool(std::string_view key, bool defaultValue = false) {
    return engine::Preferences::Get().GetInt(key, defaultValue ? 1 : 0) > 0;
}

}  // namespace Utils
