#include "engine/widgets/text/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/widgets/text/Font.h"

namespace engine {
namespace {

constexpr float SmallestFontSize = 6;
constexpr float FitTolerance = 0.01f;
constexpr char32_t FirstIdeograph = 0x2E80;
constexpr std::u32string_view NeverStartsLine = U"，。、！？：；）」』》】”’…,.!?:;)%";
constexpr std::u32string_view NeverEndsLine = U"（「『《【“‘(";

bool CanBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (NeverStartsLine.find(after) != NeverStartsLine.npos) return false;
    if (NeverEndsLine.find(before) != NeverEndsLine.npos) return false;
    return before >= FirstIdeograph || after >= FirstIdeograph;
}

struct TextLine {
    size_t begin = 0, end = 0;
    /// Without trailing blanks.
    float width = 0;
    /// It ends inside a word that is wider than the box.
    bool splitsWord = false;
};

/// The lines of a text at one font size.
class BrokenText {
public:
    BrokenText(std::span<const Letter> letters, Font& font, const TextStyle& style, float fontSize, float width)
        : _letters(letters), _font(&font), _style(&style), _fontSize(fontSize) {
        do {
            _lines.push_back(LineFrom(_lines.empty() ? 0 : _lines.back().end, width));
        } while (_lines.back().end < letters.size());
    }

    bool Fits(Vector2 box) const {
        // A single line may overhang the box with its leading, but not with its letters.
        const float height = _lines.size() == 1 ? _fontSize : Size().y;
        return height <= box.y + FitTolerance && WithinMaxLines() &&
               std::ranges::none_of(_lines, &TextLine::splitsWord);
    }

    void DropLinesBeyond(float height) {
        while (_lines.size() > 1 && (Size().y > height + FitTolerance || !WithinMaxLines())) _lines.pop_back();
    }

    /// Of the lines that are left, so that one cut off is not taken for the end of a paragraph.
    void KeepParagraphEndsFromStandingAlone(float width) {
        for (size_t i = 1; i < _lines.size(); ++i) KeepFromStandingAlone(i, width);
    }

    Vector2 Size() const {
        return {std::ranges::max(_lines, {}, &TextLine::width).width,
                _fontSize * Font::LineHeight + LineStep() * static_cast<float>(_lines.size() - 1)};
    }

    TextLayout Place(Vector2 box) const {
        TextLayout layout;
        layout.fontSize = _fontSize;
        layout.lineCount = static_cast<int>(_lines.size());
        layout.size = Size();
        layout.box = box;
        float baseline = -(box.y - layout.size.y) * ShareBefore(_style->verticalAlign) -
                         _fontSize * (Font::LineHeight + Font::CapitalHeight) / 2;
        for (const TextLine& line : _lines) {
            layout.end = {(box.x - line.width) * ShareBefore(_style->align), baseline};
            for (size_t i = line.begin; i < line.end; ++i) {
                layout.letters.push_back({_letters[i], layout.end});
                layout.end.x += Advance(_letters[i]);
            }
            baseline -= LineStep();
        }
        return layout;
    }

private:
    /// How much of the spare room comes before the text: none, half or all.
    static float ShareBefore(auto alignment) { return static_cast<float>(alignment) / 2; }

    float LineStep() const { return _fontSize * Font::LineHeight * _style->lineSpacing; }
    bool WithinMaxLines() const { return _style->maxLines <= 0 || std::ssize(_lines) <= _style->maxLines; }

    float Advance(const Letter& letter) const {
        return letter.code == U'\n' ? 0 : _font->Advance(letter.code, letter.bold) * _fontSize + _style->spacing;
    }

    /// The line with its width, up to its last letter that is not a blank or a line break.
    TextLine Measured(size_t begin, size_t end) const {
        TextLine line{begin, end};
        float pen = 0;
        for (size_t i = begin; i < end; ++i) {
            pen += Advance(_letters[i]);
            if (_letters[i].code != U' ' && _letters[i].code != U'\n') line.width = pen - _style->spacing;
        }
        return line;
    }

    /// Whether the line holds a single ideograph and at most the punctuation that may not start a line after it.
    bool IsALoneIdeograph(const TextLine& line) const {
        size_t end = line.end;
        while (end > line.begin && (_letters[end - 1].code == U'\n' || _letters[end - 1].code == U' ')) --end;
        while (end > line.begin + 1 && NeverStartsLine.find(_letters[end - 1].code) != NeverStartsLine.npos) --end;
        return end == line.begin + 1 && _letters[line.begin].code >= FirstIdeograph;
    }

    /// A paragraph of ideographs should not end on a line of one: the line before, when the width broke it, gives it
    /// its last letter, as long as that leaves it one and the two fit.
    void KeepFromStandingAlone(size_t index, float maxWidth) {
        TextLine &before = _lines[index - 1], &alone = _lines[index];
        const bool endsParagraph = alone.end == _letters.size() || _letters[alone.end - 1].code == U'\n';
        if (!endsParagraph || before.splitsWord || _letters[before.end - 1].code == U'\n' || !IsALoneIdeograph(alone))
            return;
        for (size_t at = before.end - 1; at > before.begin; --at) {
            if (!CanBreakBetween(_letters[at - 1].code, _letters[at].code)) continue;
            const TextLine joined = Measured(at, alone.end);
            if (joined.width > maxWidth + FitTolerance) return;
            before = Measured(before.begin, at);
            alone = joined;
            return;
        }
    }

    TextLine LineFrom(size_t begin, float maxWidth) const {
        TextLine line{begin, begin};
        TextLine atLastBreak = line;
        float pen = 0;
        for (; line.end < _letters.size(); ++line.end) {
            const Letter& letter = _letters[line.end];
            if (letter.code == U'\n') return {begin, line.end + 1, line.width};
            if (line.end > begin && CanBreakBetween(_letters[line.end - 1].code, letter.code)) atLastBreak = line;
            pen += Advance(letter);
            if (letter.code == U' ') continue;

            const float width = pen - _style->spacing;
            if (width > maxWidth + FitTolerance && line.end > begin) {
                return atLastBreak.end > begin ? atLastBreak : TextLine{begin, line.end, line.width, true};
            }
            line.width = width;
        }
        return line;
    }

    std::span<const Letter> _letters;
    Font* _font;
    const TextStyle* _style;
    float _fontSize;
    std::vector<TextLine> _lines;
};

}  // namespace

TextLayout LayOutText(std::span<const Letter> letters, Font& font, const TextStyle& style, Vector2 box) {
    const TextOverflow overflow = style.overflow;
    BrokenText text(letters, font, style, style.fontSize, overflow == TextOverflow::Grow ? Infinity : box.x);
    if (overflow == TextOverflow::Shrink) {
        for (float size = style.fontSize - 1; size >= SmallestFontSize && !text.Fits(box); --size) {
            text = BrokenText(letters, font, style, size, box.x);
        }
    }
    text.DropLinesBeyond(overflow == TextOverflow::Clamp ? box.y : Infinity);
    if (overflow != TextOverflow::Grow) text.KeepParagraphEndsFromStandingAlone(box.x);
    if (overflow == TextOverflow::Grow) box.x = text.Size().x;
    if (overflow == TextOverflow::Grow || overflow == TextOverflow::GrowHeight) box.y = text.Size().y;
    return text.Place(box);
}

}  // namespace engine
