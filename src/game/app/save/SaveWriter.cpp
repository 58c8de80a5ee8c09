/*
 * Appends a tree of save values to one byte string, depth first. WriteValue puts down a type byte
 * and then the payload, and containers come back to it for their members. Members that are none
 * are left out.
 */
#include "game/app/save/SaveWriter.h"

#include <algorithm>
#include <bit>

namespace Framework {

void SaveWriter::WriteLittleEndian(std::uint64_t bits, std::size_t size) {
    for (std::size_t index = 0; index < size; ++index) WriteByte(static_cast<std::uint8_t>(bits >> (8 * index)));
}

void SaveWriter::WriteInt(std::int32_t value) {
    WriteLittleEndian(static_cast<std::uint32_t>(value), sizeof value);
}

void SaveWriter::WriteText(std::string_view text) {
    // Seven bits go out per byte, lowest first, with the top bit set while more follow: a length
    // of 300 becomes 0xAC, 0x02.
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) WriteByte(static_cast<std::uint8_t>(length | 0x80));
    WriteByte(static_cast<std::uint8_t>(length));
    WriteRaw(text);
}

void SaveWriter::WriteObject(const SaveObject& object) {
    // The count goes out ahead of the entries, so it must leave out exactly those that the loop
    // skips. Otherwise the count would not match what follows it.
    const auto present = std::ranges::count_if(object, [](const SaveEntry& entry) { return !entry.value.IsNone(); });
    WriteInt(static_cast<std::int32_t>(present));
    for (const auto& [key, value] : object) {
        if (value.IsNone()) continue;
        WriteText(_keys.Add(key));
        WriteValue(value);
    }
}

void SaveWriter::WriteArray(const SaveArray& array) {
    const auto present = std::ranges::count_if(array, [](const SaveValue& value) { return !value.IsNone(); });
    WriteInt(static_cast<std::int32_t>(present));
    for (const SaveValue& value : array) {
        if (!value.IsNone()) WriteValue(value);
    }
}

void SaveWriter::WriteValue(const SaveValue& value) {
    WriteByte(static_cast<std::uint8_t>(value.GetSaveValueType()));
    switch (value.GetSaveValueType()) {
        case SaveValueType::Object: WriteObject(value.Entries()); break;
        case SaveValueType::Array: WriteArray(value.Elements()); break;
        case SaveValueType::String: WriteText(value.ToText()); break;
        case SaveValueType::Number:
            WriteLittleEndian(std::bit_cast<std::uint64_t>(*value.AsNumber()), sizeof(SaveNumber));
            break;
        case SaveValueType::Bool: WriteByte(value.ToBool()); break;
        case SaveValueType::Invalid: break;
    }
}

}  // namespace Framework
