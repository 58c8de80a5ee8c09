/*
 * Decodes a tree of save values by recursive descent: an object or array is a count followed by
 * its items, and a type byte before each value picks its decoder. Bytes are consumed through
 * ReadRaw, which shortens the rest that the methods share. The first damage empties that rest, so
 * the loops end and the part of the tree built so far is still returned. Callers therefore have to
 * ask for damage afterwards.
 */
#include "game/app/save/SaveReader.h"

#include <bit>
#include <stdexcept>

namespace Framework {
namespace {

// Nested containers recurse, so this bounds the stack. An outermost object read directly through
// ReadObject is not counted.
constexpr int kDeepestNesting = 64;
// Five groups of seven bits: the shifts are 0, 7, 14, 21 and 28.
constexpr int kLongestLengthBits = 35;
/// A three-byte back-reference repeats its key, so unbounded keys would let a small file fill the memory.
constexpr std::size_t kLongestKey = 1024;

std::string WithoutOuterSpace(const std::string& text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

void SaveReader::ReportDamage(std::string_view what) {
    // Later reports are mostly consequences of the first, so they must not replace it.
    if (!IsDamaged()) _damage = what;
    _rest = {};
}

void SaveReader::ExpectEnd() {
    if (!_rest.empty()) ReportDamage("data follows the end");
}

void SaveReader::ThrowIfDamaged() const {
    if (IsDamaged()) throw std::runtime_error("Damaged save data: " + _damage);
}

std::string_view SaveReader::ReadRaw(std::size_t size) {
    // Comparing before anything is copied means a spoiled length of gigabytes costs no memory.
    if (size > _rest.size()) {
        ReportDamage("the data ends too early");
        return {};
    }
    const std::string_view bytes = _rest.substr(0, size);
    _rest.remove_prefix(size);
    _soundBytes += size;
    return bytes;
}

std::uint64_t SaveReader::ReadLittleEndian(std::size_t size) {
    std::uint64_t bits = 0;
    int shift = 0;
    // The bytes 0x34 0x12 give 0x34 | 0x12 << 8 = 0x1234 on any host. A failed read yields no
    // bytes and so 0.
    for (const char byte : ReadRaw(size)) {
        bits |= std::uint64_t{static_cast<std::uint8_t>(byte)} << shift;
        shift += 8;
    }
    return bits;
}

std::uint8_t SaveReader::ReadByte() {
    return static_cast<std::uint8_t>(ReadLittleEndian(1));
}

std::int32_t SaveReader::ReadInt() {
    return static_cast<std::int32_t>(ReadLittleEndian(sizeof(std::int32_t)));
}

std::string SaveReader::ReadText() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < kLongestLengthBits; shift += 7) {
        const std::uint8_t group = ReadByte();
        length |= std::uint64_t{group & 0x7Fu} << shift;
        // A byte below 0x80 is the last group: 0xAC 0x02 gives 44 + (2 << 7) = 300. After damage
        // ReadByte gives 0, which ends the loop with an empty text.
        if (group < 0x80) return std::string(ReadRaw(length));
    }
    ReportDamage("a text's length does not end");
    return {};
}

std::int32_t SaveReader::ReadCount() {
    const std::int32_t count = ReadInt();
    if (count < 0) ReportDamage("a count is negative");
    return count;
}

std::optional<std::string> SaveReader::ReadKey() {
    const std::optional<std::string> spelled = _keys.Get(ReadText());
    if (!spelled) ReportDamage("a key points outside the key table");
    // An unresolved key turns into an empty text and trips the next check too, but the first
    // report stands.
    std::string key = WithoutOuterSpace(spelled.value_or(""));
    if (key.empty()) ReportDamage("a key is empty");
    // Such a key would be written as a reference to another one.
    if (KeyStore::IsReference(key)) ReportDamage("a key looks like a reference");
    // Measured before trimming, so padding counts toward the limit.
    if (spelled && spelled->size() > kLongestKey) ReportDamage("a key is too long");
    return IsDamaged() ? std::nullopt : std::optional(std::move(key));
}

SaveObject SaveReader::ReadObject() {
    SaveObject object;
    // The count is only a loop bound and reserves nothing, so a huge one ends as soon as the bytes
    // run out.
    for (std::int32_t left = ReadCount(); left > 0 && !IsDamaged(); --left) {
        std::optional<std::string> key = ReadKey();
        if (!key) break;
        SaveValue value = ReadValue();
        // ReadValue gives none only after damage. A repeated key replaces the earlier value but
        // keeps its place.
        if (!value.IsNone()) object.Set(std::move(*key), std::move(value));
    }
    return object;
}

SaveArray SaveReader::ReadArray() {
    SaveArray array;
    for (std::int32_t left = ReadCount(); left > 0 && !IsDamaged(); --left) {
        SaveValue value = ReadValue();
        if (!value.IsNone()) array.Add(std::move(value));
    }
    return array;
}

SaveValue SaveReader::ReadValue() {
    const auto type = static_cast<SaveValueType>(ReadByte());
    switch (type) {
        case SaveValueType::Object:
        case SaveValueType::Array: return ReadContainer(type);
        case SaveValueType::String: return ReadText();
        case SaveValueType::Number: return std::bit_cast<SaveNumber>(ReadLittleEndian(sizeof(SaveNumber)));
        case SaveValueType::Bool: return ReadByte() != 0;
        default: ReportDamage("a value is of an unknown type"); return {};
    }
}

SaveValue SaveReader::ReadContainer(SaveValueType type) {
    // Checked before the increment: 64 nested levels pass and the 65th is refused.
    if (_depth == kDeepestNesting) {
        ReportDamage("the values are nested too deeply");
        return {};
    }
    ++_depth;
    SaveValue container = type == SaveValueType::Object ? SaveValue(ReadObject()) : SaveValue(ReadArray());
    // Leaving the level keeps siblings from adding up; only containers inside one another count.
    --_depth;
    return container;
}

}  // namespace Framework
