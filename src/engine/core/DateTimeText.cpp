/*
 * Writes a DateTime by a pattern and reads one back with a TextScanner that moves from left to
 * right. TryParse reads the date, then an optional time of day, then an optional zone, and accepts
 * the text only if nothing is left over. The scan helpers give an empty optional for a bad text
 * instead of throwing. The round-trip form checks the shape first and then uses the same parser,
 * and the Parse forms turn an empty result into an exception.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/core/TextScanner.h"

namespace engine {
namespace {

constexpr std::string_view kRoundTripPattern = "yyyy-MM-ddTHH:mm:ss.fffffff";

// The width is the length of the letter's run in the pattern. For 2027, "yy" gives 27 and "yyyy"
// gives 2027. A fraction is cut, not rounded: 1,239,999 ticks as "fff" give 123. Other characters
// are repeated as they stand.
std::string DateFieldText(const DateTime& time, char letter, std::size_t width) {
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
        case 'y': return padded(width <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, width);
        default: return std::string(width, letter);
    }
}

// Four digits at the start mean that the year comes first; otherwise the order is month, day,
// year, as in 03/25/2027. This relies on Digits not moving the scanner when it finds fewer than
// four.
std::optional<DateTime> ScanCalendarDate(TextScanner& scanner) {
    std::optional<int> year = scanner.Digits(4, 4);
    const bool yearFirst = year.has_value();
    const std::string_view separator = yearFirst && scanner.Take("-") ? "-" : "/";
    // A leading year may be followed by either separator, but the same one must then stand before
    // the day: 2027-03/25 is refused.
    if (yearFirst && separator == "/" && !scanner.Take("/")) return std::nullopt;

    const auto month = scanner.Digits(1, 2);
    const auto day = scanner.Take(separator) ? scanner.Digits(1, 2) : std::nullopt;
    if (!yearFirst && scanner.Take(separator)) year = scanner.Digits(4, 4);
    // The month has to be known good before DaysInMonth is called, which would throw where the
    // caller expects an empty result.
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > DateTime::DaysInMonth(*year, *month)) return std::nullopt;
    return DateTime(*year, *month, *day);
}

/// Reads "HH:mm[:ss[.fffffff]]".
std::optional<TimeSpan> ScanClockReading(TextScanner& scanner) {
    const auto hour = scanner.Digits(1, 2);
    const auto minute = scanner.Take(":") ? scanner.Digits(2, 2) : std::nullopt;
    // Seconds that are left out count as 0, while a colon without two digits after it leaves this
    // empty and fails the whole reading.
    const auto second = scanner.Take(":") ? scanner.Digits(2, 2) : 0;
    const auto fraction = scanner.Take(".") ? scanner.FractionTicks() : 0;
    if (!hour || !minute || !second || !fraction || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return TimeSpan(*hour, *minute, *second) + TimeSpan::FromTicks(*fraction);
}

std::optional<TimeSpan> ScanZoneOffset(TextScanner& scanner) {
    if (scanner.Take("Z")) return TimeSpan::Zero();
    const bool west = scanner.Take("-");
    if (!west && !scanner.Take("+")) return std::nullopt;
    const auto offset = ScanClockReading(scanner);
    return offset && west ? -*offset : offset;
}

// Compares only the length of the pattern, with a digit for each pattern letter and the other
// characters exact. A zone after that is left to TryParse.
bool HasRoundTripShape(std::string_view text) {
    if (text.size() < kRoundTripPattern.size()) return false;
    for (std::size_t i = 0; i < kRoundTripPattern.size(); ++i) {
        const bool wantsDigit = text::Contains("yMdHmsf", kRoundTripPattern.substr(i, 1));
        if (wantsDigit ? text[i] < '0' || text[i] > '9' : text[i] != kRoundTripPattern[i]) return false;
    }
    return true;
}

DateTime RequireDateTime(std::optional<DateTime> time, std::string_view text) {
    if (!time) throw std::invalid_argument(fmt::format("\"{}\" is not a date and time", text));
    return *time;
}

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // The search finds no end for the last run, so the length is capped at what remains.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += DateFieldText(*this, pattern.front(), run);
        pattern.remove_prefix(run);
    }
    return text;
}

std::string DateTime::ToRoundTripString() const {
    const std::string reading = ToString(kRoundTripPattern);
    if (_kind != DateTimeKind::Local) return _kind == DateTimeKind::Utc ? reading + "Z" : reading;
    // Subtracting ignores the kind, so local 13:20 less its UTC reading 11:20 leaves the offset,
    // +02:00.
    const TimeSpan offset = *this - ToUniversalTime();
    return fmt::format("{}{}{:02}:{:02}", reading, offset < TimeSpan::Zero() ? '-' : '+', offset.Duration().Hours(),
                       offset.Duration().Minutes());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = text::Trim(text);
    TextScanner scanner(trimmed);
    const auto date = ScanCalendarDate(scanner);
    // Returns an empty date on failure, or the bare date at midnight when the text ends here.
    if (!date || scanner.AtEnd()) return date;

    const auto timeOfDay = scanner.Take("T") || scanner.Take(" ") ? ScanClockReading(scanner) : std::nullopt;
    if (!timeOfDay) return std::nullopt;
    const DateTime reading = *date + *timeOfDay;
    if (scanner.AtEnd()) return reading;

    const auto offset = ScanZoneOffset(scanner);
    if (!offset || !scanner.AtEnd()) return std::nullopt;
    const std::int64_t utcTicks = reading.Ticks() - offset->Ticks();
    // An offset can push a valid reading off the calendar: 0001-01-01 00:00 at +01:00 lies an hour
    // before tick 0. FromTicks would throw for it.
    if (utcTicks < 0 || utcTicks > MaxValue().Ticks()) return std::nullopt;
    return FromTicks(utcTicks, DateTimeKind::Utc).ToLocalTime();
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) {
    return HasRoundTripShape(text) ? TryParse(text) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    return RequireDateTime(TryParse(text), text);
}

DateTime DateTime::ParseRoundTrip(std::string_view text) {
    return RequireDateTime(TryParseRoundTrip(text), text);
}

}  // namespace engine
