/*
 * Splits a text with bracket tags into stretches of one style. ForEachStyledRun walks the source
 * once, lets MarkupStyle take in each tag and hands the text between tags to a visitor.
 * ParseMarkup turns those stretches into letters and StripMarkup joins them, so both agree on what
 * counts as a tag. PlainLetters bypasses this and keeps brackets as text.
 */
#include "engine/widgets/text/Markup.h"

#include <charconv>
#include <optional>

#include "engine/core/Text.h"

namespace engine {
namespace {

std::optional<Color> ParseColorTag(std::string_view tag) {
    if (tag.size() != 6 && tag.size() != 8) return std::nullopt;
    uint32_t bits = 0;
    // from_chars stops at the first character that is no hex digit, so "12345g" ends early and is
    // refused.
    if (std::from_chars(tag.begin(), tag.end(), bits, 16).ptr != tag.end()) return std::nullopt;
    // Six digits get a full alpha: FF8000 becomes FF8000FF, from which the shifts below read FF,
    // 80, 00 and FF.
    if (tag.size() == 6) bits = bits << 8 | 0xFF;
    return Color::FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

struct MarkupStyle {
    bool bold = false;
    // A stack, so that "[-]" brings back the colour around the one it ends. Bold is a plain flag:
    // one "[/b]" ends any number of "[b]".
    std::vector<Color> colors;

    /// False when the text between the brackets is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "-") {
            // Without an open colour the tag changes nothing, but it still vanishes from the text.
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color = ParseColorTag(tag)) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

/// Hands `visit` each stretch of text between tags, with its style.
template <class Visit>
void ForEachStyledRun(std::string_view source, Visit visit) {
    MarkupStyle style;
    while (!source.empty()) {
        const size_t close = source.starts_with('[') ? source.find(']') : source.npos;
        if (close != source.npos && style.Apply(source.substr(1, close - 1))) {
            source.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1, so a bracket that opened no tag passes as text and a run is
        // never empty, which keeps the loop moving: "[x]y" comes as one run.
        const std::string_view run = source.substr(0, source.find('[', 1));
        visit(run, style);
        source.remove_prefix(run.size());
    }
}

}  // namespace

std::vector<Letter> ParseMarkup(std::string_view source) {
    std::vector<Letter> letters;
    ForEachStyledRun(source, [&](std::string_view run, const MarkupStyle& style) {
        const bool colored = !style.colors.empty();
        for (const char32_t code : text::Decode(run)) {
            letters.push_back({code, style.bold, colored, colored ? style.colors.back() : Color::White()});
        }
    });
    return letters;
}

std::vector<Letter> PlainLetters(std::string_view source) {
    std::vector<Letter> letters;
    for (const char32_t code : text::Decode(source)) letters.push_back({.code = code});
    return letters;
}

std::string StripMarkup(std::string_view source) {
    std::string plain;
    ForEachStyledRun(source, [&](std::string_view run, const MarkupStyle&) { plain += run; });
    return plain;
}

}  // namespace engine
