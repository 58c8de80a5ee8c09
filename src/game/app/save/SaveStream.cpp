/*
 * Passes bytes to and from a wrapped stream buffer while running a CRC-32 and, with a key, an RC4
 * keystream over them. The checksum covers the stored form: Read adds bytes before deciphering
 * them, Write after enciphering. Both advance the same keystream, so bytes decipher properly only
 * at the keystream position where they were enciphered.
 */
#include "game/app/save/SaveStream.h"

#include <ios>
#include <numeric>
#include <stdexcept>
#include <streambuf>

#include "game/app/utils/TextUtils.h"

namespace Framework {
namespace {

constexpr std::uint32_t kCrcPolynomial = 0xEDB88320;
constexpr std::size_t kCrcBlockSize = 512;

// Each entry is the result of eight bitwise steps for one byte value, so Add needs one lookup per
// byte.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kCrcPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

void SaveStream::Crc32::Add(std::span<const char> bytes) {
    // The stored value is the finished CRC; this undoes the final inversion, so adding in pieces
    // equals adding at once.
    std::uint32_t crc = _value ^ DefaultSeed;
    for (const char byte : bytes) crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    _value = crc ^ DefaultSeed;
}

void SaveStream::Rc4::SetKey(std::string_view key) {
    // The modulo below would otherwise divide by zero.
    if (key.empty()) throw std::invalid_argument("An RC4 key must not be empty");
    std::iota(_state.begin(), _state.end(), std::uint8_t{0});
    std::uint8_t other = 0;
    for (std::size_t index = 0; index < _state.size(); ++index) {
        // Eight-bit arithmetic wraps at 256, which keeps the index inside the state.
        other += _state[index] + static_cast<std::uint8_t>(key[index % key.size()]);
        std::swap(_state[index], _state[other]);
    }
    Reset();
}

std::uint8_t SaveStream::Rc4::GetNextMask() {
    _y += _state[++_x];
    std::swap(_state[_x], _state[_y]);
    return _state[static_cast<std::uint8_t>(_state[_x] + _state[_y])];
}

void SaveStream::Rc4::ProcessInPlace(std::span<char> bytes) {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ GetNextMask());
}

SaveStream::SaveStream(std::streambuf& decoratedStream, std::optional<std::string_view> key)
    : _decoratedStream(decoratedStream) {
    if (key) _rc4.emplace(*key);
}

std::size_t SaveStream::Read(std::span<char> buffer) {
    const std::span<char> read = buffer.first(_decoratedStream.sgetn(buffer.data(), std::ssize(buffer)));
    _crc32.Add(read);
    if (_rc4) _rc4->ProcessInPlace(read);
    return read.size();
}

void SaveStream::Write(std::span<char> buffer) {
    if (_rc4) _rc4->ProcessInPlace(buffer);
    _crc32.Add(buffer);
    if (_decoratedStream.sputn(buffer.data(), std::ssize(buffer)) != std::ssize(buffer)) {
        throw std::runtime_error("The stream took only a part of the bytes");
    }
}

std::uint32_t SaveStream::GetCrc(std::streambuf& stream) {
    const auto start = stream.pubseekoff(0, std::ios::cur, std::ios::in);
    SaveStream reader(stream);
    std::array<char, kCrcBlockSize> block;
    // A short block marks the end: 1300 bytes read as 512, 512 and 276, and 1024 bytes need a
    // third read of 0.
    while (reader.Read(block) == block.size()) {
    }
    stream.pubseekpos(start, std::ios::in);
    return reader.Crc();
}

std::uint32_t SaveStream::GetCrc(std::string_view text) {
    Crc32 crc;
    crc.Add(Utils::ToAscii(text));
    return crc.Value();
}

}  // namespace Framework
