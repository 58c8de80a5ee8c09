#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Utilities for UTF-8 texts.
namespace engine::text {

enum class SplitOptions { KeepEmpty, RemoveEmpty };

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// With KeepEmpty, n separators always give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::KeepEmpty);
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::KeepEmpty);
/// Splits at every one of the ASCII characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::KeepEmpty);
std::string Join(std::string_view separator, const std::vector<std::string>& pieces);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Strips white space, the no-break and ideographic spaces included.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

/// Case changes cover the Latin, Greek and Cyrillic alphabets.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The length in 16-bit units, which is what limits on names and inputs count.
int Length(std::string_view text);
/// Cuts by 16-bit units, never inside a character. A range that runs past the end is shortened.
std::string Substring(std::string_view text, int start, int length = INT32_MAX);
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

/// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);

/// Percent-encodes everything except letters, digits and "-._~" (RFC 3986).
std::string UrlEncode(std::string_view text);
/// Undoes percent-encoding, and reads "+" as a space.
std::string UrlDecode(std::string_view text);

}  // namespace engine::text
