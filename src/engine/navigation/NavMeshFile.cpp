/*
 * Turns a navigation mesh into bytes and back. The signature comes first, then a checksum, then
 * the body: origin, tile size and the tiles, each behind its length. Encode builds the body before
 * anything else because the checksum is taken over it. Decode eats its way through a shrinking
 * span with Take and TakeBytes, which check every length, so both directions must handle the
 * fields in the same order.
 */
#include "engine/navigation/NavMeshFile.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace engine {
namespace {

constexpr std::uint32_t NavMeshSignature = 0x3156414e;  // "NAV1"

/// FNV-1a. Detour trusts the indices inside a tile, so damage has to be caught before it reads one.
std::uint32_t Checksum(std::span<const std::byte> bytes) {
    std::uint32_t hash = 2166136261u;
    for (const std::byte byte : bytes) {
        hash = (hash ^ std::to_integer<std::uint32_t>(byte)) * 16777619u;
    }
    return hash;
}

template <typename T>
void Append(std::vector<std::byte>& bytes, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const std::size_t end = bytes.size();
    bytes.resize(end + sizeof(T));
    // Values are stored in the machine's own byte order, so reader and writer have to share it.
    std::memcpy(bytes.data() + end, &value, sizeof(T));
}

// Moves the caller's span past the bytes taken. The result still points into the caller's memory
// and copies nothing.
std::span<const std::byte> TakeBytes(std::span<const std::byte>& rest, std::size_t count) {
    if (count > rest.size()) {
        throw std::runtime_error("the navigation mesh is cut short");
    }
    const auto taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

template <typename T>
T Take(std::span<const std::byte>& rest) {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    // Copied rather than cast, since a value may start at an address that is not aligned for its
    // type.
    std::memcpy(&value, TakeBytes(rest, sizeof(T)).data(), sizeof(T));
    return value;
}

}  // namespace

NavMeshFile NavMeshFile::Decode(std::span<const std::byte> bytes) {
    if (Take<std::uint32_t>(bytes) != NavMeshSignature) {
        throw std::runtime_error("not a navigation mesh");
    }
    const auto checksum = Take<std::uint32_t>(bytes);
    // Both header fields are already off the front, so this hashes the body alone, just as Encode
    // did.
    if (checksum != Checksum(bytes)) {
        throw std::runtime_error("the navigation mesh is damaged");
    }
    NavMeshFile file;
    for (int axis = 0; axis < 3; ++axis) file.origin[axis] = Take<float>(bytes);
    file.tileSize = Take<float>(bytes);
    // No tile count is stored: tiles run to the end of the bytes. A tile of 5 bytes uses up 9,
    // four of them for its length.
    while (!bytes.empty()) {
        const auto size = Take<std::uint32_t>(bytes);
        const auto tile = TakeBytes(bytes, size);
        file.tiles.emplace_back(tile.begin(), tile.end());
    }
    return file;
}

std::vector<std::byte> NavMeshFile::Encode() const {
    std::vector<std::byte> body;
    for (int axis = 0; axis < 3; ++axis) Append(body, origin[axis]);
    Append(body, tileSize);
    for (const auto& tile : tiles) {
        Append(body, static_cast<std::uint32_t>(tile.size()));
        body.insert(body.end(), tile.begin(), tile.end());
    }
    std::vector<std::byte> bytes;
    Append(bytes, NavMeshSignature);
    Append(bytes, Checksum(body));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

}  // namespace engine
