#pragma once

#include <string>

/// Readable texts for the server's time stamps: seconds since 1970, in digits. Anything else throws.
namespace TimestapUtil {

/// "03月25日 13时20分"
std::string GetTime(const std::string& seconds);
/// How long ago, from "1秒前" to "3个月前".
std::string DateStringFromNow(const std::string& seconds);

}  // namespace TimestapUtil
