/*
 * Wraps one signed 64-bit tick count, from which the parts and totals are computed on demand.
 * Construction from parts or from floating-point units works in whole milliseconds, while
 * FromTicks and the arithmetic keep single ticks. The operators are built on the checked binary
 * plus and minus, so they throw std::out_of_range rather than wrap.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed duration counted in ticks of 100 ns. Its parts all carry its sign.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // Three arguments start with hours, four or five with days: (1, 2, 3) is 01:02:03, but (1, 2,
    // 3, 4) is 1.02:03:04.
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    /// The parts may exceed their usual ranges. Throws std::out_of_range when their sum does not fit.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return {}; }
    // Has no positive counterpart, so negating it or taking its Duration throws std::out_of_range.
    static constexpr TimeSpan MinValue() { return FromTicks(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return FromTicks(INT64_MAX); }
    // Takes the count as it is, with neither rounding nor a range check, since every 64-bit value
    // is a valid duration.
    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span._ticks = ticks;
        return span;
    }

    /// These round to whole milliseconds, and throw std::out_of_range for a value that does not fit.
    static TimeSpan FromMilliseconds(double milliseconds);
    // Scaled before rounding, so fractions count: 1.0006 seconds become 1000.6 and then 1001
    // milliseconds. Infinity and NaN throw.
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]" or a bare number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);
    /// Throws std::invalid_argument where TryParse gives nothing.
    static TimeSpan Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Integer division cuts toward zero, which gives all parts the same sign: minus 26 hours has
    // Days -1 and Hours -2. The largest count is about 10.7 million days, so the cast fits.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    // Drops whatever is finer than a millisecond; Ticks still has it.
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // The whole duration in one unit, unlike the parts above: for 90 minutes TotalHours is 1.5 and
    // Hours is 1. A double is exact up to 2^53 ticks and rounds beyond that.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// The absolute value.
    TimeSpan Duration() const { return _ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    // Compares the tick counts; defaulting it also supplies == and !=.
    constexpr auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Goes through the checked subtraction, so the one value that cannot be negated throws.
    TimeSpan operator-() const { return Zero() - *this; }
    // The sum is complete before the assignment, so a throw leaves this duration unchanged.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    std::int64_t _ticks = 0;
};

}  // namespace engine
