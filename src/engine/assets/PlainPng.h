#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Image.h"

namespace engine {

/// Reads the common kind of PNG file, of eight bits a channel in grey, grey and alpha, RGB or RGBA, not interlaced and
/// with no palette or transparent colour, straight into the rows of a picture: a general decoder would hold the
/// whole file inflated, then its pixels, then those pixels turned upside down. None for any other kind of file, and
/// for one that proves damaged, which a general decoder then reads or refuses with its own reason.
std::optional<Image> DecodePlainPng(std::string_view bytes);

/// Whether the file is a PNG file that says it holds more than it does, which a general decoder would believe.
bool IsPngCutShort(std::string_view bytes);

}  // namespace engine
