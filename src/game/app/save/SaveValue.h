#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"

namespace Framework {

class SaveValue;
struct SaveEntry;

/// The kind of a value. The numbers are the type bytes of the save file.
enum class SaveValueType { Invalid = 0, Object = 1, Array = 2, String = 3, Number = 4, Bool = 5 };

using SaveString = std::string;
using SaveNumber = double;
using SaveBool = bool;

/// The key of an entry: a text, or an enumerator, which stands for its declared name.
class SaveKey {
public:
    SaveKey(const char* text) : _text(text) {}
    SaveKey(std::string text) : _text(std::move(text)) {}
    SaveKey(std::string_view text) : _text(text) {}
    template <class Tag>
        requires std::is_enum_v<Tag>
    SaveKey(Tag tag) : _text(engine::EnumName(tag)) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

/// Values by key, in the order in which the keys were first stored. Keys must not be empty, padded with white space
/// or of the form "$12": the file format gives those another meaning.
class SaveObject {
public:
    // Defined once SaveEntry is complete, which some standard libraries need.
    SaveObject();
    SaveObject(const SaveObject& other);
    SaveObject(SaveObject&& other) noexcept;
    SaveObject& operator=(const SaveObject& other);
    SaveObject& operator=(SaveObject&& other) noexcept;
    ~SaveObject();

    /// Adds the entry, or replaces its value where it stands.
    void Set(const SaveKey& key, SaveValue value);
    /// As the plain Set: the comment tells a reader of the code what the value is, and is not stored.
    void Set(const SaveKey& key, SaveValue value, std::string_view comment);
    bool Has(const SaveKey& key) const;
    /// The stored value, or none when the key is missing.
    const SaveValue& operator[](const SaveKey& key) const;
    SaveValue Get(const SaveKey& key, SaveValue defaultValue) const;

    std::size_t Count() const;
    const SaveEntry* begin() const;
    const SaveEntry* end() const;

    std::string ToBase64String() const;
    /// None for an empty text. Throws when the text is not Base64 or its content is damaged.
    static SaveValue FromBase64String(std::string_view text);
    /// None for an empty text, else an empty object: no compressed form is decoded.
    static SaveValue FromCompressedBase64String(std::string_view text);

    bool operator==(const SaveObject& other) const;

private:
    std::size_t PositionOf(std::string_view key) const;

    std::vector<SaveEntry> _entries;
    /// Filled only once the object is too large to search from end to end.
    std::map<std::string, std::size_t, std::less<>> _positions;
};

/// Values in order.
class SaveArray {
public:
    void Add(SaveValue value);
    /// As the plain Add: the comment is not stored.
    void Add(SaveValue value, std::string_view comment);
    /// Throws std::out_of_range beyond the last element.
    const SaveValue& operator[](std::size_t index) const;

    std::size_t Count() const;
    const SaveValue* begin() const;
    const SaveValue* end() const;

    bool operator==(const SaveArray& other) const;

private:
    std::vector<SaveValue> _items;
};

/// One node of the save tree, or none. Reading is forgiving: a value of another kind gives false, 0 or the empty
/// text, and nothing is ever parsed, so an old or partial save loads without special cases.
class SaveValue {
public:
    SaveValue() = default;
    SaveValue(SaveObject object) : _value(std::move(object)) {}
    SaveValue(SaveArray array) : _value(std::move(array)) {}
    SaveValue(std::string text) : _value(std::move(text)) {}
    SaveValue(std::string_view text) : _value(std::string(text)) {}
    SaveValue(const char* text) : _value(std::string(text)) {}
    template <class Scalar>
        requires std::is_arithmetic_v<Scalar>
    SaveValue(Scalar value) {
        if constexpr (std::is_same_v<Scalar, bool>) {
            _value = value;
        } else {
            _value = static_cast<SaveNumber>(value);
        }
    }

    /// The empty value of a kind; none for an unknown kind.
    static SaveValue Instantiate(SaveValueType type);

    SaveValueType GetSaveValueType() const { return static_cast<SaveValueType>(_value.index()); }
    bool IsNone() const { return GetSaveValueType() == SaveValueType::Invalid; }
    bool IsObject() const { return AsObject() != nullptr; }

    /// Null when the value is of another kind.
    const SaveObject* AsObject() const { return std::get_if<SaveObject>(&_value); }
    SaveObject* AsObject() { return std::get_if<SaveObject>(&_value); }
    const SaveArray* AsArray() const { return std::get_if<SaveArray>(&_value); }
    const SaveString* AsString() const { return std::get_if<SaveString>(&_value); }
    const SaveNumber* AsNumber() const { return std::get_if<SaveNumber>(&_value); }

    /// Reading through to an object's entries. Any other kind has none.
    const SaveValue& operator[](const SaveKey& key) const;
    bool Has(const SaveKey& key) const;
    /// The entries of an object and the elements of an array, for loops. Empty for any other kind.
    const SaveObject& Entries() const;
    const SaveArray& Elements() const;

    bool ToBool() const;
    /// Truncated toward zero; a number out of range gives the nearer limit.
    int ToInt() const;
    std::int64_t ToLong() const;
    float ToFloat() const;
    const std::string& ToText() const;

    bool operator==(const SaveValue& other) const;

private:
    // In the order of SaveValueType.
    std::variant<std::monostate, SaveObject, SaveArray, SaveString, SaveNumber, SaveBool> _value;
};

struct SaveEntry {
    std::string key;
    SaveValue value;

    bool operator==(const SaveEntry& other) const = default;
};

inline SaveObject::SaveObject() = default;
inline SaveObject::SaveObject(const SaveObject& other) = default;
inline SaveObject::SaveObject(SaveObject&& other) noexcept = default;
inline SaveObject& SaveObject::operator=(const SaveObject& other) = default;
inline SaveObject& SaveObject::operator=(SaveObject&& other) noexcept = default;
inline SaveObject::~SaveObject() = default;

}  // namespace Framework
