/*
 * Converts text to ASCII, masks it with a key, digests it and makes random identifiers. The MD5
 * and SHA-1 digests and the masking all go through ToAscii first, so their results depend only on
 * that reduced form.
 */
#include "game/app/utils/TextUtils.h"

#include <random>

#include "engine/core/Digest.h"
#include "engine/core/Text.h"

namespace Utils {
namespace {

constexpr std::size_t kGuidSize = 16;

char AsciiOrQuestionMark(char32_t character) {
    return character < 0x80 ? static_cast<char>(character) : '?';
}

}  // namespace

std::optional<std::string> NullIfEmpty(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    // Decoding comes first so that a character of several UTF-8 bytes gives one question mark, not
    // one for each byte.
    for (const char32_t character : engine::text::Decode(text)) ascii.push_back(AsciiOrQuestionMark(character));
    return ascii;
}

std::string EncryptDecrypt(std::string_view text, std::uint8_t key) {
    std::string result = ToAscii(text);
    // With key 3, "A" (65) becomes "B" (66), and back again. A key of 128 or more lifts every
    // result out of ASCII, so each character turns into a question mark.
    for (char& character : result) character = AsciiOrQuestionMark(character ^ key);
    return result;
}

std::string CalculateMD5Hash(std::string_view data) {
    return engine::ToHex(engine::Md5(ToAscii(data)));
}

std::string CalculateSha1Hash(std::string_view data) {
    return engine::ToHex(engine::Sha1(ToAscii(data)));
}

std::string CalculateHMACSHA1Hash(std::string_view data, std::string_view key) {
    // The engine takes the key first, the reverse of this function's order.
    return engine::ToHex(engine::HmacSha1(key, data));
}

std::string NewGuid() {
    // Not the engine's generator, which a run may seed.
    std::random_device source;
    std::string bytes(kGuidSize, '\0');
    // Each byte keeps the low eight bits of one draw and later becomes two digits.
    for (char& byte : bytes) byte = static_cast<char>(source());
    return engine::ToHex(bytes);
}

}  // namespace Utils
