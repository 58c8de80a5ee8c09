#pragma once

#include "engine/widgets/core/Face.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

/// A text laid out in its element's rectangle and drawn for the screen's own pixels.
class TextFace : public Face {
public:
    using Face::Face;

    const std::string& Text() const { return _text; }
    void SetText(const std::string& text);
    /// Whether `SetText` has been called on it.
    bool WasWritten() const { return _written; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Reword(_fontSize, size); }
    TextAlign Align() const { return _align; }
    void SetAlign(TextAlign align) { Reword(_align, align); }
    TextOverflow Overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow) { Reword(_overflow, overflow); }
    const std::string& FontName() const { return _font; }

    /// The room that the lines take.
    Vector2 PrintedSize() { return Layout().size; }
    const TextLayout& Layout();
    /// Shows a caret after the last letter.
    void ShowCaret(bool shown) { Restyle(_caret, shown); }

    void Measure() override;

protected:
    template <class T>
    static void ReflectFace(Type<T>& type) {
        type.Field("text", &TextFace::_text).Field("font", &TextFace::_font).Field("fontSize", &TextFace::_fontSize);
        type.Field("bold", &TextFace::_bold).Field("uppercase", &TextFace::_uppercase);
        type.Field("align", &TextFace::_align).Field("verticalAlign", &TextFace::_verticalAlign);
        type.Field("overflow", &TextFace::_overflow).Field("maxLines", &TextFace::_maxLines);
        type.Field("spacing", &TextFace::_spacing).Field("lineSpacing", &TextFace::_lineSpacing);
        type.Method("SetText", &TextFace::SetText);
    }

    /// How one pass over the text is drawn.
    struct Ink {
        /// Replaces the letters' own colours.
        std::optional<Color> color{};
        Vector2 offset{0, 0};
        float spread = 0;
    };

    /// Six vertices for every letter, blanks and line breaks included.
    void AddLetters(UiMesh& mesh, float pixelsPerUnit, const Ink& ink);
    virtual bool ReadsMarkup() const { return false; }
    bool IsOutdated(const UiMesh& mesh, float pixelsPerUnit) const override;

private:
    template <class T>
    void Reword(T& field, const T& value) {
        if (field == value) return;
        field = value;
        _layout.reset();
        GetElement().Invalidate();
        Measure();
    }

    std::vector<Letter> Letters() const;

    std::string _text;
    std::string _font = "Body";
    float _fontSize = 24;
    bool _bold = false;
    bool _uppercase = false;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Center;
    TextOverflow _overflow = TextOverflow::Shrink;
    int _maxLines = 0;
    float _spacing = 0;
    float _lineSpacing = 1;

    std::optional<TextLayout> _layout;
    bool _written = false;
    bool _caret = false;
    float _drawnPixelsPerUnit = 0;
    uint32_t _drawnGlyphGeneration = 0;
};

}  // namespace engine
