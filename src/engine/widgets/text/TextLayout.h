#pragma once

#include <span>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/widgets/text/Markup.h"

namespace engine {

class Font;

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(VerticalAlign, Top, Center, Bottom);
/// Shrink: wrap, then shrink to fit. Clamp: wrap and drop what does not fit. Spill: wrap and run over the height.
/// GrowHeight: wrap, and the rectangle takes the text's height. Grow: never wrap, and it takes the text's size.
NAMED_ENUM(TextOverflow, Shrink, Clamp, Spill, GrowHeight, Grow);

struct TextStyle {
    float fontSize = 24;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    TextOverflow overflow = TextOverflow::Shrink;
    int maxLines = 0;
    float spacing = 0;
    float lineSpacing = 1;
};

struct PlacedLetter {
    Letter letter;
    /// On the baseline, from the top left corner of the box, y up.
    Vector2 pen;
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    /// Every letter that fits, blanks and line breaks included, in the order of the text.
    std::vector<PlacedLetter> letters;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    /// Of the lines themselves.
    Vector2 size;
    /// Of the box, after growing.
    Vector2 box;
    /// The pen after the last letter.
    Vector2 end;
};

TextLayout LayOutText(std::span<const Letter> letters, Font& font, const TextStyle& style, Vector2 box);

}  // namespace engine
