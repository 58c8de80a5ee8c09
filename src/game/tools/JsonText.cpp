/*
 * Reads JSON values as plain text, so that 5 and "5" come out alike. The member, integer and array
 * readers all go through the single-value Of, while the two parsers check the outermost kind and
 * give null for a mismatch or malformed text.
 */
#include "game/tools/JsonText.h"

#include "engine/core/NumberText.h"

namespace JsonText {

std::string Of(const engine::Json& value) {
    if (value.IsString()) return value.AsString();
    // Integers are tested before other numbers, since a large 64-bit value would lose digits on
    // its way through a double.
    if (value.IsInteger()) return engine::ToText(value.AsInt64());
    if (value.IsNumber()) return engine::ToText(value.AsDouble());
    if (value.IsBool()) return engine::ToText(value.AsBool());
    return value.IsNull() ? "" : value.Dump();
}

std::string Of(const engine::Json& object, std::string_view key, std::string_view missing) {
    const engine::Json* member = object.Find(key);
    // A member that is present but null gives an empty text, not `missing`.
    return member ? Of(*member) : std::string(missing);
}

std::optional<int> IntOf(const engine::Json& object, std::string_view key) {
    return engine::TryParseInt(Of(object, key));
}

std::vector<std::string> ItemsOf(const engine::Json& array) {
    std::vector<std::string> texts;
    if (!array.IsArray()) return texts;
    for (const engine::Json& item : array.Items()) texts.push_back(Of(item));
    return texts;
}

engine::Json ParseObject(std::string_view text) {
    const auto json = engine::Json::TryParse(text);
    return json && json->IsObject() ? *json : engine::Json();
}

engine::Json ParseArray(std::string_view text) {
    const auto json = engine::Json::TryParse(text);
    return json && json->IsArray() ? *json : engine::Json();
}

}  // namespace JsonText
