#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A colour in four bytes, as pixels and vertices store it.
struct PackedColor {
    PackedColor() = default;
    constexpr PackedColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr PackedColor(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color Unpacked() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const PackedColor&) const = default;

    uint8_t r = 0, g = 0, b = 0, a = 0;

private:
    // Never negative, and std::lround is not constexpr.
    static constexpr uint8_t Byte(float value) {
        return static_cast<uint8_t>(Clamp01(value) * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    }
};

/// Pixels in rows from the bottom up, with straight alpha.
struct Image {
    Image() = default;
    Image(int columns, int rows, PackedColor fill = {})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

    struct Size {
        int width = 0;
        int height = 0;
    };

    /// A rectangle of pixels, from its bottom left corner.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;

        bool IsEmpty() const { return width <= 0 || height <= 0; }
        /// The smallest that holds both.
        Area United(const Area& other) const;
        Area Intersected(const Area& other) const;
        bool operator==(const Area&) const = default;
    };

    /// Reads the bytes of a PNG or JPEG file. Throws when they are neither.
    static Image Decode(std::string_view bytes);
    /// Reads only the header of a PNG or JPEG file. Throws when they are neither.
    static Size SizeOf(std::string_view bytes);
    std::string EncodePng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    Area Whole() const { return {0, 0, width, height}; }
    PackedColor& At(int x, int y) { return pixels.at(static_cast<size_t>(y) * width + x); }
    PackedColor At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }

    int width = 0;
    int height = 0;
    std::vector<PackedColor> pixels;
};

}  // namespace engine
