/*
 * Holds the save tree: objects with ordered entries, arrays, and the variant that joins them with
 * the scalars. Reads of a missing key or of another kind end in shared static empty values, so
 * chained lookups can return references and need no checks between steps. Objects are scanned
 * while small and searched through an index once they outgrow a limit. The Base64 form goes
 * through SaveWriter and SaveReader.
 */
#include "game/app/save/SaveValue.h"

#include <cmath>
#include <limits>

#include "engine/core/Digest.h"
#include "game/app/save/SaveReader.h"
#include "game/app/save/SaveWriter.h"

namespace Framework {
namespace {

// The 41st entry is the one that builds the index.
constexpr std::size_t kLargestUnindexedObject = 40;

const SaveValue& NoValue() {
    static const SaveValue none;
    return none;
}

// Casting a NaN or an out-of-range double to an integer is undefined behaviour, so those cases are
// settled before the cast. For int, 1e10 gives 2147483647 and -2.7 gives -2.
template <class Integer>
Integer TruncateWithinLimits(const SaveNumber* number) {
    using Limits = std::numeric_limits<Integer>;
    if (!number || std::isnan(*number)) return 0;
    if (*number <= static_cast<double>(Limits::min())) return Limits::min();
    // The 64-bit maximum has no exact double and rounds up to 2^63, so the comparison must include
    // equality to catch 2^63 itself.
    if (*number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(*number);
}

}  // namespace

// Answers the number of entries when the key is missing; callers test for that.
std::size_t SaveObject::PositionOf(std::string_view key) const {
    // An empty index means a small object. Once filled, it covers all entries, so a miss in it is
    // final.
    if (!_positions.empty()) {
        const auto found = _positions.find(key);
        return found == _positions.end() ? _entries.size() : found->second;
    }
    std::size_t position = 0;
    while (position < _entries.size() && _entries[position].key != key) ++position;
    return position;
}

void SaveObject::Set(const SaveKey& key, SaveValue value, std::string_view /*comment*/) {
    Set(key, std::move(value));
}

void SaveObject::Set(const SaveKey& key, SaveValue value) {
    const std::size_t position = PositionOf(key.Text());
    if (position < _entries.size()) {
        // The key keeps its position, so the index needs no change.
        _entries[position].value = std::move(value);
        return;
    }
    _entries.push_back({key.Text(), std::move(value)});
    if (_entries.size() <= kLargestUnindexedObject) return;
    // The index's size is the first position not yet in it: the 41st entry adds positions 0 to 40,
    // each later one only itself. This holds because keys are unique and entries are never removed
    // or reordered.
    for (std::size_t next = _positions.size(); next < _entries.size(); ++next) {
        _positions.emplace(_entries[next].key, next);
    }
}

bool SaveObject::Has(const SaveKey& key) const {
    return PositionOf(key.Text()) < _entries.size();
}

const SaveValue& SaveObject::operator[](const SaveKey& key) const {
    const std::size_t position = PositionOf(key.Text());
    return position < _entries.size() ? _entries[position].value : NoValue();
}

SaveValue SaveObject::Get(const SaveKey& key, SaveValue defaultValue) const {
    // Presence decides, not content: a key stored with a none value gives none, not the default.
    return Has(key) ? (*this)[key] : defaultValue;
}

std::size_t SaveObject::Count() const {
    return _entries.size();
}

const SaveEntry* SaveObject::begin() const {
    return _entries.data();
}

const SaveEntry* SaveObject::end() const {
    return _entries.data() + _entries.size();
}

bool SaveObject::operator==(const SaveObject& other) const {
    // Order counts: the same entries stored in another order compare unequal.
    return _entries == other._entries;
}

std::string SaveObject::ToBase64String() const {
    SaveWriter writer;
    writer.WriteObject(*this);
    return engine::ToBase64(writer.Bytes());
}

SaveValue SaveObject::FromBase64String(std::string_view text) {
    if (text.empty()) return {};
    // The reader only views these bytes, so they need a name that outlives it.
    const std::string bytes = engine::FromBase64(text);
    SaveReader reader(bytes);
    SaveObject object = reader.ReadObject();
    // ReadObject returns a partial object on damage; this turns it into an exception before it can
    // pass for a whole one.
    reader.ThrowIfDamaged();
    return object;
}

SaveValue SaveObject::FromCompressedBase64String(std::string_view text) {
    return text.empty() ? SaveValue() : SaveObject();
}

void SaveArray::Add(SaveValue value) {
    _items.push_back(std::move(value));
}

void SaveArray::Add(SaveValue value, std::string_view /*comment*/) {
    Add(std::move(value));
}

const SaveValue& SaveArray::operator[](std::size_t index) const {
    // The loaders in SaveUtils rely on this throw to notice an array that is too short.
    return _items.at(index);
}

std::size_t SaveArray::Count() const {
    return _items.size();
}

const SaveValue* SaveArray::begin() const {
    return _items.data();
}

const SaveValue* SaveArray::end() const {
    return _items.data() + _items.size();
}

bool SaveArray::operator==(const SaveArray& other) const {
    return _items == other._items;
}

SaveValue SaveValue::Instantiate(SaveValueType type) {
    switch (type) {
        case SaveValueType::Object: return SaveObject();
        case SaveValueType::Array: return SaveArray();
        case SaveValueType::String: return SaveString();
        // The literal matches the arithmetic constructor exactly, so it becomes the number 0 and
        // not a null text pointer.
        case SaveValueType::Number: return 0;
        case SaveValueType::Bool: return false;
        default: return {};
    }
}

const SaveValue& SaveValue::operator[](const SaveKey& key) const {
    return Entries()[key];
}

bool SaveValue::Has(const SaveKey& key) const {
    return Entries().Has(key);
}

const SaveObject& SaveValue::Entries() const {
    // Static, because the returned reference must outlive the call.
    static const SaveObject empty;
    return AsObject() ? *AsObject() : empty;
}

const SaveArray& SaveValue::Elements() const {
    static const SaveArray empty;
    return AsArray() ? *AsArray() : empty;
}

bool SaveValue::ToBool() const {
    const SaveBool* truth = std::get_if<SaveBool>(&_value);
    // Numbers are not converted: a stored 1 gives false.
    return truth && *truth;
}

int SaveValue::ToInt() const {
    return TruncateWithinLimits<int>(AsNumber());
}

std::int64_t SaveValue::ToLong() const {
    return TruncateWithinLimits<std::int64_t>(AsNumber());
}

float SaveValue::ToFloat() const {
    return AsNumber() ? static_cast<float>(*AsNumber()) : 0.0f;
}

const std::string& SaveValue::ToText() const {
    static const std::string empty;
    return AsString() ? *AsString() : empty;
}

bool SaveValue::operator==(const SaveValue& other) const {
    // The kinds must match as well: the number 1 differs from true. A NaN is unequal even to
    // itself.
    return _value == other._value;
}

}  // namespace Framework
