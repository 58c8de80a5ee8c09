#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/scene/World.h"
#include "engine/widgets/text/Font.h"

namespace engine {

class Texture;

struct PlacedGlyph {
    Rect pixels;
    Rect uv;
};

/// One texture with the glyphs in use, each drawn for the exact size at which it appears. When it is full it starts
/// again, larger if it can, and whoever holds a place in it must ask anew.
class GlyphAtlas : public System {
public:
    /// The quad for a glyph whose pen is at that pixel. A blank gives an empty one.
    PlacedGlyph Place(Font& font, GlyphRequest request, Vector2 pen);
    Ref<Texture> GetTexture();
    /// Counts the fresh starts.
    uint32_t Generation() const { return _generation; }
    /// How far down its texture the shelves of glyphs reach, from 0 to 1.
    float Filled() const;

private:
    PlacedGlyph Add(const GlyphBitmap& bitmap);
    /// The bottom left corner of a free space of that size.
    glm::ivec2 Reserve(glm::ivec2 size);
    void StartAgain(int side);

    Ref<Texture> _texture;
    std::map<std::pair<const Font*, GlyphRequest>, PlacedGlyph> _glyphs;
    glm::ivec2 _cursor{0, 0};
    int _shelfHeight = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
