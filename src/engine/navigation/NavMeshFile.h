#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// The contents of a ".navmesh" file: square Detour tiles on a grid.
struct NavMeshFile {
    /// Detour packs a tile's and a polygon's number into 22 bits.
    static constexpr int MaxTiles = 1 << 12;
    static constexpr int MaxTilePolygons = 1 << 10;

    glm::vec3 origin{};
    float tileSize = 0.0f;
    std::vector<std::vector<std::byte>> tiles;

    /// Throws when the bytes are not a complete, undamaged file.
    static NavMeshFile Decode(std::span<const std::byte> bytes);
    std::vector<std::byte> Encode() const;
};

}  // namespace engine
