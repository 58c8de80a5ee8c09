/*
 * Parses, edits, compares and writes JSON values. The library's parser feeds events to
 * JsonBuilder, which keeps the containers still open on a stack and hands each finished one to its
 * parent. Writing goes the other way, through a recursive copy into the library's own tree. The
 * typed readers check the kind first and throw JsonError when it is wrong. The editing methods
 * reach their storage through those same readers and cast constness away, which is allowed because
 * they are not const themselves.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Builds a value from the parser's events, which spares a second tree and bounds the nesting.
class JsonBuilder : public nlohmann::json_sax<LibraryJson> {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // The parser reports whole numbers without a minus sign here. Those beyond the int64 range
        // become doubles and may lose their low digits.
        return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(value);
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    // The members are moved into Close's parameter before Close pops the container that held them.
    bool end_object() override { return Close(std::move(_open.back().members)); }
    bool end_array() override { return Close(std::move(_open.back().items)); }
    bool key(std::string& name) override {
        // The null holds the place until the value's own event arrives and Add fills the last
        // member.
        _open.back().members.emplace_back(std::move(name), nullptr);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view text = error.what();
        // Cuts off the library's bracketed prefix. Because this throws, Parse need not look at
        // what sax_parse returns.
        throw JsonError(std::string(text.substr(text.find("] ") + 2)));
    }

private:
    // The 257th open container is refused, which also bounds the recursion of ToLibraryJson over a
    // parsed value.
    static constexpr size_t MaxDepth = 256;
    struct Container {
        bool isObject;
        Json::Array items;
        Json::Object members;
    };

    bool Open(bool isObject) {
        if (_open.size() == MaxDepth) throw JsonError("nested too deeply");
        _open.push_back({isObject});
        return true;
    }
    bool Close(Json value) {
        _open.pop_back();
        return Add(std::move(value));
    }
    bool Add(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().isObject) {
            _open.back().members.back().second = std::move(value);
        } else {
            _open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> _open;
};

LibraryJson ToLibraryJson(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    // Must come before IsNumber, which is true for integers too: as a double, 5 would be written
    // "5.0".
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    // Stays null when neither kind below matches.
    LibraryJson result;
    if (value.IsArray()) {
        result = LibraryJson::array();
        for (const Json& item : value.Items()) result.push_back(ToLibraryJson(item));
    } else if (value.IsObject()) {
        result = LibraryJson::object();
        for (const auto& [key, member] : value.Members()) result[key] = ToLibraryJson(member);
    }
    return result;
}

[[noreturn]] void ThrowExpected(std::string_view expected, const Json& found) {
    // Containers are only named, since dumping one could make the message huge.
    const std::string text = found.IsArray() ? "an array" : found.IsObject() ? "an object" : found.Dump();
    throw JsonError(fmt::format("expected {}, found {}", expected, text));
}

}  // namespace

Json::Json(float value) {
    char text[32];
    double shortest = value;
    // 0.1f passes through the text "0.1" and becomes the double 0.1, where plain widening would
    // give 0.10000000149011612.
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, shortest);
    _value = shortest;
}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    // The copy is finished before anything is replaced, so a copy that throws leaves this value as
    // it was.
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    // Taken out first, since `other` may be a part of this value.
    auto value = std::move(other._value);
    _value = std::move(value);
    return *this;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    LibraryJson::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Non-ASCII characters are written as they are, and invalid UTF-8 is replaced rather than
    // making the dump throw.
    return ToLibraryJson(*this).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

template <class T>
const T& Json::As(std::string_view expected) const {
    if (!Holds<T>()) ThrowExpected(expected, *this);
    return std::get<T>(_value);
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(std::get<int64_t>(_value)) : As<double>("a number");
}

int64_t Json::AsInt64() const {
    if (IsInteger()) return std::get<int64_t>(_value);
    const double value = As<double>("a whole number");
    // 3.0 passes and 3.5 does not; NaN fails the first test and infinity the second. From 2^63 on,
    // the cast would be undefined.
    if (value != std::floor(value) || std::abs(value) >= 0x1p63) ThrowExpected("a whole number", *this);
    return static_cast<int64_t>(value);
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) ThrowExpected("a 32-bit number", *this);
    return static_cast<int>(value);
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Array& Json::Items() const {
    return As<Array>("an array");
}

const Json::Object& Json::Members() const {
    return As<Object>("an object");
}

size_t Json::Size() const {
    return IsArray() ? Items().size() : IsObject() ? Members().size() : 0;
}

// The first of equal keys wins. The pointer holds only until this object is changed.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, member] : Members()) {
        if (name == key) return &member;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    // Find gives null for a wrong kind as well as for a missing key; this tells the two apart.
    if (!IsObject()) ThrowExpected("an object", *this);
    throw JsonError(fmt::format("\"{}\" is missing", key));
}

const Json& Json::At(size_t index) const {
    if (index >= Items().size()) throw JsonError(fmt::format("item {} is missing", index));
    return Items()[index];
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) _value = Object();
    if (const Json* member = Find(key)) {
        // A replaced member keeps its place in the order.
        const_cast<Json&>(*member) = std::move(value);
    } else {
        // For a value that is neither null nor an object, Members() throws here.
        const_cast<Object&>(Members()).emplace_back(key, std::move(value));
    }
    return *this;
}

void Json::Remove(std::string_view key) {
    std::erase_if(const_cast<Object&>(Members()), [&](const auto& member) { return member.first == key; });
}

void Json::Append(Json item) {
    if (IsNull()) _value = Array();
    const_cast<Array&>(Items()).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // The variant alone would call 1 and 1.0 different. Nested values compare through this
    // operator too, and objects are equal only if their members stand in the same order.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return _value == other._value;
}

}  // namespace engine
