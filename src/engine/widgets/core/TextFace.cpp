/*
 * Lays a text out, keeps the layout until the wording, style or box changes, and turns each placed
 * letter into a glyph quad. AddLetters notes the pixel density and atlas generation it drew with,
 * and IsOutdated compares them with the present ones.
 */
#include "engine/widgets/core/TextFace.h"

#include "engine/core/Text.h"
#include "engine/scene/World.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/GlyphAtlas.h"

namespace engine {

void TextFace::SetText(const std::string& text) {
    // Set before the comparison in Reword, so writing the same text again counts too.
    _written = true;
    Reword(_text, text);
}

const TextLayout& TextFace::Layout() {
    if (!_layout || _layout->box != GetElement().Size()) {
        const TextStyle style{_fontSize, _align, _verticalAlign, _overflow, _maxLines, _spacing, _lineSpacing};
        _layout = LayOutText(Letters(), Font::Named(_font), style, GetElement().Size());
        // Stores the box back so that the test above holds next time; a growing text would
        // otherwise be laid out on every call.
        GetElement().SetSize(_layout->box);
    }
    return *_layout;
}

void TextFace::Measure() {
    // Only these modes let the text size its element, so the others can wait until a layout is
    // asked for.
    if (_overflow == TextOverflow::Grow || _overflow == TextOverflow::GrowHeight) Layout();
}

std::vector<Letter> TextFace::Letters() const {
    std::vector<Letter> letters = ReadsMarkup() ? ParseMarkup(_text) : PlainLetters(_text);
    for (Letter& letter : letters) {
        letter.bold |= _bold;
        if (_uppercase) letter.code = text::Decode(text::ToUpper(text::Encode(letter.code))).front();
    }
    return letters;
}

void TextFace::AddLetters(UiMesh& mesh, float pixelsPerUnit, const Ink& ink) {
    GlyphAtlas& atlas = SystemOf<GlyphAtlas>();
    // Several passes may fill one mesh; the first one notes what it is drawn for.
    if (mesh.vertices.empty()) {
        _drawnPixelsPerUnit = pixelsPerUnit;
        _drawnGlyphGeneration = atlas.Generation();
    }
    mesh.texture = atlas.GetTexture();
    mesh.isText = true;

    const TextLayout& layout = Layout();
    Font& font = Font::Named(_font);
    const Rect box = GetElement().LocalRect();
    const auto add = [&](const Letter& letter, Vector2 pen) {
        // Placed in pixels and divided back afterwards: a size of 24 at 2 pixels per unit asks for
        // a 48 pixel glyph.
        const Vector2 penPixels = (Vector2(box.x, box.Max().y) + pen + ink.offset) * pixelsPerUnit;
        const GlyphRequest request{letter.code, letter.bold, layout.fontSize * pixelsPerUnit,
                                   ink.spread * pixelsPerUnit};
        const PlacedGlyph glyph = atlas.Place(font, request, penPixels);
        mesh.AddQuad(Rect::FromCorners(glyph.pixels.Min() / pixelsPerUnit, glyph.pixels.Max() / pixelsPerUnit),
                     glyph.uv, ink.color.value_or(letter.colored ? letter.color : OpaqueColor()));
    };
    for (const PlacedLetter& placed : layout.letters) add(placed.letter, placed.pen);
    if (_caret) add({.code = U'|'}, layout.end);
}

bool TextFace::IsOutdated(const UiMesh& mesh, float pixelsPerUnit) const {
    return mesh.isText &&
           (pixelsPerUnit != _drawnPixelsPerUnit || SystemOf<GlyphAtlas>().Generation() != _drawnGlyphGeneration);
}

}  // namespace engine
