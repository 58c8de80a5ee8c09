#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace Framework {

/// Wraps a stream, keeps a CRC-32 of the stored bytes that pass and, given a key, enciphers them with RC4.
/// Save documents do not go through it.
class SaveStream {
public:
    /// The CRC-32 of zlib and PNG.
    class Crc32 {
    public:
        static constexpr std::uint32_t DefaultSeed = 0xFFFFFFFF;

        void Add(std::span<const char> bytes);
        std::uint32_t Value() const { return _value; }

    private:
        std::uint32_t _value = 0;
    };

    class Rc4 {
    public:
        explicit Rc4(std::string_view key) { SetKey(key); }

        /// Throws for an empty key.
        void SetKey(std::string_view key);
        std::uint8_t GetNextMask();
        /// Enciphers and deciphers alike.
        void ProcessInPlace(std::span<char> bytes);
        /// Rewinds the two indices and leaves the state as it is.
        void Reset() { _x = _y = 0; }

    private:
        std::array<std::uint8_t, 256> _state{};
        std::uint8_t _x = 0;
        std::uint8_t _y = 0;
    };

    /// The wrapped stream must outlive this one, and is not closed by it.
    explicit SaveStream(std::streambuf& decoratedStream, std::optional<std::string_view> key = std::nullopt);

    /// Answers how many bytes there were.
    std::size_t Read(std::span<char> buffer);
    /// Enciphers the caller's buffer in place. Throws when the wrapped stream takes less than all of it.
    void Write(std::span<char> buffer);
    std::uint32_t Crc() const { return _crc32.Value(); }

    /// For seeking and flushing, which move neither the keystream nor the CRC.
    std::streambuf& Decorated() const { return _decoratedStream; }

    /// Of the bytes from the current position on; the position is put back.
    static std::uint32_t GetCrc(std::streambuf& stream);
    static std::uint32_t GetCrc(std::string_view text);

private:
    std::streambuf& _decoratedStream;
    Crc32 _crc32;
    std::optional<Rc4> _rc4;
};

}  // namespace Framework
