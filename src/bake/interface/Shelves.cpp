/*
 * Fills rows from left to right, tallest rectangle first, and returns the corners in the caller's
 * order.
 */
#include "bake/interface/Shelves.h"

#include "bake/frame/Recipe.h"

#include <algorithm>
#include <numeric>

namespace bake {

ShelfLayout PackOnShelves(std::span<const glm::ivec2> sizes, int width, int margin) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // A stable sort keeps rectangles of equal height in the given order, so equal input gives an
    // equal layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].y > sizes[b].y; });

    ShelfLayout layout;
    layout.corners.resize(sizes.size());
    glm::ivec2 next(0);
    for (const size_t index : order) {
        const glm::ivec2 cell = sizes[index] + 2 * margin;
        if (cell.x > width) throw BakeError("a drawing is wider than the sheet that it is packed on");
        // The first cell of a row is its tallest, so the height so far is where the next row
        // starts. With width 100 and margin 4, 60x30 and 50x20 make cells of 68x38 and 58x28; the
        // second starts at (0, 38) and its corner is (4, 42).
        if (next.x + cell.x > width) next = {0, layout.height};
        layout.corners[index] = next + margin;
        layout.height = std::max(layout.height, next.y + cell.y);
        next.x += cell.x;
    }
    return layout;
}

}  // namespace bake
