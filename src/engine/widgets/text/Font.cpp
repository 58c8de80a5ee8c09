/*
 * Finds a face for each character, gives its advance in font sizes and turns it into a coverage
 * bitmap through FreeType. Named builds each font once from the JSON table, and one file cache
 * serves all fonts. Find remembers face, index and advance, and Rasterize builds on it. A face may
 * be shared between fonts and holds the current size and glyph, so Rasterize sets both on each
 * call and copies the pixels out.
 */
#include "engine/widgets/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/widgets/core/ReadJsonFile.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float SubPixels = 64;
/// How much wider a thickened stem is, in font sizes.
constexpr float Thickening = 0.03f;

struct FontFiles {
    static void Reflect(Type<FontFiles>& type) {
        type.Field("regular", &FontFiles::regular).Field("bold", &FontFiles::bold);
    }

    std::vector<std::string> regular, bold;
};

/// Opens each font file once and keeps it for the life of the process.
class FontFileCache {
public:
    FontFileCache() {
        if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("the font library did not start");
    }
    // Also frees the open faces. The bytes they read from still exist here, as members are
    // destroyed after this body.
    ~FontFileCache() { FT_Done_FreeType(_library); }

    FT_Face Open(const std::string& file) {
        OpenFile& open = _files[file];
        // A file that failed to open has an entry without a face, so a later call tries it again.
        if (open.face) return open.face;
        if (file.starts_with('/')) {
            FT_New_Face(_library, file.c_str(), 0, &open.face);
        } else {
            // FreeType reads this memory without copying it, so the bytes are kept beside the face
            // for as long as it lives. A file that cannot be read gives no bytes and ends in the
            // error below.
            open.bytes = Resources::ReadFile(file).value_or("");
            FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(open.bytes.data()), std::ssize(open.bytes), 0,
                               &open.face);
        }
        if (!open.face) throw ContentError(fmt::format("the font file {} cannot be read", file));
        return open.face;
    }

private:
    struct OpenFile {
        std::string bytes;
        FT_Face face = nullptr;
    };

    FT_Library _library = nullptr;
    std::map<std::string, OpenFile> _files;
};

std::vector<FT_Face> OpenFaces(const std::vector<std::string>& files) {
    static FontFileCache cache;
    std::vector<FT_Face> faces;
    faces.reserve(files.size());
    for (const std::string& file : files) faces.push_back(cache.Open(file));
    return faces;
}

}  // namespace

Font& Font::Named(std::string_view name) {
    static std::map<std::string, Font, std::less<>> fonts;
    if (const auto found = fonts.find(name); found != fonts.end()) return found->second;

    const auto table = ReadJsonFile<std::map<std::string, FontFiles>>("Fonts/Fonts.json");
    const auto files = table.find(std::string(name));
    // At least one regular file is needed, since Find falls back on the first face. The bold list
    // may be empty.
    if (files == table.end() || files->second.regular.empty()) {
        throw ContentError(fmt::format("Fonts/Fonts.json has no font \"{}\"", name));
    }
    // The map does not move its entries, so references handed out earlier stay valid. If a file
    // cannot be opened, no entry is left behind.
    return fonts.try_emplace(files->first, files->second.regular, files->second.bold).first->second;
}

Font::Font(const std::vector<std::string>& regularFiles, const std::vector<std::string>& boldFiles)
    : _regular(OpenFaces(regularFiles)), _bold(OpenFaces(boldFiles)) {
    // The regular faces follow the bold ones, so a character that no bold face covers is still
    // found and can be thickened.
    _bold.insert(_bold.end(), _regular.begin(), _regular.end());
}

const Font::Glyph& Font::Find(char32_t code, bool bold) {
    // The lowest bit tells bold from regular: the letter A, code 65, has the keys 130 and 131.
    const auto [entry, added] = _glyphs.try_emplace(code << 1 | bold);
    Glyph& glyph = entry->second;
    if (!added) return glyph;

    const auto& faces = bold ? _bold : _regular;
    const auto covering = std::ranges::find_if(faces, [&](FT_Face face) { return FT_Get_Char_Index(face, code) != 0; });
    // If no face covers the character, the first one is used with index 0, its shape for missing
    // glyphs; Covers tests for that 0.
    glyph.face = covering == faces.end() ? faces.front() : *covering;
    glyph.index = FT_Get_Char_Index(glyph.face, code);
    glyph.thickened =
        bold && std::ranges::count(_regular, glyph.face) > 0 && !(glyph.face->style_flags & FT_STYLE_FLAG_BOLD);
    FT_Fixed advance = 0;
    // Unscaled advances come in font units: 1024 at 2048 units per em gives 0.5.
    FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    glyph.advance = static_cast<float>(advance) / glyph.face->units_per_EM;
    return glyph;
}

GlyphBitmap Font::Rasterize(const GlyphRequest& request) {
    if (request.code <= U' ') return {};
    const Glyph& glyph = Find(request.code, request.bold);
    // Zeros for the width and the resolutions mean "as the height" and 72 dpi, which makes a point
    // one pixel. A size of 16.25 pixels is passed as 1040.
    FT_Set_Char_Size(glyph.face, 0, std::lround(request.pixelSize * SubPixels), 0, 0);
    // Light hinting sharpens horizontal edges and leaves the widths alone.
    if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_GlyphSlot slot = glyph.face->glyph;
    const float widening = 2 * request.spread + (glyph.thickened ? Thickening * request.pixelSize : 0);
    FT_Outline_Embolden(&slot->outline, std::lround(widening * SubPixels));
    // Emboldening grows the outline to the right and upwards, so it is moved back by half. A
    // spread of 1 on a thickened glyph of 20 pixels widens it by 2 + 0.6 = 2.6 pixels and moves it
    // back by 1.3. The phase shifts it sideways only.
    FT_Outline_Translate(&slot->outline, std::lround((request.phase - widening / 2) * SubPixels),
                         std::lround(-widening / 2 * SubPixels));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = slot->bitmap;
    GlyphBitmap bitmap{
        slot->bitmap_left, slot->bitmap_top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows may be padded, so each one is found by the pitch and copied by the width.
        const uint8_t* pixels = source.buffer + static_cast<ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
    }
    return bitmap;
}

}  // namespace engine
