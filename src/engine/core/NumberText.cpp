/*
 * Turns numbers into text and text back into numbers. An integer gives its decimal digits
 * directly, while a real goes through its shortest round-trip form; both become one decimal value,
 * and rounding and layout then work on its digits. A format is first read as a letter with an
 * optional precision, and whatever does not fit that is taken as a picture. Padded and hexadecimal
 * integers, NaN and the infinities leave before that path. The numeric parsers share one strict
 * routine, and the throwing forms wrap the optional ones.
 */
#include "engine/core/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
// Two digits short of what a double may need to read back, which hides binary noise: 0.1 + 0.2 is
// 0.30000000000000004 and shows as 0.3.
constexpr int kDoubleDigits = 15;
// The longest 64-bit magnitude has 19 digits, so an integer in plain "G" does not turn scientific.
constexpr int kIntegerDigits = 19;

/// A number as decimal digits, so that rounding works on what a reader sees: 0.`digits` times ten to the `point`.
struct DecimalNumber {
    bool negative = false;
    // Holds no trailing zeros once normalized; empty means zero.
    std::string digits;
    int point = 0;

    /// Reads "d.ddde+xx".
    static DecimalNumber FromScientific(bool negative, std::string_view text) {
        const std::size_t e = text.find('e');
        // The + 1 moves the point in front of the first digit: "1.2345e+03" gives digits 12345 and
        // point 4, that is 0.12345 times 10^4.
        DecimalNumber number{negative, text::Replace(text.substr(0, e), ".", ""), ParseInt(text.substr(e + 1)) + 1};
        number.Normalize();
        return number;
    }

    bool IsZero() const { return digits.empty(); }
    int Size() const { return static_cast<int>(digits.size()); }
    // Places outside the stored digits read as '0', which supplies both leading and trailing zeros
    // to the callers.
    char DigitAt(int index) const { return index >= 0 && index < Size() ? digits[index] : '0'; }

    void Normalize() {
        // When there are only zeros the search gives npos, and npos + 1 wraps to 0, so the whole
        // string goes.
        digits.erase(digits.find_last_not_of('0') + 1);
        // Zero also loses its sign and point, so a negative number that rounds away is not shown
        // as "-0".
        if (IsZero()) *this = {};
    }

    // Rounds half away from zero to the first `count` digits. A negative `count` lies left of even
    // the first digit and leaves zero; a count of 0 can still round up, as 0.6 does to 1.
    void KeepDigits(int count) {
        if (count >= Size()) return;
        const bool roundUp = DigitAt(count) >= '5';
        digits.resize(std::max(count, 0));
        if (roundUp) {
            // Nines that carry over become trailing zeros, so they are dropped and the digit
            // before them goes up. If all were nines, the number gains a place: 9.96 kept to two
            // digits becomes digits 1 with point 2, which is 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        Normalize();
    }

    std::string Whole(int leastDigits, bool grouped) const {
        std::string text;
        // `left` is the number of whole places still to write, this one included, so a comma
        // follows the digit at 4, 7 and so on: 1234567 gives 1,234,567.
        for (int left = std::max(point, leastDigits); left > 0; --left) {
            text += DigitAt(point - left);
            if (grouped && left > 1 && left % 3 == 1) text += ',';
        }
        return text;
    }

    /// With its point, or empty.
    std::string Fraction(int leastDigits) const {
        std::string text;
        // With a negative point the first indices are negative and read as zeros: 0.05 has digits
        // 5 and point -1, which gives ".05".
        for (int i = 0; i < std::max(Size() - point, leastDigits); ++i) text += DigitAt(point + i);
        return text.empty() ? text : "." + text;
    }

    std::string Sign() const { return negative ? "-" : ""; }
};

/// How a number is laid out: what a standard format stands for, or one section of a picture.
struct NumberLayout {
    std::string prefix;
    std::string suffix;
    int leastWhole = 0;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
    bool showsDigits = true;

    DecimalNumber Round(DecimalNumber number) const {
        // Per cent multiplies by 100 by moving the point. Zero must keep point 0, or it would be
        // written with two whole digits, "00".
        if (percent && !number.IsZero()) number.point += 2;
        number.KeepDigits(number.point + mostDecimals);
        return number;
    }

    std::string Unsigned(const DecimalNumber& rounded) const {
        // A picture without placeholders is all prefix, so it replaces the number.
        if (!showsDigits) return prefix;
        return prefix + rounded.Whole(leastWhole, grouped) + rounded.Fraction(leastDecimals) + suffix;
    }

    std::string Signed(const DecimalNumber& number) const {
        // The sign is taken after rounding: -0.001 with two decimals is "0.00", not "-0.00".
        const DecimalNumber rounded = Round(number);
        return rounded.Sign() + Unsigned(rounded);
    }
};

NumberLayout LayoutOfPicture(std::string_view picture) {
    NumberLayout layout;
    layout.percent = text::Contains(picture, "%");
    const std::size_t first = picture.find_first_of("0#.");
    layout.prefix = picture.substr(0, first);
    layout.showsDigits = first != std::string_view::npos;
    if (!layout.showsDigits) return layout;

    const std::size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    layout.suffix = picture.substr(end);
    const std::vector<std::string> halves = text::Split(picture.substr(first, end - first), '.');
    layout.grouped = text::Contains(halves[0], ",");
    const std::string whole = text::Replace(halves[0], ",", "");
    // Counts places from the first '0' to the point: "#,##0" needs one whole digit, and "#" needs
    // none, so 0.5 in "#.0" is ".5".
    layout.leastWhole = static_cast<int>(whole.size() - std::min(whole.find('0'), whole.size()));
    if (halves.size() > 1) {
        // Decimals up to the last '0' are required and any '#' after it is optional: "0.0#" shows
        // one or two. Without a '0', npos + 1 wraps to 0.
        layout.leastDecimals = static_cast<int>(halves[1].rfind('0') + 1);
        layout.mostDecimals = static_cast<int>(halves[1].size());
    }
    return layout;
}

std::string PictureText(const DecimalNumber& number, std::string_view picture) {
    const std::vector<std::string> sections = text::Split(picture, ';');
    const auto has = [&](std::size_t index) { return index < sections.size() && !sections[index].empty(); };
    // A section for negative numbers writes its own sign, so none is added for it below. An empty
    // one counts as absent.
    const bool ownNegative = number.negative && has(1);
    const NumberLayout layout = LayoutOfPicture(sections[ownNegative ? 1 : 0]);
    const DecimalNumber rounded = layout.Round(number);
    // Zero is judged after rounding: 0.2 in "+#;-#;0" rounds to nothing and takes the third
    // section, giving "0".
    if (rounded.IsZero()) return LayoutOfPicture(sections[has(2) ? 2 : 0]).Unsigned(rounded);
    return (ownNegative ? "" : rounded.Sign()) + layout.Unsigned(rounded);
}

std::string GeneralText(DecimalNumber number, int precision) {
    // Rounding comes before the exponent is read because it can add a place: 999.9 at precision 3
    // becomes 1 with point 4, so its exponent is 3 and the text is "1E+03".
    number.KeepDigits(precision);
    const int exponent = number.point - 1;
    const bool scientific = exponent >= precision || exponent < -4;
    if (scientific) number.point = 1;
    const std::string text = number.Sign() + number.Whole(1, false) + number.Fraction(0);
    return scientific ? fmt::format("{}E{:+03}", text, exponent) : text;
}

/// A letter with an optional number after it, such as "N0".
struct StandardFormat {
    char letter = 'G';
    std::optional<int> precision;

    static std::optional<StandardFormat> Read(std::string_view format) {
        if (format.empty()) return StandardFormat{};
        const auto letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format.front())));
        // Three characters at most leave room for a two-digit precision; anything longer is a
        // picture.
        if (!text::Contains("DFGNPRX", {&letter, 1}) || format.size() > 3) return std::nullopt;
        const auto precision = TryParseInt(format.substr(1));
        if (format.size() > 1 && !precision) return std::nullopt;
        return StandardFormat{letter, precision};
    }
};

std::string DecimalText(const DecimalNumber& number, std::string_view format, int generalDigits) {
    const auto standard = StandardFormat::Read(format);
    if (!standard) return PictureText(number, format);
    if (standard->letter == 'G') return GeneralText(number, standard->precision.value_or(generalDigits));
    // Asks for at least as many digits as there are, so nothing is rounded off.
    if (standard->letter == 'R') return GeneralText(number, std::max(generalDigits, number.Size()));
    // Integers handle these two letters before they get here, so only reals reach the throw.
    if (standard->letter == 'D' || standard->letter == 'X') {
        throw std::invalid_argument(fmt::format("the format \"{}\" needs a whole number", format));
    }
    NumberLayout layout;
    layout.leastWhole = 1;
    // Equal bounds fix the number of decimals. With "P1", 0.1234 moves to 12.34 and shows as
    // "12.3%".
    layout.leastDecimals = layout.mostDecimals = standard->precision.value_or(2);
    layout.grouped = standard->letter != 'F';
    layout.percent = standard->letter == 'P';
    layout.suffix = layout.percent ? "%" : "";
    return layout.Signed(number);
}

template <class Real>
std::string RealText(Real value, std::string_view format, int generalDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same value.
    // Rounding then starts from those: 2.675 in "F2" gives 2.68, although the stored double lies
    // just below 2.675.
    const char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
    return DecimalText(DecimalNumber::FromScientific(value < 0, {buffer, end}), format, generalDigits);
}

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    const std::string trimmed = text::Trim(text);
    const char* end = trimmed.data() + trimmed.size();
    // from_chars accepts no leading '+', so it is skipped here. "+-5" keeps its plus and therefore
    // fails instead of reading as -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    Number value{};
    const auto result = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, value);
    // Rejects overflow, leftover characters, and the words for infinity and NaN that from_chars
    // accepts for reals.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Value>
Value RequireParsed(std::optional<Value> value, std::string_view text, std::string_view expected) {
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
    return *value;
}

}  // namespace

std::string ToText(std::int64_t value, std::string_view format) {
    if (format.empty()) return std::to_string(value);
    // Negating as unsigned keeps the lowest 64-bit value exact, whose magnitude does not fit the
    // signed type.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
    if (const auto standard = StandardFormat::Read(format)) {
        const int width = standard->precision.value_or(1);
        if (standard->letter == 'D')
            return (value < 0 ? "-" : "") + text::PadLeft(std::to_string(magnitude), width, '0');
        if (standard->letter == 'X') {
            // Negative values show their 64-bit two's complement, so -1 gives sixteen f's, also
            // when it came from a narrower type.
            const std::string hex = text::PadLeft(fmt::format("{:x}", static_cast<std::uint64_t>(value)), width, '0');
            return format.front() == 'X' ? text::ToUpper(hex) : hex;
        }
    }
    DecimalNumber number{value < 0, std::to_string(magnitude)};
    // The point must be set before normalizing strips zeros: 1200 becomes digits 12 with point 4.
    number.point = number.Size();
    number.Normalize();
    return DecimalText(number, format, kIntegerDigits);
}

std::string ToText(float value, std::string_view format) {
    return RealText(value, format, kFloatDigits);
}

std::string ToText(double value, std::string_view format) {
    return RealText(value, format, kDoubleDigits);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParseNumber<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = text::ToLower(text::Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

int ParseInt(std::string_view text) {
    return RequireParsed(TryParseInt(text), text, "a whole number");
}

std::int64_t ParseLong(std::string_view text) {
    return RequireParsed(TryParseLong(text), text, "a whole number");
}

float ParseFloat(std::string_view text) {
    return RequireParsed(TryParseFloat(text), text, "a number");
}

double ParseDouble(std::string_view text) {
    return RequireParsed(TryParseDouble(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return RequireParsed(TryParseBool(text), text, "true or false");
}

}  // namespace engine
