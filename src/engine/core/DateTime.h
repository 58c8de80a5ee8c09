#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A clock reading in ticks of 100 ns from 0001-01-01, with the kind of clock it was read from.
///
/// Comparing and subtracting ignore the kind. Whatever would leave the years 1 to 9999, or name a day that does not
/// exist, throws std::out_of_range. The current time and the time zone come from the installed Clock.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
        : DateTime(year, month, day, hour, minute, second, 0, kind) {}

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    /// 1970-01-01, UTC.
    static DateTime UnixEpoch();
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    /// Reads the general text, the round-trip text, and "yyyy-MM-dd" or "yyyy/MM/dd" with an optional time of day.
    /// A text with "Z" or an offset gives that instant as a local time; any other has no kind.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Like TryParse, but takes nothing except the round-trip text.
    static std::optional<DateTime> TryParseRoundTrip(std::string_view text);
    /// These throw std::invalid_argument where the Try forms give nothing.
    static DateTime Parse(std::string_view text);
    static DateTime ParseRoundTrip(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// 1 to 366.
    int DayOfYear() const;
    DayOfWeek GetDayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// The same reading, relabelled.
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
    /// A time without a kind counts as local here...
    DateTime ToUniversalTime() const;
    /// ...and as UTC here. Both stop at the ends of the calendar instead of throwing.
    DateTime ToLocalTime() const;

    DateTime AddTicks(std::int64_t ticks) const { return *this + TimeSpan::FromTicks(ticks); }
    DateTime AddMilliseconds(double amount) const { return *this + TimeSpan::FromMilliseconds(amount); }
    DateTime AddSeconds(double amount) const { return *this + TimeSpan::FromSeconds(amount); }
    DateTime AddMinutes(double amount) const { return *this + TimeSpan::FromMinutes(amount); }
    DateTime AddHours(double amount) const { return *this + TimeSpan::FromHours(amount); }
    DateTime AddDays(double amount) const { return *this + TimeSpan::FromDays(amount); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// The general text, in whole seconds: "03/25/2027 13:20:15".
    std::string ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }
    /// Fills in runs of y, M, d, H, m, s and f, and copies everything else.
    std::string ToString(std::string_view pattern) const;
    std::string ToShortDateString() const { return ToString("MM/dd/yyyy"); }
    /// "2027-03-25T13:20:15.0000000", then "Z" for UTC or the offset for a local time.
    std::string ToRoundTripString() const;

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine
