/*
 * Converts pictures between PNG bytes and float pixels, lays them over one another and shrinks
 * them. Pixels are stored with straight alpha, but Blend and Shrunk do their sums on premultiplied
 * colour and divide by alpha at the end, so that clear pixels lend no colour to the result.
 */
#include "bake/image/Image.h"

#include "bake/frame/Recipe.h"
#include "bake/image/PngFile.h"

#include <stb/stb_image.h>
#include <glm/common.hpp>
#include <glm/gtc/type_precision.hpp>

#include <memory>

namespace bake {

namespace {

constexpr int ImageChannels = 4;

glm::vec4 Premultiplied(glm::vec4 color) {
    return {glm::vec3(color) * color.a, color.a};
}

glm::vec4 Straight(glm::vec4 color) {
    // A clear pixel has no colour to recover, and dividing by its alpha would give NaN; it becomes
    // all zeros.
    return color.a > 0.0f ? glm::vec4(glm::vec3(color) / color.a, color.a) : glm::vec4(0.0f);
}

}  // namespace

Image::Image(int width, int height, glm::vec4 fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

Image Image::FromPng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // Asking for four channels makes stb expand grey or opaque files, so the loop below can step
    // four bytes per pixel.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, ImageChannels),
        &stbi_image_free);
    if (!decoded) throw BakeError("not a readable picture");
    Image image(width, height);
    const stbi_uc* channels = decoded.get();
    for (glm::vec4& pixel : image._pixels) {
        pixel = glm::vec4(channels[0], channels[1], channels[2], channels[3]) / 255.0f;
        channels += ImageChannels;
    }
    return image;
}

std::string Image::ToPng() const {
    std::vector<glm::u8vec4> bytes;
    bytes.reserve(_pixels.size());
    // Adding a half before the cast cuts off the fraction rounds to nearest: 0.5 becomes 127.5,
    // then 128.
    for (const glm::vec4& pixel : _pixels) bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);
    return EncodePng(_width, _height, bytes);
}

void Image::Blend(int x, int y, glm::vec4 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    // Half-clear red over opaque blue gives (0.5, 0, 0, 0.5) + (0, 0, 1, 1) * 0.5 = (0.5, 0, 0.5,
    // 1).
    At(x, y) = Straight(Premultiplied(color) + Premultiplied(At(x, y)) * (1.0f - color.a));
}

void Image::Draw(const Image& other, int x, int y) {
    for (int row = 0; row < other._height; ++row) {
        for (int column = 0; column < other._width; ++column) Blend(x + column, y + row, other.At(column, row));
    }
}

Image Image::Shrunk(int factor) const {
    // Leftover columns and rows are dropped: a width of 10 with factor 4 gives 2, and the last two
    // columns go unread.
    Image small(_width / factor, _height / factor);
    for (int y = 0; y < small._height * factor; ++y) {
        for (int x = 0; x < small._width * factor; ++x) small.At(x / factor, y / factor) += Premultiplied(At(x, y));
    }
    for (glm::vec4& pixel : small._pixels) pixel = Straight(pixel / static_cast<float>(factor * factor));
    return small;
}

}  // namespace bake
