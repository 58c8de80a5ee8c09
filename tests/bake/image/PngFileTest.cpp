/*
 * Checks the PNG writer by encoding generated pictures and reading them back in two ways. One test
 * hands the file to stb_image and compares pixels; the other walks the chunks by hand and inflates
 * the data with zlib. Both run once for each mix of grey or colour and opaque or see-through,
 * taking the same repeatable pixels from one generator. A last test feeds sizes that do not fit
 * the pixels and expects a refusal.
 */
#include "bake/frame/Recipe.h"
#include "bake/image/PngFile.h"

#include <gmock/gmock.h>
#include <stb/stb_image.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <random>
#include <set>

namespace bake {
namespace {

constexpr int Width = 37, Height = 23;

// PNG stores its numbers with the highest byte first, so each step shifts the earlier bytes up.
// The bounds-checked at() makes a truncated file throw instead of reading past its end.
uint32_t BigEndianAt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
    return value;
}

/// Rows that favour each filter in turn: flat, a gradient across, stripes down, and noise.
std::vector<glm::u8vec4> Pixels(bool grey, bool opaque) {
    // The fixed seed gives the same picture on each call and each run.
    std::mt19937 random(7);
    std::vector<glm::u8vec4> pixels;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Bands of six rows: 0 to 5 flat, 6 to 11 gradient, 12 to 17 stripes, and 18 to 22
            // noise. The gradient peaks at 36 * 7 = 252, so it does not wrap in a byte.
            const int kind = y / 6;
            const auto value = static_cast<uint8_t>(kind == 0   ? 90
                                                    : kind == 1 ? x * 7
                                                    : kind == 2 ? (x % 3) * 80
                                                                : random());
            const auto other = static_cast<uint8_t>(random());
            // Without opaque, alpha is at most 127, so no pixel is accidentally solid.
            pixels.emplace_back(value, grey ? value : other, grey ? value : 255 - value, opaque ? 255 : other / 2);
        }
    }
    return pixels;
}

struct Kind {
    bool grey, opaque;
};

class PngFile : public testing::TestWithParam<Kind> {};

TEST_P(PngFile, KeepsEveryPixel) {
    const std::vector<glm::u8vec4> pixels = Pixels(GetParam().grey, GetParam().opaque);
    const std::string png = EncodePng(Width, Height, pixels);
    // Byte 25 is the colour type: 8 bytes of signature, 8 of chunk length and type, 8 of width and
    // height, then the bit depth at 24.
    EXPECT_EQ(static_cast<uint8_t>(png.at(25)), 6) << "eight-bit red, green, blue and alpha";

    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, &channels, 4),
        &stbi_image_free);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(width, Width);
    EXPECT_EQ(height, Height);
    // stb_image reports the channels in the file here, not the 4 that were asked for.
    EXPECT_EQ(channels, 4);
    EXPECT_EQ(std::memcmp(decoded.get(), pixels.data(), pixels.size() * 4), 0);
}

// What a strict reader checks: the signature, every chunk's checksum, a whole zlib stream, and a filter byte that
// starts each row.
TEST_P(PngFile, IsWellFormedAndFiltersOnlyInTheCheapWays) {
    const std::string png = EncodePng(Width, Height, Pixels(GetParam().grey, GetParam().opaque));
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::vector<std::string> types;
    std::string data;
    for (size_t at = 8; at < png.size();) {
        const uint32_t length = BigEndianAt(png, at);
        ASSERT_LE(at + 12 + length, png.size());
        const std::string typeAndData = png.substr(at + 4, 4 + length);
        // The checksum covers the type and the data but not the length in front of them.
        EXPECT_EQ(BigEndianAt(png, at + 8 + length),
                  crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size()));
        types.push_back(typeAndData.substr(0, 4));
        if (types.back() == "IDAT") data += typeAndData.substr(4);
        at += 12 + length;
    }
    EXPECT_THAT(types, testing::ElementsAre("IHDR", "IDAT", "IEND"));

    const size_t rowBytes = static_cast<size_t>(Width) * 4 + 1;
    // Rows take 37 * 4 + 1 = 149 bytes with their filter byte. The spare byte at the end lets a
    // stream that is one byte too long show up in the size check below.
    std::string rows(rowBytes * Height + 1, '\0');
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                         data.size()),
              Z_OK);
    ASSERT_EQ(size, rowBytes * Height);
    std::set<int> filters;
    for (size_t y = 0; y < Height; ++y) filters.insert(static_cast<uint8_t>(rows[y * rowBytes]));
    // The picture's rows are made to want both filters, so that undoing them is what the other test checks.
    EXPECT_THAT(filters, testing::IsSupersetOf({1, 2}));
    EXPECT_THAT(filters, testing::Each(testing::Le(2)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngFile,
                         testing::Values(Kind{false, false}, Kind{false, true}, Kind{true, false}, Kind{true, true}),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param.grey ? "Grey" : "Colour") +
                                    (info.param.opaque ? "Opaque" : "WithAlpha");
                         });

TEST(PngFileInput, RefusesAnEmptyOrMismatchedPicture) {
    EXPECT_THROW(EncodePng(0, 0, {}), BakeError);
    // Two by two needs four pixels, and three are given.
    EXPECT_THROW(EncodePng(2, 2, std::vector<glm::u8vec4>(3)), BakeError);
}

}  // namespace
}  // namespace bake
