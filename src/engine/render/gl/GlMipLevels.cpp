/*
 * Shrinks a picture by one mip level on the CPU, taking one of two paths that share the same
 * rounding. NextMipLevel sizes the result and sends a level that halves exactly both ways to
 * HalveLevel, which needs only byte averages. Other sizes go to BlendLevel, which works out taps
 * for each axis first and then blends through them. A change to the rounding in one path must be
 * matched in the other, and in both the vector and the scalar loop.
 */
#include "engine/render/gl/GlMipLevels.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

/// Where a texel of the smaller level takes its colour along one axis: from two texels of the level above, the
/// second weighing `weight` 256ths.
struct MipTap {
    int first, second, weight;
};

std::vector<MipTap> MipTaps(int from, int to) {
    std::vector<MipTap> taps(to);
    for (int at = 0; at < to; ++at) {
        const float centre = (static_cast<float>(at) + 0.5f) / static_cast<float>(to);
        // Subtracting 128, half a texel, measures from the first texel's centre instead of its
        // edge. From 5 texels to 2, the second tap gives 960 - 128 = 832: texel 3, with texel 4
        // weighing 64.
        const int fixed = static_cast<int>(std::lrint(centre * static_cast<float>(from) * 256.0f)) - 128;
        const int first = fixed >> 8;
        // For a side of one texel, `first + 1` would lie outside the picture; clamped, the texel
        // blends with itself.
        taps.at(at) = {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1), fixed & 255};
    }
    return taps;
}

int MipBlend(int from, int to, int weight) {
    // Adding 128 rounds to nearest, and the shift rounds down for negative differences too, so at
    // weight 128 the order does not matter: 3 to 4 and 4 to 3 both give 4.
    return from + (((to - from) * weight + 128) >> 8);
}

/// Any sizes, through the taps.
void BlendLevel(std::span<const uint8_t> level, glm::ivec2 size, int channels, glm::ivec2 next, uint8_t* out) {
    const std::vector<MipTap> across = MipTaps(size.x, next.x), down = MipTaps(size.y, next.y);
    const auto rowBytes = static_cast<size_t>(size.x) * channels;
    for (const MipTap& row : down) {
        const uint8_t* upper = &level[row.first * rowBytes];
        const uint8_t* lower = &level[row.second * rowBytes];
        for (const MipTap& column : across) {
            const size_t left = static_cast<size_t>(column.first) * channels;
            const size_t right = static_cast<size_t>(column.second) * channels;
            for (int channel = 0; channel < channels; ++channel) {
                // Each row is rounded to a whole value before the two are blended, as in
                // HalveLevel. With 0, 1 above 0, 0 at half weights, this gives 1, where a single
                // rounded mean of all four would give 0.
                const int top = MipBlend(upper[left + channel], upper[right + channel], column.weight);
                const int bottom = MipBlend(lower[left + channel], lower[right + channel], column.weight);
                *out++ = static_cast<uint8_t>(MipBlend(top, bottom, row.weight));
            }
        }
    }
}

/// A blend of two at half weight is their mean rounded up.
uint8_t MeanOf(unsigned first, unsigned second) {
    return static_cast<uint8_t>((first + second + 1) >> 1);
}

#if defined(__SSE2__)
/// The texels of 32 bytes in two: those at even places and those at odd ones, in order.
template <int Channels>
void SplitTexels(__m128i first, __m128i second, __m128i& even, __m128i& odd) {
    if constexpr (Channels == 4) {
        const __m128 a = _mm_castsi128_ps(first), b = _mm_castsi128_ps(second);
        even = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
        odd = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
    } else if constexpr (Channels == 2) {
        // The low halves of the four 32-bit lanes of each, side by side.
        const auto pack = [](__m128i a, __m128i b) {
            // Moves words by shuffling because SSE2's pack from 32 to 16 bits is signed: it would
            // clamp a texel such as 0x8000 to 0x7FFF.
            a = _mm_shuffle_epi32(
                _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, _MM_SHUFFLE(3, 3, 2, 0)), _MM_SHUFFLE(3, 3, 2, 0)),
                _MM_SHUFFLE(3, 1, 2, 0));
            b = _mm_shuffle_epi32(
                _mm_shufflehi_epi16(_mm_shufflelo_epi16(b, _MM_SHUFFLE(3, 3, 2, 0)), _MM_SHUFFLE(3, 3, 2, 0)),
                _MM_SHUFFLE(3, 1, 2, 0));
            return _mm_unpacklo_epi64(a, b);
        };
        const __m128i low = _mm_set1_epi32(0xFFFF);
        even = pack(_mm_and_si128(first, low), _mm_and_si128(second, low));
        odd = pack(_mm_srli_epi32(first, 16), _mm_srli_epi32(second, 16));
    } else {
        // Both halves are at most 255 once masked or shifted, so the saturating pack leaves them
        // unchanged.
        const __m128i low = _mm_set1_epi16(0xFF);
        even = _mm_packus_epi16(_mm_and_si128(first, low), _mm_and_si128(second, low));
        odd = _mm_packus_epi16(_mm_srli_epi16(first, 8), _mm_srli_epi16(second, 8));
    }
}

__m128i Load(const uint8_t* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

/// Sixteen bytes of a halved row, from 32 of each of the two rows above.
template <int Channels>
__m128i HalvedSixteen(const uint8_t* upper, const uint8_t* lower) {
    __m128i even, odd;
    SplitTexels<Channels>(Load(upper), Load(upper + 16), even, odd);
    // This average rounds up just as MeanOf does, so a texel comes out the same from either loop.
    const __m128i top = _mm_avg_epu8(even, odd);
    SplitTexels<Channels>(Load(lower), Load(lower + 16), even, odd);
    return _mm_avg_epu8(top, _mm_avg_epu8(even, odd));
}
#endif

/// Both ways halved, where every weight is a half.
template <int Channels>
void HalveLevel(std::span<const uint8_t> level, glm::ivec2 size, uint8_t* out) {
    const auto rowBytes = static_cast<size_t>(size.x) * Channels;
    const size_t halfBytes = rowBytes / 2;
    for (int y = 0; y < size.y / 2; ++y, out += halfBytes) {
        const uint8_t* upper = &level[rowBytes * 2 * static_cast<size_t>(y)];
        const uint8_t* lower = upper + rowBytes;
        size_t at = 0;
#if defined(__SSE2__)
        // A step reads 32 bytes of each row above, so it runs only while 16 output bytes remain; a
        // 40-byte row takes one step and leaves 4 bytes to the loop below.
        for (; at + 16 <= halfBytes; at += 16) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at),
                             HalvedSixteen<Channels>(upper + 2 * at, lower + 2 * at));
        }
#endif
        for (; at < halfBytes; ++at) {
            // With 4 channels, byte 5 is channel 1 of texel 1, so it reads bytes 9 and 13.
            const size_t left = at / Channels * 2 * Channels + at % Channels;
            out[at] = MeanOf(MeanOf(upper[left], upper[left + Channels]), MeanOf(lower[left], lower[left + Channels]));
        }
    }
}

}  // namespace

std::vector<uint8_t> NextMipLevel(std::span<const uint8_t> level, glm::ivec2 size, int channels) {
    // A side of one texel stays at one, so 8x1 becomes 4x1 and takes the blending path. A 1x1
    // level yields 1x1 again, so the caller must end the chain.
    const glm::ivec2 next = glm::max(size / 2, glm::ivec2(1));
    std::vector<uint8_t> smaller(static_cast<size_t>(next.x) * next.y * channels);
    if (size != next * 2) {
        BlendLevel(level, size, channels, next, smaller.data());
    } else if (channels == 4) {
        HalveLevel<4>(level, size, smaller.data());
    } else if (channels == 2) {
        HalveLevel<2>(level, size, smaller.data());
    } else {
        HalveLevel<1>(level, size, smaller.data());
    }
    return smaller;
}

}  // namespace engine
