/*
 * Turns durations into display text in two styles: localized units from the text table, and digits
 * parted by colons. The FormatTimeSpan and FormatTimeSpanShorter texts round up to the second,
 * while the others cut fractions off. The two wrappers hold a duration or a date as separate
 * reflected fields.
 */
#include "game/app/utils/TimeUtils.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"

namespace Utils {
namespace {

/// So that a running countdown shows the second it is in, not the one below.
engine::TimeSpan RoundedUp(engine::TimeSpan time) {
    // 4.2 seconds becomes 5.199 and shows as 5, while exactly 4 becomes 4.999 and still shows as
    // 4.
    return time + engine::TimeSpan::FromMilliseconds(999);
}

/// The units come from the text table, which writes them "1d 1h 1m 1s" in English and "1天1小时1分1秒" in Chinese.
enum class Unit { Days, Hours, Minutes, Seconds };
// Indexed by the value of Unit, so both must keep the same order.
constexpr std::array<std::string_view, 4> kUnitKeys{"TimeDays", "TimeHours", "TimeMinutes", "TimeSeconds"};

/// The amount with its unit, and with the gap that parts a unit from the next one unless `last`.
std::string Part(int amount, Unit unit, bool last = false) {
    const std::string text = engine::Localization::Format(kUnitKeys.at(static_cast<std::size_t>(unit)), amount);
    return last ? text : text + engine::Localization::Get("TimeGap");
}

std::string UnlessZero(int amount, Unit unit, bool last = false) {
    // A unit left out takes its gap with it.
    return amount == 0 ? std::string() : Part(amount, unit, last);
}

std::string TwoDigits(int number) {
    return engine::ToText(number, "D2");
}

}  // namespace

void TimeSpanWrapper::Reflect(engine::Type<TimeSpanWrapper>& type) {
    type.Field("_days", &TimeSpanWrapper::_days)
        .Field("_hours", &TimeSpanWrapper::_hours)
        .Field("_minutes", &TimeSpanWrapper::_minutes)
        .Field("_seconds", &TimeSpanWrapper::_seconds)
        .Field("_milliseconds", &TimeSpanWrapper::_milliseconds);
}

void TimeSpanWrapper::SetFromTimeSpan(engine::TimeSpan span) {
    // These are the parts of the span, not totals: 90 seconds is stored as 1 minute and 30
    // seconds. Anything finer than a millisecond is dropped.
    _days = span.Days();
    _hours = span.Hours();
    _minutes = span.Minutes();
    _seconds = span.Seconds();
    _milliseconds = span.Milliseconds();
}

void DateTimeWrapper::Reflect(engine::Type<DateTimeWrapper>& type) {
    type.Field("_year", &DateTimeWrapper::_year)
        .Field("_month", &DateTimeWrapper::_month)
        .Field("_day", &DateTimeWrapper::_day)
        .Field("_hour", &DateTimeWrapper::_hour)
        .Field("_minute", &DateTimeWrapper::_minute)
        .Field("_second", &DateTimeWrapper::_second)
        .Field("_millisecond", &DateTimeWrapper::_millisecond)
        .Field("_kind", &DateTimeWrapper::_kind);
}

std::string FormatTimeSpan(engine::TimeSpan time) {
    const engine::TimeSpan shown = RoundedUp(time);
    // Below a minute the seconds are written even when they are 0, so an empty span still gives a
    // text. The test uses the rounded time, so 59.5 seconds already counts as a minute.
    if (shown.TotalMinutes() < 1) return Part(shown.Seconds(), Unit::Seconds, true);
    return UnlessZero(shown.Days(), Unit::Days) + UnlessZero(shown.Hours(), Unit::Hours) +
           UnlessZero(shown.Minutes(), Unit::Minutes) + UnlessZero(shown.Seconds(), Unit::Seconds, true);
}

std::string FormatTimeSpanShorter(engine::TimeSpan time) {
    const engine::TimeSpan shown = RoundedUp(time);
    // Passes on the original time, because FormatTimeSpan rounds up itself. Rounding twice would
    // turn 4.5 seconds into 6 instead of 5.
    if (shown.TotalHours() < 1) return FormatTimeSpan(time);
    if (shown.TotalDays() < 1)
        return UnlessZero(shown.Hours(), Unit::Hours) + UnlessZero(shown.Minutes(), Unit::Minutes, true);
    // From a day upwards minutes and seconds are dropped: 1 day, 2 hours and 30 minutes shows only
    // the day and the hours.
    return UnlessZero(shown.Days(), Unit::Days) + UnlessZero(shown.Hours(), Unit::Hours, true);
}

// Takes the time as it is, without rounding up, and writes zero amounts too, so the text always
// has four parts.
std::string FormatTimeSpanEveryUnit(engine::TimeSpan time) {
    return Part(time.Days(), Unit::Days) + Part(time.Hours(), Unit::Hours) + Part(time.Minutes(), Unit::Minutes) +
           Part(time.Seconds(), Unit::Seconds, true);
}

std::string FormatTimeSecond(float allTime, bool beHour, bool beMinute) {
    // 3725.9 seconds gives 62 whole minutes, hence 1 hour and 2 minutes, with 5 seconds left:
    // "01:02:05".
    const int totalMinutes = engine::TruncateToInt(allTime / 60);
    const int hours = totalMinutes / 60;
    const int minutes = totalMinutes % 60;
    const std::string seconds = TwoDigits(engine::TruncateToInt(std::fmod(allTime, 60.0f)));
    if (hours != 0 || beHour) return fmt::format("{}:{}:{}", TwoDigits(hours), TwoDigits(minutes), seconds);
    // The flags force larger units that are 0. 5 seconds gives "05", with `beMinute` "00:05", and
    // with `beHour` "00:00:05" from the line above.
    return minutes == 0 && !beMinute ? seconds : fmt::format("{}:{}", TwoDigits(minutes), seconds);
}

std::string ConvertToTimer(float time) {
    const int minutes = engine::TruncateToInt(time / 60);
    const int seconds = engine::TruncateToInt(time) % 60;
    // Minutes are not carried into hours, and seconds are padded only after a minute figure: 5
    // gives "5", 65 gives "1:05" and 3725 gives "62:05".
    return minutes < 1 ? std::to_string(seconds) : fmt::format("{}:{}", minutes, TwoDigits(seconds));
}

std::string FormatClock(long long seconds) {
    const auto part = [](long long amount) { return engine::ToText(amount, "D2"); };
    // Hours do not wrap at a day: 93784 seconds gives "26:03:04".
    return fmt::format("{}:{}:{}", part(seconds / 3600), part(seconds / 60 % 60), part(seconds % 60));
}

}  // namespace Utils
