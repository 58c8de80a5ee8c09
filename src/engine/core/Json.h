#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep the order of their keys. Reading a value as the wrong kind throws `JsonError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _value(value) {}
    template <std::integral T>
    Json(T value) : _value(static_cast<int64_t>(value)) {}
    Json(double value) : _value(value) {}
    /// Kept as the shortest decimal that reads back as this float, so 0.1f is written "0.1".
    Json(float value);
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(Array items) : _value(std::move(items)) {}
    Json(Object members) : _value(std::move(members)) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact, or indented by that many spaces a level.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    /// True for a number written without a fraction or an exponent.
    bool IsInteger() const { return Holds<int64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Object>(); }

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    /// The number must be whole and fit.
    int64_t AsInt64() const;
    int AsInt() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// The number of items or members; 0 for any other kind.
    size_t Size() const;
    /// Null when this is no object or lacks the key.
    const Json* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const Json& At(std::string_view key) const;
    const Json& At(size_t index) const;

    /// Replaces or appends a member; a null value becomes an object first. Answers this object.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    /// A null value becomes an array first.
    void Append(Json item);

    bool operator==(const Json& other) const;

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(_value);
    }
    template <class T>
    const T& As(std::string_view expected) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

}  // namespace engine
