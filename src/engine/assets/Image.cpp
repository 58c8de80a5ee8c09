/*
 * Decodes, measures and writes pictures, and does the sums on their pixel rectangles. Reading
 * starts with a look at the first bytes; Decode then tries the plain PNG reader and turns to stb
 * only when that yields nothing. Picture files and stb order rows from the top down while an Image
 * holds them from the bottom up, so both Decode and EncodePng turn the rows over. Failures are
 * thrown as std::runtime_error.
 */
#include "engine/assets/Image.h"
#include "engine/assets/PlainPng.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace engine {

// An empty area is passed over, or its corner would stretch the result. {0, 0, 2, 2} with {5, 5,
// 1, 1} gives {0, 0, 6, 6}.
Image::Area Image::Area::United(const Area& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
}

Image::Area Image::Area::Intersected(const Area& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    // Areas that only touch share no pixel: {0, 0, 2, 2} and {2, 0, 2, 2} have left and right both
    // at 2, and give the empty area.
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

namespace {

/// The general decoder takes a guess at other kinds of file too, and finds a picture of gigabytes in a few bytes
/// of anything.
void RequirePngOrJpeg(std::string_view bytes) {
    constexpr std::string_view Png("\x89PNG", 4);
    constexpr std::string_view Jpeg("\xff\xd8\xff", 3);
    if (!bytes.starts_with(Png) && !bytes.starts_with(Jpeg))
        throw std::runtime_error("not a picture (neither PNG nor JPEG)");
}

}  // namespace

Image Image::Decode(std::string_view bytes) {
    RequirePngOrJpeg(bytes);
    if (std::optional<Image> plain = DecodePlainPng(bytes)) return std::move(*plain);
    // Else the general decoder would make room for all that the file's parts claim, gigabytes if they lie.
    if (IsPngCutShort(bytes)) throw std::runtime_error("not a picture (it is cut short)");
    int columns = 0;
    int rows = 0;
    // The pointer frees stb's pixels on every way out, even if making the image throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> topDown(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &columns,
                              &rows, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!topDown) throw std::runtime_error(fmt::format("not a picture ({})", stbi_failure_reason()));

    Image image(columns, rows);
    const size_t rowBytes = columns * sizeof(PackedColor);
    // Row 0 is the bottom one: of three rows, it is copied from row 2 of stb's. Four channels are
    // asked for above, so that a pixel fills one PackedColor whatever the file holds.
    for (int y = 0; y < rows; ++y) std::memcpy(&image.At(0, y).r, topDown.get() + (rows - 1 - y) * rowBytes, rowBytes);
    return image;
}

Image::Size Image::SizeOf(std::string_view bytes) {
    RequirePngOrJpeg(bytes);
    Size size;
    int channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                               &size.width, &size.height, &channels)) {
        throw std::runtime_error(fmt::format("not a picture ({})", stbi_failure_reason()));
    }
    return size;
}

std::string Image::EncodePng() const {
    std::vector<PackedColor> topDown;
    topDown.reserve(pixels.size());
    for (int y = height - 1; y >= 0; --y) {
        const auto row = pixels.begin() + static_cast<ptrdiff_t>(y) * width;
        topDown.insert(topDown.end(), row, row + width);
    }
    std::string bytes;
    // Captures nothing, as stb takes a plain function pointer; the string to fill comes in through
    // `to`.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // The emptiness test comes first, so stb is never given a picture without pixels. The stride
    // of 0 means that rows follow each other without gaps.
    if (pixels.empty() || !stbi_write_png_to_func(append, &bytes, width, height, STBI_rgb_alpha, topDown.data(), 0)) {
        throw std::runtime_error(fmt::format("cannot encode a picture of {} x {} pixels", width, height));
    }
    return bytes;
}

void Image::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    file << EncodePng();
    // Closing writes out what is still buffered, so a failure there, such as a full disk, shows in
    // the test below.
    file.close();
    if (!file) throw std::runtime_error(fmt::format("cannot write {}", path));
}

}  // namespace engine
