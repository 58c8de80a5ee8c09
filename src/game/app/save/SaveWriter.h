#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/app/save/KeyStore.h"
#include "game/app/save/SaveValue.h"

namespace Framework {

/// Encodes save values as docs/save-format.md describes. One writer serves one document, whose key table it holds.
class SaveWriter {
public:
    void WriteRaw(std::string_view bytes) { _bytes.append(bytes); }
    void WriteByte(std::uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void WriteInt(std::int32_t value);
    /// The body of an object, without a type byte.
    void WriteObject(const SaveObject& object);

    const std::string& Bytes() const { return _bytes; }

private:
    void WriteLittleEndian(std::uint64_t bits, std::size_t size);
    void WriteText(std::string_view text);
    void WriteArray(const SaveArray& array);
    void WriteValue(const SaveValue& value);

    std::string _bytes;
    KeyStore _keys;
};

}  // namespace Framework
