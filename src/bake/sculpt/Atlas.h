#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace bake {

/// Places rectangular charts on a square texture, as large as they will all go.
class Atlas {
public:
    /// Cells start and end on multiples of this many texels.
    static constexpr int Grain = 4;

    /// A chart with its margin, in texels from the bottom left.
    struct Cell {
        glm::ivec2 corner, size;
        bool turned = false;
    };

    /// Throws `BakeError` when there are more charts than the texture has room for.
    Atlas(std::span<const glm::vec2> chartSizes, int size);

    int Size() const { return _size; }
    const Cell& CellOf(size_t chart) const { return _cells.at(chart); }
    float TexelsPerMetre() const { return _texelsPerMetre; }

    /// Where a point of a chart, from 0 to 1 each way, lies in texels.
    glm::vec2 TexelOf(size_t chart, glm::vec2 within) const;

private:
    bool TryPack(std::span<const glm::vec2> chartSizes);

    int _size;
    float _texelsPerMetre = 0.0f;
    std::vector<Cell> _cells;
};

}  // namespace bake
