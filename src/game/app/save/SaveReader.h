#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/app/save/KeyStore.h"
#include "game/app/save/SaveValue.h"

namespace Framework {

/// Decodes save values from bytes that it does not trust. It never throws on bad data: it keeps what it read up to
/// the first damage, stops there and says what was wrong. Time and memory stay proportional to the input.
class SaveReader {
public:
    /// The bytes must outlive the reader.
    explicit SaveReader(std::string_view bytes) : _rest(bytes) {}

    /// Empty when fewer bytes are left.
    std::string_view ReadRaw(std::size_t size);
    std::uint8_t ReadByte();
    std::int32_t ReadInt();
    /// The body of an object, without a type byte.
    SaveObject ReadObject();

    /// Bytes left over mean that a count was spoiled.
    void ExpectEnd();

    /// How many bytes were read before any damage.
    std::size_t SoundBytes() const { return _soundBytes; }
    bool IsDamaged() const { return !_damage.empty(); }
    /// The first thing found wrong; empty for sound data.
    const std::string& Damage() const { return _damage; }
    void ThrowIfDamaged() const;

private:
    void ReportDamage(std::string_view what);
    std::uint64_t ReadLittleEndian(std::size_t size);
    std::string ReadText();
    std::int32_t ReadCount();
    std::optional<std::string> ReadKey();
    SaveArray ReadArray();
    SaveValue ReadValue();
    SaveValue ReadContainer(SaveValueType type);

    std::string_view _rest;
    KeyStore _keys;
    std::size_t _soundBytes = 0;
    int _depth = 0;
    std::string _damage;
};

}  // namespace Framework
