#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace engine {

/// A glyph's coverage, rows from the top. `left` and `top` lead from the pen to its top left corner, y up.
struct GlyphBitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

struct GlyphRequest {
    char32_t code = 0;
    bool bold = false;
    float pixelSize = 0;
    /// How far to widen the shape on every side, in pixels.
    float spread = 0;
    /// The pen's place within its pixel.
    float phase = 0;

    auto operator<=>(const GlyphRequest&) const = default;
};

/// A named list of font files that are tried in order for each character, as `Fonts/Fonts.json` gives them.
class Font {
public:
    /// The distance between lines and the height of a capital, in font sizes. They are the same for every face, so
    /// that mixing scripts does not move a line.
    static constexpr float LineHeight = 1.2f;
    static constexpr float CapitalHeight = 0.71f;

    /// Throws when there is no such font or one of its files cannot be read.
    static Font& Named(std::string_view name);

    Font(const std::vector<std::string>& regularFiles, const std::vector<std::string>& boldFiles);

    bool Covers(char32_t code) { return Find(code, false).index != 0; }
    /// In font sizes and unhinted, so a text breaks alike on every screen.
    float Advance(char32_t code, bool bold) { return Find(code, bold).advance; }
    GlyphBitmap Rasterize(const GlyphRequest& request);

private:
    struct Glyph {
        FT_FaceRec_* face = nullptr;
        unsigned index = 0;
        float advance = 0;
        /// Bold was asked for and the face is a regular one.
        bool thickened = false;
    };

    const Glyph& Find(char32_t code, bool bold);

    std::vector<FT_FaceRec_*> _regular;
    std::vector<FT_FaceRec_*> _bold;
    std::unordered_map<uint32_t, Glyph> _glyphs;
};

}  // namespace engine
