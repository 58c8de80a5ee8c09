#pragma once

#include <optional>
#include <string>
#include <string_view>

// Binary data travels in std::string, like text.
namespace engine {

/// Raw digests; pass them to ToHex or ToBase64 for a text.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// Skips white space; gives nothing for any other text that is not Base64.
std::optional<std::string> TryFromBase64(std::string_view text);
/// Throws std::invalid_argument where TryFromBase64 gives nothing.
std::string FromBase64(std::string_view text);

}  // namespace engine
