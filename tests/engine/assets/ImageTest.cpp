/*
 * Builds PNG files from raw samples and checks both the fast decoder for plain files and the
 * general image decoder. A recipe filters the rows, compresses them and wraps them in checksummed
 * chunks, while a separate helper works out the expected pixels straight from the samples. The
 * fast decoder must match on common eight-bit files and decline the rest, which the general one
 * still reads. Damaged files and false headers must be refused by both.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/assets/PlainPng.h"

namespace {

using engine::Image;
using engine::PackedColor;

/// A PNG file put together by hand, so that every colour type, depth and row filter can be made.
struct PngRecipe {
    // Samples are sized from these fields, so set the fields first, then fill the samples, and
    // only then build the file.
    int width = 5;
    int height = 4;
    uint8_t depth = 8;
    uint8_t colorType = 6;
    /// One filter for each row, repeated.
    std::vector<uint8_t> filters{0};
    std::vector<std::string> extraChunks;
    /// Raw samples, rows from the top down, before filtering.
    std::vector<uint8_t> samples;

    int SamplesPerPixel() const {
        // Indexed by PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6 RGBA. The
        // zeros stand at 1 and 5, which the format does not define.
        static constexpr int PerColorType[] = {1, 0, 3, 1, 2, 0, 4};
        return PerColorType[colorType];
    }
    // The division drops a remainder, so a row must fill whole bytes. Five grey pixels of 16 bits
    // take 10.
    size_t RowBytes() const { return static_cast<size_t>(width) * SamplesPerPixel() * depth / 8; }

    static std::string Chunk(const std::string& type, const std::string& body) {
        std::string chunk;
        for (const int shift : {24, 16, 8, 0}) chunk += static_cast<char>(body.size() >> shift & 0xff);
        chunk += type + body;
        // The checksum starts at byte 4, after the length, and is stored like the length with its
        // highest byte first.
        const uint32_t crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(chunk.data() + 4),
                                   static_cast<uInt>(chunk.size() - 4));
        for (const int shift : {24, 16, 8, 0}) chunk += static_cast<char>(crc >> shift & 0xff);
        return chunk;
    }

    std::string Filtered() const {
        const size_t row = RowBytes();
        // Filters compare with the same byte of the pixel to the left, so the step is a whole
        // pixel, or one byte where pixels are smaller.
        const size_t step = std::max<size_t>(1, static_cast<size_t>(SamplesPerPixel()) * depth / 8);
        std::string out;
        for (int y = 0; y < height; ++y) {
            const uint8_t filter = filters[y % filters.size()];
            out += static_cast<char>(filter);
            for (size_t i = 0; i < row; ++i) {
                // Neighbours above the first row count as zero, as do those left of the first
                // pixel below. Prediction uses the raw samples, which is what a decoder will have
                // restored by then.
                const auto at = [&](int rowAt, size_t column) -> int {
                    return rowAt < 0 ? 0 : samples[static_cast<size_t>(rowAt) * row + column];
                };
                const int left = i >= step ? at(y, i - step) : 0;
                const int up = at(y - 1, i);
                const int upLeft = i >= step ? at(y - 1, i - step) : 0;
                // A filter number other than 1 to 4 predicts zero, yet is still written at the
                // row's start. That lets a test make a file with an unknown filter.
                int predicted = 0;
                if (filter == 1) predicted = left;
                if (filter == 2) predicted = up;
                // The sum is taken as an int, so it does not wrap: 200 and 100 give 150.
                if (filter == 3) predicted = (left + up) / 2;
                if (filter == 4) {
                    const int estimate = left + up - upLeft;
                    const int a = std::abs(estimate - left), b = std::abs(estimate - up),
                              c = std::abs(estimate - upLeft);
                    // Ties go to the left, then up, then up-left; a decoder follows the same
                    // order, so changing it would corrupt pixels.
                    predicted = a <= b && a <= c ? left : b <= c ? up : upLeft;
                }
                // The difference wraps in a byte: 5 - 250 is stored as 11, and adding 250 gives
                // 261, which wraps back to 5.
                out += static_cast<char>(at(y, i) - predicted);
            }
        }
        return out;
    }

    std::string File() const {
        std::string header;
        for (const uint32_t side : {static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) {
            for (const int shift : {24, 16, 8, 0}) header += static_cast<char>(side >> shift & 0xff);
        }
        // After the depth and colour type come three zeros: standard compression, standard
        // filtering and no interlacing.
        header += {static_cast<char>(depth), static_cast<char>(colorType), 0, 0, 0};
        const std::string raw = Filtered();
        std::string packed(compressBound(raw.size()), '\0');
        uLongf packedSize = packed.size();
        compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  raw.size(), 9);
        packed.resize(packedSize);
        std::string file = std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header);
        // Extra chunks go between the header and the image data, where a palette or a transparent
        // colour has to stand.
        for (const std::string& extra : extraChunks) file += extra;
        // In two parts, as a writer may split it.
        file += Chunk("IDAT", packed.substr(0, packed.size() / 2)) + Chunk("IDAT", packed.substr(packed.size() / 2));
        return file + Chunk("IEND", "");
    }
};

std::vector<uint8_t> Samples(size_t count) {
    std::vector<uint8_t> samples(count);
    // The second term shifts the pattern every seven samples, and the cast wraps: sample 7 is 259
    // + 11 = 270, stored as 14.
    for (size_t i = 0; i < count; ++i) samples[i] = static_cast<uint8_t>(i * 37 + i / 7 * 11);
    return samples;
}

/// What a decoder should give for eight-bit samples: RGBA rows from the bottom up.
Image Expected(const PngRecipe& recipe) {
    Image image(recipe.width, recipe.height);
    const int channels = recipe.SamplesPerPixel();
    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x) {
            const uint8_t* s = &recipe.samples[(static_cast<size_t>(y) * recipe.width + x) * channels];
            // Samples run from the top row down, so row 0 of a four-row picture lands in image row
            // 3.
            PackedColor& pixel = image.At(x, recipe.height - 1 - y);
            // A grey sample fills all three colours, and a missing alpha counts as 255.
            if (channels <= 2) pixel = PackedColor(s[0], s[0], s[0], channels == 2 ? s[1] : 255);
            if (channels >= 3) pixel = PackedColor(s[0], s[1], s[2], channels == 4 ? s[3] : 255);
        }
    }
    return image;
}

TEST(ImageTest, EveryColorTypeAndRowFilterDecodesStraightIntoTheRows) {
    struct Case {
        uint8_t colorType;
        std::vector<uint8_t> filters;
    };
    // A single filter also covers the first row, where nothing lies above. Longer lists change
    // filter from row to row, so each is undone over a row that was filtered differently; with
    // four rows, a fifth entry goes unused.
    const Case cases[] = {{6, {0}},
                          {6, {1}},
                          {6, {2}},
                          {6, {3}},
                          {6, {4}},
                          {6, {4, 3, 2, 1, 0}},
                          {0, {0, 1, 2, 3, 4}},
                          {4, {4, 2, 3, 1}},
                          {2, {1, 4, 0, 3, 2}}};
    for (const Case& test : cases) {
        PngRecipe recipe{.colorType = test.colorType, .filters = test.filters};
        recipe.samples = Samples(recipe.RowBytes() * recipe.height);
        const std::string file = recipe.File();
        const std::string what =
            "colour type " + std::to_string(test.colorType) + ", first filter " + std::to_string(test.filters.front());
        const std::optional<Image> plain = engine::DecodePlainPng(file);
        ASSERT_TRUE(plain) << what;
        EXPECT_EQ(plain->width, recipe.width);
        EXPECT_EQ(plain->height, recipe.height);
        EXPECT_TRUE(plain->pixels == Expected(recipe).pixels) << what;
        EXPECT_TRUE(Image::Decode(file).pixels == Expected(recipe).pixels) << what;
    }
}

TEST(ImageTest, OtherKindsOfFileAreLeftToTheGeneralDecoder) {
    PngRecipe sixteenBits{.depth = 16, .colorType = 0};
    sixteenBits.samples = Samples(sixteenBits.RowBytes() * sixteenBits.height);
    // The length is given explicitly because the text contains zero bytes; it holds one 16-bit
    // value per colour.
    PngRecipe transparentColor{.colorType = 2,
                               .extraChunks = {PngRecipe::Chunk("tRNS", std::string("\0\1\0\2\0\3", 6))}};
    transparentColor.samples = Samples(transparentColor.RowBytes() * transparentColor.height);
    // The 768 bytes are 256 colours of three bytes, so any sample is a valid index.
    PngRecipe palette{.colorType = 3, .extraChunks = {PngRecipe::Chunk("PLTE", std::string(768, '\x7f'))}};
    palette.samples = Samples(palette.RowBytes() * palette.height);
    for (const PngRecipe* recipe : {&sixteenBits, &transparentColor, &palette}) {
        const std::string file = recipe->File();
        EXPECT_FALSE(engine::DecodePlainPng(file)) << "colour type " << int{recipe->colorType};
        EXPECT_EQ(Image::Decode(file).width, recipe->width) << "colour type " << int{recipe->colorType};
    }
    // Sixteen bits keep their high byte.
    const Image grey = Image::Decode(sixteenBits.File());
    // The second pixel of the top row starts at sample 2, since each value takes two bytes with
    // the high one first.
    EXPECT_EQ(grey.At(1, grey.height - 1),
              PackedColor(sixteenBits.samples[2], sixteenBits.samples[2], sixteenBits.samples[2]));
    EXPECT_FALSE(engine::DecodePlainPng(Image(3, 3).EncodePng().substr(1))) << "no signature";
}

TEST(ImageTest, ADamagedFileIsRefusedWithoutHoldingWhatItsHeaderClaims) {
    PngRecipe recipe;
    recipe.samples = Samples(recipe.RowBytes() * recipe.height);
    PngRecipe unknownFilter = recipe;
    unknownFilter.filters = {7};
    const std::string file = recipe.File();
    // Cutting 30 bytes removes the 12-byte end chunk and 18 bytes before it, so the image data
    // itself is incomplete.
    for (const std::string& damaged : {file.substr(0, file.size() - 30), unknownFilter.File()}) {
        EXPECT_FALSE(engine::DecodePlainPng(damaged));
        EXPECT_THROW(Image::Decode(damaged), std::runtime_error);
    }
    // A part that claims far more than the file holds, after one that is whole.
    std::string claiming = file.substr(0, file.size() - 12);
    // The first four bytes are the chunk's length, far above the 40 bytes that follow.
    claiming += std::string("\x69\x4c\xab\x16IDAT", 8) + std::string(40, '\x5a');
    EXPECT_TRUE(engine::IsPngCutShort(claiming));
    EXPECT_FALSE(engine::IsPngCutShort(file));
    // The message is compared as well as the type, because it tells which check refused the file.
    try {
        Image::Decode(claiming);
        ADD_FAILURE() << "decoded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "not a picture (it is cut short)") << "refused before the general decoder tries";
    }
    // Eighteen bytes that a decoder guessing at other kinds of file took for a picture of two gigabytes.
    const std::string guessed("\x89\x00\x02\x75\x49\x44\xd7\xd4\x41\x78\xda\xed\x46\x7e\xc3\x40\x10\x00", 18);
    // The plus turns each lambda into a plain function pointer; otherwise the two would have
    // different types and could not share a list.
    for (const auto& read : {+[](std::string_view bytes) { Image::Decode(bytes); },
                             +[](std::string_view bytes) { Image::SizeOf(bytes); }}) {
        try {
            read(guessed);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "not a picture (neither PNG nor JPEG)");
        }
    }
    // A header of 16 million pixels square over a few bytes of data.
    std::string lying = recipe.File();
    // Width and height start at byte 16, after the signature and the header chunk's length and
    // type. Allocating for them before checking the data would ask for a huge block of memory.
    lying.replace(16, 8, std::string("\x01\0\0\0\x01\0\0\0", 8));
    EXPECT_FALSE(engine::DecodePlainPng(lying));
    EXPECT_THROW(Image::Decode(lying), std::runtime_error);
}

}  // namespace
