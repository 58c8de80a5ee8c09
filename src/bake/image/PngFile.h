#pragma once

#include <glm/gtc/type_precision.hpp>

#include <span>
#include <string>

namespace bake {

/// The bytes of a PNG file of these pixels, top row first, in eight bits for each of red, green, blue and alpha, that
/// the game decodes quickly: it filters the rows only in the ways that are cheapest to undo, and compresses them
/// hard. Any viewer opens it.
std::string EncodePng(int width, int height, std::span<const glm::u8vec4> pixels);

}  // namespace bake
