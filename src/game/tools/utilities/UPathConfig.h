#pragma once

#include <string>

enum class UConfigType { NONE, XML, PREFAB, TEXT, IMAGE };

/// The folders of the tools library.
namespace UPathConfig {

std::string PATH_DIR_LOCAL();
std::string PATH_DIR_EXTERN();
std::string PATH_DIR_TEMP();
/// Ends in "/".
std::string getDirPath(UConfigType type);

}  // namespace UPathConfig

namespace UTools_Version {

inline constexpr int version = 6;
inline constexpr const char* channel = "GP";
inline constexpr int plexa = 1;
inline constexpr const char* desc = "UTools模块包含所有的和运维、计费、UI框架、多语言等功能";

}  // namespace UTools_Version
