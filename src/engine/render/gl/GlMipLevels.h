#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The next smaller mip level of a picture of `channels` bytes a texel, rows packed, as a software rasteriser makes
/// it itself: each new texel samples the level above at its centre and blends the nearest two texels each way,
/// across first, with weights rounded to 256ths. Byte for byte the same wherever the level halves, and on the
/// narrower odd levels; on odd ones wider than about 130 texels the device's own sums may round a tie at half a
/// 256th the other way, one texel in a hundred.
std::vector<uint8_t> NextMipLevel(std::span<const uint8_t> level, glm::ivec2 size, int channels);

}  // namespace engine
