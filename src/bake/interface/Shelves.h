#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace bake {

struct ShelfLayout {
    /// The top left corner of each rectangle, in the order given.
    std::vector<glm::ivec2> corners;
    int height = 0;
};

/// Packs rectangles into rows of the given width, tallest first, with `margin` free on every side of each.
ShelfLayout PackOnShelves(std::span<const glm::ivec2> sizes, int width, int margin);

}  // namespace bake
