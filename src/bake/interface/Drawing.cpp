/*
 * Renders an SVG fragment with librsvg onto a cairo surface and returns it as an Image with
 * straight alpha. RenderDrawing checks the pixel size before it allocates anything large,
 * FromCairo undoes cairo's premultiplied format, and ColorClearPixels then gives transparent
 * pixels a colour from their surroundings. Errors that librsvg reports are raised against the
 * recipe's `svg` field.
 */
#include "bake/interface/Drawing.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <glm/vec3.hpp>

#include <cmath>
#include <cstring>
#include <memory>

namespace bake {
namespace {

constexpr int LargestSide = 4096;

// Takes ownership of the error. Fail throws, and the unique_ptr frees the GError during unwinding,
// after the message has been copied into the exception.
void CheckSvgError(const Recipe& drawing, GError* error) {
    if (!error) return;
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, &g_error_free);
    drawing["svg"].Fail(owned->message);
}

Image FromCairo(cairo_surface_t* surface) {
    // Cairo may still hold pending drawing; the flush brings it into memory before the bytes are
    // read directly.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* rows = cairo_image_surface_get_data(surface);
    // Rows may be padded, so they are stepped by the stride and not by width times four.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            uint32_t premultiplied = 0;
            std::memcpy(&premultiplied, rows + static_cast<ptrdiff_t>(y) * stride + static_cast<ptrdiff_t>(x) * 4,
                        sizeof premultiplied);
            // ARGB32 is one native-endian 32-bit number with alpha in the top byte, so shifts find
            // the channels on any byte order.
            const auto channel = [&](int shift) { return static_cast<float>((premultiplied >> shift) & 0xff); };
            const float alpha = channel(24);
            // Colour and alpha are both on the 0 to 255 scale, which cancels: red 64 at alpha 128
            // gives 0.5. Clear pixels keep the zeros that the image was filled with.
            if (alpha > 0) image.At(x, y) = {glm::vec3(channel(16), channel(8), channel(0)) / alpha, alpha / 255.0f};
        }
    }
    return image;
}

// Averages the square of up to 7 by 7 pixels around a point, cut off at the picture's edges, with
// alpha as the weight. Where all of it is clear, the result is black.
glm::vec3 ColorAround(const Image& image, int x, int y) {
    constexpr int Reach = 3;
    glm::vec3 sum(0.0f);
    float weight = 0.0f;
    for (int row = std::max(y - Reach, 0); row <= std::min(y + Reach, image.Height() - 1); ++row) {
        for (int column = std::max(x - Reach, 0); column <= std::min(x + Reach, image.Width() - 1); ++column) {
            const glm::vec4& pixel = image.At(column, row);
            sum += glm::vec3(pixel) * pixel.a;
            weight += pixel.a;
        }
    }
    return weight > 0 ? sum / weight : sum;
}

void ColorClearPixels(Image& image) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Working in place is sound because a filled pixel keeps alpha 0, so it has no weight
            // when its neighbours are averaged.
            if (image.At(x, y).a == 0) image.At(x, y) = {ColorAround(image, x, y), 0.0f};
        }
    }
}

}  // namespace

Image RenderDrawing(const Recipe& drawing, float pixelsPerUnit) {
    const glm::vec2 size(drawing.Float("width"), drawing.Float("height"));
    const int width = static_cast<int>(std::lround(size.x * pixelsPerUnit));
    const int height = static_cast<int>(std::lround(size.y * pixelsPerUnit));
    if (std::min(width, height) < 1 || std::max(width, height) > LargestSide) {
        drawing.Fail(fmt::format("a drawing must be 1 to {} pixels each way", LargestSide));
    }

    // The viewBox is in drawing units and the viewport below in pixels, and that difference does
    // the scaling: at 2 pixels per unit, a 32 by 32 drawing fills 64 by 64.
    const std::string document = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)",
                                             size.x, size.y, drawing.Text("svg"));
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        &g_object_unref);
    CheckSvgError(drawing, error);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), &cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // GLib wants the error pointer null on entry; it still is, since the check above throws
    // otherwise.
    rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error);
    CheckSvgError(drawing, error);

    Image image = FromCairo(surface.get());
    ColorClearPixels(image);
    return image;
}

}  // namespace bake
