#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One character of a text with the style that markup gave it.
struct Letter {
    char32_t code = 0;
    bool bold = false;
    /// Whether `color` replaces the label's own red, green and blue.
    bool colored = false;
    Color color = Color::White();
};

/// Reads `[b]..[/b]`, and `[RRGGBB]` or `[RRGGBBAA]` up to `[-]`. Other brackets are ordinary text.
std::vector<Letter> ParseMarkup(std::string_view source);
std::vector<Letter> PlainLetters(std::string_view source);
std::string StripMarkup(std::string_view source);

}  // namespace engine
