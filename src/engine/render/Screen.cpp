/*
 * Keeps the size of the surface, at least 1 x 1 so that the aspect never divides by zero.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine::Screen {
namespace {

glm::ivec2 screenPixels(1280, 720);

}  // namespace

int Width() {
    return screenPixels.x;
}

int Height() {
    return screenPixels.y;
}

Vector2 Size() {
    return screenPixels;
}

float Aspect() {
    // Divides floats: 1280 x 720 gives about 1.78, where integers would give 1.
    return Size().x / Size().y;
}

void SetSize(int width, int height) {
    screenPixels = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace engine::Screen
