/*
 * Builds, parses, prints and adds durations, with each result checked against the 64-bit tick
 * count. Parsing trims the text, takes a sign and hands the rest to the scanning helpers, which
 * return nothing on bad input. Numeric overflow throws instead, through ThrowSpanOverflow.
 */
#include "engine/core/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/core/TextScanner.h"

namespace engine {
namespace {

// Rounded down, so any whole number of milliseconds up to this can be multiplied into ticks
// without overflow.
constexpr std::int64_t kLongestSpanMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
// One day less than fits, 10675198, which leaves room for the hours, minutes and fraction that may
// follow. Parsing therefore never reaches the overflow check in operator+.
constexpr int kLongestSpanDays = INT64_MAX / TimeSpan::TicksPerDay - 1;

[[noreturn]] void ThrowSpanOverflow() {
    throw std::out_of_range("the duration is too long");
}

/// Reads ":mm[:ss[.fffffff]]".
std::optional<TimeSpan> ScanMinutesAndSeconds(TextScanner& scanner) {
    if (!scanner.Take(":")) return std::nullopt;
    const auto minutes = scanner.Digits(1, 2);
    // A part that is left out counts as 0, but a colon or point with no digits after it makes the
    // text invalid.
    const auto seconds = scanner.Take(":") ? scanner.Digits(1, 2) : 0;
    const auto fraction = scanner.Take(".") ? scanner.FractionTicks() : 0;
    if (!minutes || !seconds || !fraction || *minutes > 59 || *seconds > 59) return std::nullopt;
    return TimeSpan(0, *minutes, *seconds) + TimeSpan::FromTicks(*fraction);
}

// The first number is read before its meaning is known: "5" is five days, "1.02:03" starts with
// days and "02:03" with hours. It is limited as days in all three cases.
std::optional<TimeSpan> ScanUnsignedSpan(TextScanner& scanner) {
    const auto first = scanner.Digits(1, 8);
    if (!first || *first > kLongestSpanDays) return std::nullopt;
    if (scanner.AtEnd()) return TimeSpan(*first, 0, 0, 0);

    const bool hasDays = scanner.Take(".");
    const auto hours = hasDays ? scanner.Digits(1, 2) : first;
    const auto rest = ScanMinutesAndSeconds(scanner);
    // The hours must stay below 24 even without days, so "24:00" is refused and has to be written
    // "1.00:00". Anything left unread also refuses the text.
    if (!hours || *hours > 23 || !rest || !scanner.AtEnd()) return std::nullopt;
    return TimeSpan(hasDays ? *first : 0, *hours, 0, 0) + *rest;
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // The first product is already 64 bits wide, and int parts cannot overflow the sum in
    // milliseconds. Just the later step to ticks can, so the check stands before it.
    const std::int64_t total =
        (((days * std::int64_t{24} + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    if (std::abs(total) > kLongestSpanMilliseconds) ThrowSpanOverflow();
    _ticks = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    const double whole = std::round(milliseconds);
    // Written as a negated comparison so that NaN, for which every comparison is false, throws as
    // well.
    if (!(std::abs(whole) <= static_cast<double>(kLongestSpanMilliseconds))) ThrowSpanOverflow();
    return FromTicks(static_cast<std::int64_t>(whole) * TicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    // The scanner only views the text, so the trimmed string needs a name that outlives it.
    const std::string trimmed = text::Trim(text);
    TextScanner scanner(trimmed);
    const bool negative = scanner.Take("-");
    const auto span = ScanUnsignedSpan(scanner);
    // The sign applies to the whole duration: "-1.02:00" is minus 26 hours.
    return span && negative ? -*span : span;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const auto span = TryParse(text)) return *span;
    throw std::invalid_argument(fmt::format("\"{}\" is not a duration", text));
}

// The sign comes from the ticks and is written once; the parts are then printed without theirs.
// Minus half a second has all parts zero and still gives "-00:00:00.5000000". Taking the absolute
// value part by part also lets MinValue print, as its ticks have no positive counterpart.
std::string TimeSpan::ToString() const {
    std::string text = _ticks < 0 ? "-" : "";
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t fraction = _ticks % TicksPerSecond) text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // Signed overflow is undefined in C++, so it has to be detected by the operation itself and
    // not from its result.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) ThrowSpanOverflow();
    return FromTicks(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) ThrowSpanOverflow();
    return FromTicks(difference);
}

}  // namespace engine
