#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// Reads JSON whose author does not care whether a number is written as a number or as a text.
namespace JsonText {

/// A text as it is, a number in general format, "True" or "False", nothing for null, and anything else as JSON.
std::string Of(const engine::Json& value);
/// The text of a member, or `missing` when there is none or `object` is no object.
std::string Of(const engine::Json& object, std::string_view key, std::string_view missing = {});
/// Nothing when the member is missing or its text is no integer.
std::optional<int> IntOf(const engine::Json& object, std::string_view key);
/// The texts of an array's elements; empty for any other value.
std::vector<std::string> ItemsOf(const engine::Json& array);

/// Null unless the text is a JSON object.
engine::Json ParseObject(std::string_view text);
/// Null unless the text is a JSON array.
engine::Json ParseArray(std::string_view text);

}  // namespace JsonText
