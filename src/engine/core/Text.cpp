/*
 * Works on UTF-8 bytes and goes through code points only where a character's value matters. Case
 * mapping, Length, Substring and Decode read through TakeCharacter, which shortens the view it is
 * given, so their loops end when the view is empty. The splitting functions share SplitWhere and
 * differ in how they find a separator; Replace is a Split followed by a Join. No function keeps
 * state between calls.
 */
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace engine::text {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
// The last two entries take two and three bytes in UTF-8, so the trimming functions remove an
// entry's own size rather than one byte.
constexpr std::array<std::string_view, 8> kWhiteSpace = {" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u3000"};

/// Capitals from `first` to `last`, `stride` apart, each with its small letter `toLower` further on.
struct CaseRange {
    char32_t first;
    char32_t last;
    int stride;
    int toLower;

    // The `c >= first` test comes first because the subtraction is unsigned. With stride 2 only
    // every other character is a capital: from 0x100, 0x102 matches and 0x101, a small letter,
    // does not.
    bool HasCapital(char32_t c) const { return c >= first && c <= last && (c - first) % stride == 0; }
};

// The gaps are deliberate borders: 0xD7 is the multiplication sign, and the stride-2 ranges
// restart where capitals change between even and odd codes. 0x178 is alone in having its small
// letter below it: 0x178 - 121 = 0xFF.
constexpr CaseRange kCaseRanges[] = {
    {'A', 'Z', 1, 32},     {0xC0, 0xD6, 1, 32},   {0xD8, 0xDE, 1, 32},     {0x100, 0x12E, 2, 1}, {0x132, 0x136, 2, 1},
    {0x139, 0x147, 2, 1},  {0x14A, 0x176, 2, 1},  {0x178, 0x178, 1, -121}, {0x179, 0x17D, 2, 1}, {0x391, 0x3A1, 1, 32},
    {0x3A3, 0x3AB, 1, 32}, {0x400, 0x40F, 1, 80}, {0x410, 0x42F, 1, 32},
};

char32_t LowerOf(char32_t c) {
    for (const CaseRange& range : kCaseRanges) {
        if (range.HasCapital(c)) return c + range.toLower;
    }
    return c;
}

// Searches the same table backwards, by asking whether the character one offset back is a capital.
// For 0xE9 the offset 32 leads to 0xC9, which lies in 0xC0 to 0xD6. A small `c` may wrap round to
// a huge value, which no range contains.
char32_t UpperOf(char32_t c) {
    for (const CaseRange& range : kCaseRanges) {
        if (range.HasCapital(c - range.toLower)) return c - range.toLower;
    }
    return c;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = Decode(text);
    std::ranges::transform(characters, characters.begin(), map);
    return Encode(characters);
}

// Removes one character from the front of `text`, which must not be empty. At least one byte is
// consumed even when it is malformed, so callers' loops always advance.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the length of the sequence: 0 for ASCII, 2 to 4 for a lead
    // byte. A 1 marks a continuation byte with no lead before it.
    const int size = std::countl_one(lead);
    if (size == 0) return lead;
    if (size == 1 || size > 4) return kReplacementCharacter;

    // Keeps the payload bits of the lead byte. For E2 82 AC the size is 3 and the mask 0x0F, so
    // `c` goes 0x2, 0x82, 0x20AC.
    char32_t c = lead & (0x7F >> size);
    for (int i = 1; i < size; ++i) {
        // The byte that breaks the sequence stays in `text` and is read as the start of the next
        // character: E2 41 gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        c = c << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by size, to refuse values written with more bytes than they need: C0 80 decodes to
    // 0, which is below 0x80.
    constexpr char32_t kSmallestOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return c < kSmallestOfSize[size] || c > 0x10FFFF || surrogate ? kReplacementCharacter : c;
}

// Characters above 0xFFFF take a surrogate pair in UTF-16, hence two units.
int UnitsOf(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

// `find` returns the offset of the next separator in the rest of the text, or npos when there is
// none, which ends the loop with the remainder as last piece. "a,,b" gives "a", "", "b", or "a",
// "b" with RemoveEmpty. An empty text still gives one empty piece under KeepEmpty.
template <class Find>
std::vector<std::string> SplitWhere(std::string_view text, std::size_t separatorSize, SplitOptions options, Find find) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = find(text);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || options == SplitOptions::KeepEmpty) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separatorSize);
    }
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    return SplitWhere(text, separator.size(), options, [separator](std::string_view rest) {
        // An empty separator would be found at offset 0 and remove nothing, so the loop would
        // never end. Reporting npos returns the whole text as one piece.
        return separator.empty() ? std::string_view::npos : rest.find(separator);
    });
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options) {
    return SplitWhere(text, 1, options, [separators](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

// Relies on Split keeping empty pieces, so that adjacent matches each get their replacement:
// "aXXb" with "X" to "-" gives "a--b". Inserted text is not searched again, and an empty `from`
// leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(to, Split(text, from));
}

std::string TrimStart(std::string_view text) {
    while (true) {
        const auto space = std::ranges::find_if(kWhiteSpace, [text](auto s) { return text.starts_with(s); });
        if (space == kWhiteSpace.end()) return std::string(text);
        text.remove_prefix(space->size());
    }
}

std::string TrimEnd(std::string_view text) {
    while (true) {
        const auto space = std::ranges::find_if(kWhiteSpace, [text](auto s) { return text.ends_with(s); });
        if (space == kWhiteSpace.end()) return std::string(text);
        text.remove_suffix(space->size());
    }
}

std::string Trim(std::string_view text) {
    return TrimStart(TrimEnd(text));
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, UpperOf);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, LowerOf);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

int Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += UnitsOf(TakeCharacter(text));
    return units;
}

// Walks the whole text and keeps the characters that lie entirely between `start` and `end`; one
// that straddles either edge is dropped. With a two-unit character between "a" and "b", the range
// 0 to 2 gives just "a".
std::string Substring(std::string_view text, int start, int length) {
    // Computed in 64 bits because the default length is INT32_MAX, and adding any positive start
    // to it would overflow an int.
    const std::int64_t end = std::int64_t{start} + length;
    std::string result;
    for (int position = 0; !text.empty();) {
        const char32_t c = TakeCharacter(text);
        if (position >= start && position + UnitsOf(c) <= end) result += Encode(c);
        position += UnitsOf(c);
    }
    return result;
}

// `width` counts 16-bit units, as Length does. A text that is already as wide or wider is returned
// whole.
std::string PadLeft(std::string_view text, int width, char fill) {
    return std::string(std::max(0, width - Length(text)), fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text).append(std::max(0, width - Length(text)), fill);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(char32_t character) {
    if (character < 0x80) return std::string(1, static_cast<char>(character));
    const int size = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string bytes(size, '\0');
    // Fills the bytes from the last to the first, six bits each, which leaves in `character` just
    // the bits for the lead byte.
    for (int i = size - 1; i > 0; --i, character >>= 6) bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
    // The cast keeps the low byte of the shifted mask: 0xC0, 0xE0 or 0xF0 for sizes 2, 3 and 4.
    // For 0x20AC the rest is 2, so the lead byte is 0xE2.
    bytes[0] = static_cast<char>((0xFF00 >> size) | character);
    return bytes;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t c : characters) text += Encode(c);
    return text;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           Contains("-._~", std::string_view(&c, 1));
        // Works byte by byte, so a two-byte character becomes two escapes, C3 A9 giving "%C3%A9".
        // Without the unsigned cast a byte above 0x7F could be formatted as a negative number.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be present and valid, otherwise the "%" is copied as it stands: "%4" at
        // the end and "%4G" come out unchanged.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            // The loop's own increment skips the "%". The decoded byte is not looked at again, so
            // "%2B" gives "+" and not a space.
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace engine::text
