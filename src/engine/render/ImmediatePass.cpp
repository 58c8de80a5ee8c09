/*
 * Turns rectangles and text into coloured quads and queues one draw item for each call, all with
 * the overlay material. The items point into geometry that the pass owns, so they are good only as
 * long as the pass is.
 */
#include "engine/render/ImmediatePass.h"

#include <stb_easy_font.h>

#include "engine/assets/Material.h"

namespace engine {

Event<ImmediatePass&>& ImmediatePass::Drawing() {
    static Event<ImmediatePass&> drawing;
    return drawing;
}

void ImmediatePass::DrawTexture(Rect area, const Texture* texture, Color color) {
    // Growing a deque at its end leaves its elements in place, which the pointers in `_items` rely
    // on.
    Geometry& quad = _geometry.emplace_back(MakeQuad());
    // Flips y, as it grows downwards here. With centre (50, 20) and size (100, 40), a corner at
    // (-0.5, 0.5) lands on (0, 0), the top left.
    for (Vector3& corner : quad.positions) corner = {area.Center() + Vector2(corner.x, -corner.y) * area.Size(), 0};
    Add(quad, texture, color);
}

void ImmediatePass::DrawLabel(Rect area, std::string_view text, float fontSize, Color color) {
    constexpr float LineHeight = 10;
    constexpr size_t MaxCornersInLetter = 64;
    std::string letters(text);
    // The font has glyphs for printable ASCII alone; other bytes would index outside its tables.
    std::erase_if(letters, [](char letter) { return letter != '\n' && (letter < ' ' || letter > '~'); });
    // The font writes x, y, z and a colour for each corner.
    std::vector<Vector4> corners(letters.size() * MaxCornersInLetter);
    // Returns the number of quads, not of corners. The buffer has room for 16 quads a letter.
    const int strokes = stb_easy_font_print(0, 0, letters.data(), nullptr, corners.data(),
                                            static_cast<int>(corners.size() * sizeof(Vector4)));

    Geometry& quads = _geometry.emplace_back();
    for (int i = 0; i < strokes * 4; ++i) {
        quads.positions.emplace_back(area.Min() + Vector2(corners[i]) * (fontSize / LineHeight), 0);
        if (i % 4 == 3) quads.CloseQuad();
    }
    Add(quads, nullptr, color);
}

void ImmediatePass::Add(Geometry& quads, const Texture* texture, Color color) {
    // Sized by the positions, so these must be complete by now.
    quads.colors.assign(quads.positions.size(), color);
    _items.push_back({.geometry = &quads,
                      .section = quads.SectionAt(0),
                      .material = &Material::BuiltIn("Shaders/Overlay"),
                      .mainTexture = texture});
}

}  // namespace engine
