#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A picture in sRGB with straight alpha, 0 to 1 in each channel. Row 0 is the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, glm::vec4 fill = glm::vec4(0.0f));

    static Image FromPng(std::string_view bytes);
    std::string ToPng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }

    glm::vec4& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    const glm::vec4& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

    /// Lays a colour over one pixel; outside the picture it does nothing.
    void Blend(int x, int y, glm::vec4 color);
    /// Lays another picture over this one, with its top left corner at x, y.
    void Draw(const Image& other, int x, int y);

    /// Averages squares of `factor` pixels, which smooths a picture drawn that many times too large.
    Image Shrunk(int factor) const;

private:
    size_t IndexOf(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<glm::vec4> _pixels;
};

}  // namespace bake
