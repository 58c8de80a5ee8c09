/*
 * Computes digests and Base64 with OpenSSL, with binary data held in std::string. Each output
 * string is sized before the call, because OpenSSL writes straight into its buffer. A digest that
 * fails throws std::runtime_error, while text that cannot be decoded gives an empty optional,
 * which FromBase64 turns into an exception.
 */
#include "engine/core/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace engine {
namespace {

// An empty view may hold a null pointer; this hands OpenSSL a valid one instead.
const unsigned char* AsOctets(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* AsWritableOctets(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string DigestOf(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(AsOctets(bytes), bytes.size(), AsWritableOctets(digest), nullptr, algorithm, nullptr)) {
        throw std::runtime_error(fmt::format("the digest {} is not available", EVP_MD_get0_name(algorithm)));
    }
    return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return DigestOf(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return DigestOf(EVP_sha1(), bytes);
}

std::string HmacSha1(std::string_view key, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_sha1()), '\0');
    if (!HMAC(EVP_sha1(), AsOctets(key), static_cast<int>(key.size()), AsOctets(bytes), bytes.size(),
              AsWritableOctets(digest), nullptr)) {
        throw std::runtime_error("HMAC-SHA1 is not available");
    }
    return digest;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(AsOctets(bytes), AsOctets(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing zero byte, hence the extra 1. Five bytes need 9, and
    // the resize to the returned length of 8 drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(AsWritableOctets(text), AsOctets(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> TryFromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t padding = packed.size() - (packed.find_last_not_of('=') + 1);
    // Padding may stand only at the end, at most two characters of it. Text made of "=" alone
    // counts entirely as padding, so "====" is refused.
    if (packed.size() % 4 != 0 || padding > 2 || packed.find('=') < packed.size() - padding) return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(AsWritableOctets(bytes), AsOctets(packed), static_cast<int>(packed.size()));
    // EVP_DecodeBlock counts padding as zero bytes, so success always fills the buffer. "TQ=="
    // decodes to 3 bytes, and cutting the 2 padded ones leaves 1.
    if (decoded != std::ssize(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string FromBase64(std::string_view text) {
    if (auto bytes = TryFromBase64(text)) return *std::move(bytes);
    throw std::invalid_argument("the text is not Base64");
}

}  // namespace engine
