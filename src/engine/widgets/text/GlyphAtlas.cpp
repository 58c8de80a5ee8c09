/*
 * Keeps rasterized glyphs in one square texture and returns a pixel rectangle and texture
 * coordinates for each. Place rounds requests so that similar ones share a bitmap; on a miss, Add
 * copies the font's bitmap into space that Reserve hands out in shelves. When the space runs out,
 * all glyphs are dropped and the generation rises, which outdates all coordinates given out
 * before.
 */
#include "engine/widgets/text/GlyphAtlas.h"

#include "engine/assets/Texture.h"

namespace engine {
namespace {

constexpr int FirstAtlasSide = 1024;
constexpr int LargestAtlasSide = 2048;
/// Larger glyphs are magnified from this size.
constexpr float LargestGlyph = 256;
/// Small letters are drawn for several places within a pixel, or their spacing would look uneven.
constexpr float LargestPhasedGlyph = 36;
constexpr float GlyphPhases = 3;
constexpr int GlyphGap = 1;
constexpr PackedColor NoCoverage{255, 255, 255, 0};

float ToQuarters(float value) {
    return std::round(value * 4) / 4;
}

}  // namespace

PlacedGlyph GlyphAtlas::Place(Font& font, GlyphRequest request, Vector2 pen) {
    // A glyph of 512 pixels is rasterized at 256 and its rectangle doubled.
    const float magnification = std::max(1.0f, request.pixelSize / LargestGlyph);
    const float phases = request.pixelSize <= LargestPhasedGlyph ? GlyphPhases : 1;
    // At 20 pixels, a pen at x = 10.4 snaps to 10.333, which gives the origin 10 and the phase
    // 1/3.
    const float x = std::round(pen.x * phases) / phases;
    request.pixelSize = std::max(1.0f, ToQuarters(request.pixelSize / magnification));
    request.spread = ToQuarters(request.spread / magnification);
    // Rounded once more, so that float remainders do not make different keys for the same phase.
    request.phase = std::round((x - std::floor(x)) * phases) / phases;

    auto found = _glyphs.find({&font, request});
    if (found == _glyphs.end()) {
        // Add may clear `_glyphs` to make room, so the entry is inserted only afterwards.
        const PlacedGlyph added = Add(font.Rasterize(request));
        found = _glyphs.emplace(std::pair(&font, request), added).first;
    }
    const Vector2 origin(std::floor(x), std::round(pen.y));
    const auto& [pixels, uv] = found->second;
    return {Rect::FromCorners(origin + pixels.Min() * magnification, origin + pixels.Max() * magnification), uv};
}

Ref<Texture> GlyphAtlas::GetTexture() {
    if (!_texture)
        _texture = Texture::Create(Image(FirstAtlasSide, FirstAtlasSide, NoCoverage), Texture::Sampling::Flat);
    return _texture;
}

float GlyphAtlas::Filled() const {
    return _texture ? static_cast<float>(_cursor.y + _shelfHeight) / static_cast<float>(_texture->Height()) : 0;
}

PlacedGlyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    // The quad takes in the gap, so that a glyph that is scaled or turned keeps its soft edge.
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * GlyphGap;
    // Must come before the texture is touched, as it creates the texture on first use and may
    // replace its image.
    const glm::ivec2 corner = Reserve(size);
    Image& image = _texture->EditPixels({corner.x, corner.y, size.x, size.y});
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            // Bitmap rows run from the top and the quad's y runs up, so rows are flipped. Only
            // alpha is written; the color stays white.
            image.At(corner.x + GlyphGap + column, corner.y + GlyphGap + bitmap.height - 1 - row).a =
                bitmap.coverage[row * bitmap.width + column];
        }
    }
    const Vector2 low(bitmap.left - GlyphGap, bitmap.top - bitmap.height - GlyphGap);
    const float side = image.width;
    return {Rect::FromCorners(low, low + Vector2(size)),
            Rect::FromCorners(Vector2(corner) / side, Vector2(corner + size) / side)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    const int side = GetTexture()->Width();
    // A full row starts a new shelf above the tallest glyph of the last: on a side of 1024, a
    // glyph 30 wide at x = 1000 moves to x = 0.
    if (_cursor.x + size.x > side) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    // At the largest side the atlas starts again empty without growing.
    if (_cursor.y + size.y > side) StartAgain(std::min(2 * side, LargestAtlasSide));
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, _cursor + glm::ivec2(size.x, 0));
}

void GlyphAtlas::StartAgain(int side) {
    // The texture object stays the same, so holders of it see the new pixels, but their old
    // coordinates no longer fit.
    _texture->EditPixels() = Image(side, side, NoCoverage);
    _glyphs.clear();
    _cursor = {0, 0};
    _shelfHeight = 0;
    ++_generation;
}

}  // namespace engine
