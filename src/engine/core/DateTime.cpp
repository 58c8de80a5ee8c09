/*
 * Converts between a tick count and calendar fields by way of the day count in std::chrono, and
 * between UTC and local time by the offsets of the installed Clock. Only the ticks and the kind
 * are stored, so each field is worked out again when asked for. The constructor and FromTicks
 * reject readings outside the calendar, and the arithmetic operators go through FromTicks too.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr int kLastCalendarYear = 9999;
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
// The last tick of 9999-12-31: the years 1 to 9999 hold 3,652,059 days, and tick 0 is the first.
constexpr std::int64_t kLastCalendarTick = 3'652'059 * TimeSpan::TicksPerDay - 1;

// std::chrono counts days from 1970, the ticks from year 1. Tick 0 becomes day -719162, which is
// 0001-01-01.
std::chrono::year_month_day CivilDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - kDaysBeforeUnixEpoch));
}

DateTime ShiftWithinCalendar(DateTime time, TimeSpan shift, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(time.Ticks() + shift.Ticks(), 0, kLastCalendarTick), kind);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // The month must be checked before the day, since DaysInMonth throws an error of its own for a
    // month outside 1 to 12.
    if (!within(year, 1, kLastCalendarYear) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59) || !within(millisecond, 0, 999)) {
        throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{}.{} is not a date and time", year, month, day, hour,
                                            minute, second, millisecond));
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    _ticks = (date.time_since_epoch().count() + kDaysBeforeUnixEpoch) * TimeSpan::TicksPerDay +
             TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > kLastCalendarTick) throw std::out_of_range("the date lies outside the years 1 to 9999");
    DateTime time;
    time._ticks = ticks;
    time._kind = kind;
    return time;
}

DateTime DateTime::MaxValue() {
    return FromTicks(kLastCalendarTick);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(kDaysBeforeUnixEpoch * TimeSpan::TicksPerDay, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() {
    return Clock::Get().UtcNow();
}

bool DateTime::IsLeapYear(int year) {
    return std::chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range(fmt::format("there is no month {}", month));
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

// Day 0 gives (0 + 1) % 7 = 1, Monday; 1970-01-01 gives 719163 % 7 = 4, Thursday.
DayOfWeek DateTime::GetDayOfWeek() const {
    // The calendar begins on a Monday.
    return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The offset depends on the instant being sought, so a first guess picks the right side of a summer-time switch.
    const Clock& clock = Clock::Get();
    const DateTime guess = ShiftWithinCalendar(*this, -clock.LocalOffset(*this), DateTimeKind::Utc);
    // Say the offset falls from +2 to +1 hours at 01:00 UTC. Local 01:30, looked up as if it were
    // UTC, gives +1 and the guess 00:30; the offset there is +2, so the result is 23:30 the day
    // before.
    return ShiftWithinCalendar(*this, -clock.LocalOffset(guess), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return ShiftWithinCalendar(*this, Clock::Get().LocalOffset(*this), DateTimeKind::Local);
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, with January as 0, so that a carry changes the year. 2027-01-31
    // plus one month is index 24325: year 2027, month 2, and the day drops from 31 to 28. The time
    // of day is added back last, and a result outside the calendar throws.
    const int monthIndex = Year() * 12 + Month() - 1 + months;
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

}  // namespace engine
