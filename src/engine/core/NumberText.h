#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The text of a number, the same in every language. Halves round away from zero. `format` is one of:
///
///   ""               general: at most 7 significant digits for a float, 15 for a double
///   "R"              the shortest text that reads back as the same value
///   "G5" "D2" "X4"   significant digits; least digits; hexadecimal
///   "F2" "N0" "P0"   fixed decimals; with thousands separators; as per cent
///   "0.0#" "#,0" "0%" "+#;-#;0"   a picture, with optional sections for negative numbers and zero
///
/// Throws std::invalid_argument for a format that does not suit the number.
std::string ToText(std::int64_t value, std::string_view format = {});
std::string ToText(float value, std::string_view format = {});
std::string ToText(double value, std::string_view format = {});

template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string ToText(T value, std::string_view format = {}) {
    return ToText(static_cast<std::int64_t>(value), format);
}

/// "True" or "False".
template <std::same_as<bool> T>
std::string ToText(T value) {
    return value ? "True" : "False";
}

/// The whole text must be the value, apart from white space around it and a leading "+". Overflow gives nothing.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> TryParseBool(std::string_view text);

/// These throw std::invalid_argument where the Try forms give nothing.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace engine
