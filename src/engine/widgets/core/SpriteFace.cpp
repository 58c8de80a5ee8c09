/*
 * Builds a sprite's triangles in three passes over one mesh: lay out the quads, flip and shade
 * them, then cut them to the fill amount. The cut comes after the flip, so a flipped sprite still
 * fills in the same direction. All passes share one rectangle, which shrinks first if the aspect
 * is kept, so shade and fill span the picture and not the whole element.
 */
#include "engine/widgets/core/SpriteFace.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/widgets/core/Atlases.h"

namespace engine {
namespace {

/// The four lines that cut a span in three. Borders that do not fit shrink alike.
std::array<float, 4> SliceLines(float start, float length, float lowBorder, float highBorder) {
    // Borders of 30 and 10 in a length of 20 give 0.5, so the lines fall at 0, 15, 15 and 20 and
    // the middle is empty.
    const float squeeze = lowBorder + highBorder > length ? length / (lowBorder + highBorder) : 1;
    return {start, start + lowBorder * squeeze, start + length - highBorder * squeeze, start + length};
}

/// Keeps the sector that sweeps from the top through that share of a turn. `side` is 1 for clockwise, else -1.
void CutSector(std::vector<UiVertex>& vertices, Vector2 center, float share, float side) {
    const float angle = share * 2 * Pi;
    // One cut can keep at most half a turn, so a larger share needs a second piece. For 0.75
    // clockwise the right half stays whole and the left half keeps its lower part.
    std::vector<UiVertex> secondHalf = share > 0.5f ? vertices : std::vector<UiVertex>();
    ClipTriangles(vertices, center, {side, 0});
    ClipTriangles(secondHalf, center, {-side, 0});
    ClipTriangles(share > 0.5f ? secondHalf : vertices, center, {-side * std::cos(angle), std::sin(angle)});
    vertices.insert(vertices.end(), secondHalf.begin(), secondHalf.end());
}

}  // namespace

void SpriteFace::TakeNaturalSize() {
    if (const AtlasSprite* sprite = Atlases::Find(_sprite)) GetElement().SetSize(sprite->size);
}

void SpriteFace::Build(UiMesh& mesh, float /*pixelsPerUnit*/) {
    Rect rect = GetElement().LocalRect();
    if (_sprite.empty()) {
        mesh.AddQuad(rect, {}, OpaqueColor());
    } else if (const AtlasSprite* sprite = Atlases::Find(_sprite)) {
        if (_keepAspect) rect = FitInside(rect, sprite->size);
        mesh.texture = Atlases::TextureOf(*sprite);
        AddSlices(mesh, rect, *sprite);
    } else {
        Log::Error("{}: there is no sprite \"{}\"", GetElement().Describe(), _sprite);
    }
    FlipAndShade(mesh, rect);
    CutToFill(mesh, rect);
}

void SpriteFace::AddSlices(UiMesh& mesh, const Rect& rect, const AtlasSprite& sprite) const {
    const Rect uv = Atlases::UvOf(sprite);
    const Vector2 uvPerUnit = uv.Size() / sprite.size;
    const Vector2 low = sprite.lowBorder, high = sprite.highBorder;
    // The border scale applies to positions only; the uv lines below use the sprite's own borders,
    // so the same part of the picture is drawn larger or smaller.
    const auto xs = SliceLines(rect.x, rect.width, low.x * _borderScale, high.x * _borderScale);
    const auto ys = SliceLines(rect.y, rect.height, low.y * _borderScale, high.y * _borderScale);
    const auto us = SliceLines(uv.x, uv.width, low.x * uvPerUnit.x, high.x * uvPerUnit.x);
    const auto vs = SliceLines(uv.y, uv.height, low.y * uvPerUnit.y, high.y * uvPerUnit.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect slice = Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // Without borders only the middle slice has any area, so a plain sprite ends up as one
            // quad.
            if (slice.width <= 0 || slice.height <= 0) continue;
            mesh.AddQuad(slice, Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), OpaqueColor());
        }
    }
}

void SpriteFace::FlipAndShade(UiMesh& mesh, const Rect& rect) const {
    const Vector2 flip(_flipX ? -1 : 1, _flipY ? -1 : 1);
    for (UiVertex& vertex : mesh.vertices) {
        vertex.position = rect.Center() + (vertex.position - rect.Center()) * flip;
        // Uses the flipped position, so the shade stays at the low edge and fades to white at the
        // high one.
        vertex.color =
            vertex.color * Lerp(_shade, Color::White(), InverseLerp(rect.y, rect.Max().y, vertex.position.y));
    }
}

void SpriteFace::CutToFill(UiMesh& mesh, const Rect& rect) const {
    // The reflected field does not pass through the setter's clamp, so values beyond both ends are
    // handled here.
    if (_fill == SpriteFill::None || _fillAmount >= 1) return;
    if (_fillAmount <= 0) return mesh.vertices.clear();
    const float side = _fillInverted ? -1 : 1;
    if (_fill == SpriteFill::Radial) return CutSector(mesh.vertices, rect.Center(), _fillAmount, side);

    const Vector2 growth = (_fill == SpriteFill::Horizontal ? Vector2(1, 0) : Vector2(0, 1)) * side;
    // With a width of 100 and an amount of 0.25 the line lies 25 left of the centre and the left
    // quarter stays; inverted, it lies 25 right and the right quarter stays.
    ClipTriangles(mesh.vertices, rect.Center() + growth * rect.Size() * (_fillAmount - 0.5f), -growth);
}

}  // namespace engine
