/*
 * Parses JSON text and reads typed values out of it, throwing a BakeError that names the file and
 * field when a value has the wrong shape. A Recipe is a pointer to one node plus a shared hold on
 * the whole parsed tree, so a child stays usable after its parent Recipe is gone. The typed
 * readers test their node through Expect, which hands a mismatch to Fail, and Fail then searches
 * the tree from its root to spell out where the node stands.
 */
#include "bake/frame/Recipe.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace bake {

// The JSON library's destructor may allocate while it takes a deep tree apart; running out there ends the baker.
struct Recipe::Document {  // NOLINT(bugprone-exception-escape)
    // Recipes point at nodes inside this tree, so it must not change once Parse has handed it out.
    nlohmann::json root;
    std::string file;
};

namespace {

/// Paths are only wanted for errors, so they are searched for then rather than carried by every value.
std::optional<std::string> PathTo(const nlohmann::json& from, const nlohmann::json* wanted) {
    // Nodes are matched by address, not by content, so an equal value elsewhere in the tree is not
    // mistaken for this one.
    if (&from == wanted) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& [key, child] : from.items()) {
        // In {"a": [5, {"b": 1}]} the path to the 1 is built from the inside out as ".b", "[1].b"
        // and ".a[1].b"; Fail then drops the leading dot.
        if (const auto rest = PathTo(child, wanted)) return (from.is_array() ? "[" + key + "]" : "." + key) + *rest;
    }
    return std::nullopt;
}

// Integer division of the length gives the channel count: 7 / 2 is 3 and 9 / 2 is 4. With six
// digits alpha keeps its initial 1, so "#ff8000" gives about (1, 0.502, 0, 1).
std::optional<glm::vec4> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    glm::vec4 color(1.0f);
    for (int channel = 0; channel < static_cast<int>(text.size() / 2); ++channel) {
        const char* digits = text.data() + 1 + static_cast<ptrdiff_t>(channel) * 2;
        unsigned value = 0;
        // from_chars stops at the first character that is no hex digit, so a pair such as "1g" is
        // caught by where it stopped.
        if (std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) return std::nullopt;
        color[channel] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

}  // namespace

Recipe::Recipe(std::shared_ptr<const Document> document, const nlohmann::json& value)
    : _document(std::move(document)), _value(&value) {}

Recipe Recipe::Parse(std::string_view json, std::string file) {
    auto document = std::make_shared<Document>();
    document->file = std::move(file);
    try {
        document->root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        throw BakeError(fmt::format("{}: {}", document->file, error.what()));
    }
    // The reference is into the shared document on the heap, not into a local, so it outlives this
    // call.
    return {document, document->root};
}

bool Recipe::Has(std::string_view key) const {
    // Asking a list or a number for a field is an error rather than a plain "no".
    Expect(IsRecord(), "a record");
    const auto field = _value->find(key);
    return field != _value->end() && !field->is_null();
}

Recipe Recipe::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("the field \"{}\" is missing", key));
    return {_document, *_value->find(key)};
}

bool Recipe::IsNumber() const {
    return _value->is_number();
}

bool Recipe::IsText() const {
    return _value->is_string();
}

bool Recipe::IsList() const {
    return _value->is_array();
}

bool Recipe::IsRecord() const {
    return _value->is_object();
}

std::vector<Recipe> Recipe::Items() const {
    Expect(IsList(), "a list");
    std::vector<Recipe> items;
    items.reserve(_value->size());
    for (const nlohmann::json& item : *_value) items.push_back({_document, item});
    return items;
}

std::vector<Recipe> Recipe::Items(std::string_view key) const {
    return Has(key) ? (*this)[key].Items() : std::vector<Recipe>();
}

std::vector<std::pair<std::string, Recipe>> Recipe::Fields() const {
    Expect(IsRecord(), "a record");
    std::vector<std::pair<std::string, Recipe>> fields;
    for (const auto& [key, value] : _value->items()) fields.emplace_back(key, Recipe(_document, value));
    return fields;
}

bool Recipe::Bool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

int Recipe::Int() const {
    Expect(IsNumber(), "a whole number");
    const double number = _value->get<double>();
    // JSON 3.0 passes as 3 and 3.5 is refused. The range is symmetric, so -2147483648 is refused
    // as well; the check comes before the cast because converting an out-of-range double to int is
    // undefined.
    Expect(number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max(), "a whole number");
    return static_cast<int>(number);
}

float Recipe::Float() const {
    Expect(IsNumber(), "a number");
    return _value->get<float>();
}

std::string Recipe::Text() const {
    Expect(IsText(), "a text");
    return _value->get<std::string>();
}

glm::vec2 Recipe::Vec2() const {
    const std::vector<float> numbers = Numbers(2, 2, "a list of two numbers");
    return {numbers[0], numbers[1]};
}

glm::vec3 Recipe::Vec3() const {
    const std::vector<float> numbers = Numbers(3, 3, "a list of three numbers");
    return {numbers[0], numbers[1], numbers[2]};
}

glm::vec4 Recipe::Color() const {
    constexpr std::string_view Kind = "a colour (\"#rrggbb\", \"#rrggbbaa\", or three or four numbers)";
    if (IsText()) {
        if (const auto color = ParseHexColor(Text())) return *color;
        // Expect throws here, so a malformed text does not fall through to the list reader.
        Expect(false, Kind);
    }
    const std::vector<float> numbers = Numbers(3, 4, Kind);
    return {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1.0f};
}

void Recipe::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Fields()) {
        // The complaint is raised on the field's own value, so the path names the unknown field
        // and not just its record.
        if (std::ranges::find(keys, key) == keys.end())
            value.Fail(fmt::format("unknown field; expected one of {}", fmt::join(keys, ", ")));
    }
}

void Recipe::Fail(std::string_view problem) const {
    // The root's own path is empty, and the message then holds only the file and the problem.
    std::string path = PathTo(_document->root, _value).value_or("");
    if (path.starts_with('.')) path.erase(0, 1);
    throw BakeError(fmt::format("{}: {}{}{}", File(), path, path.empty() ? "" : ": ", problem));
}

std::string Recipe::Dump() const {
    return _value->dump();
}

const std::string& Recipe::File() const {
    return _document->file;
}

void Recipe::Expect(bool holds, std::string_view kind) const {
    constexpr size_t LongestQuote = 60;
    // The value is turned into text only on failure, and cut to 60 bytes so that a large record
    // does not flood the message.
    if (!holds) Fail(fmt::format("expected {}, not {}", kind, Dump().substr(0, LongestQuote)));
}

std::vector<float> Recipe::Numbers(size_t least, size_t most, std::string_view kind) const {
    Expect(IsList() && _value->size() >= least && _value->size() <= most, kind);
    std::vector<float> numbers;
    for (const nlohmann::json& item : *_value) {
        Expect(item.is_number(), kind);
        numbers.push_back(item.get<float>());
    }
    return numbers;
}

}  // namespace bake
