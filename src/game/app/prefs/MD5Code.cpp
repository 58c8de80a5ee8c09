/*
 * Regroups bytes through a small bit buffer into characters from '0' to 'o', and back. Both
 * directions take the highest bits first, so Decode restores exactly what Encode was given. Bits
 * that have been used stay in the buffer and are masked off, cut off or shifted out later.
 */
#include "game/app/prefs/MD5Code.h"

#include <cstdint>

namespace {

/// Stored preferences depend on this: it can never change.
constexpr char kFirstScrambledCharacter = '0';
constexpr int kBitsPerCharacter = 6;
constexpr int kBitsPerByte = 8;
constexpr unsigned kCharacterMask = 0x3F;

}  // namespace

std::string MD5Code::Encode(std::string_view source) {
    std::string encoded;
    const auto append = [&](unsigned value) {
        encoded.push_back(static_cast<char>(kFirstScrambledCharacter + (value & kCharacterMask)));
    };
    unsigned bits = 0;
    int pending = 0;
    for (const char byte : source) {
        bits = bits << kBitsPerByte | static_cast<std::uint8_t>(byte);
        for (pending += kBitsPerByte; pending >= kBitsPerCharacter;) append(bits >> (pending -= kBitsPerCharacter));
    }
    // The last bits are filled up with zeros on the right. "A" is 01000001: 010000 gives '@', and
    // the remaining 01 becomes 010000, again '@'. Decoding "@@" yields 65 after eight bits and
    // drops the four zeros.
    if (pending > 0) append(bits << (kBitsPerCharacter - pending));
    return encoded;
}

std::string MD5Code::Decode(std::string_view source) {
    std::string decoded;
    unsigned bits = 0;
    int pending = 0;
    for (const char character : source) {
        bits = (bits << kBitsPerCharacter) + static_cast<std::uint8_t>(character - kFirstScrambledCharacter);
        pending += kBitsPerCharacter;
        // At most six bits wait before a character adds its six, so one character never completes
        // two bytes.
        if (pending >= kBitsPerByte) decoded.push_back(static_cast<char>(bits >> (pending -= kBitsPerByte)));
    }
    return decoded;
}
