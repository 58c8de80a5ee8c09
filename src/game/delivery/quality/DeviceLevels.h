#pragma once

#include <string_view>

/// The quality level that an Android device starts with; 0 for one that no table knows.
int AndroidQualityLevel(std::string_view graphicsDeviceName, std::string_view model);
