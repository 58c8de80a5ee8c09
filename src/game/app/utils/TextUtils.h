#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utils {

std::optional<std::string> NullIfEmpty(std::string text);
/// Every character outside ASCII becomes "?".
std::string ToAscii(std::string_view text);
/// Exclusive-or with a one-byte key; its own inverse for keys below 128.
std::string EncryptDecrypt(std::string_view text, std::uint8_t key);

/// Digests are lower-case hexadecimal. The first two digest the text's ASCII form, the third its UTF-8 bytes.
std::string CalculateMD5Hash(std::string_view data);
std::string CalculateSha1Hash(std::string_view data);
std::string CalculateHMACSHA1Hash(std::string_view data, std::string_view key);

/// 32 random hexadecimal digits.
std::string NewGuid();

inline void ClearLog() {}

}  // namespace Utils
