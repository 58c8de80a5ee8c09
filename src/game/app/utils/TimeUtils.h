#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

namespace engine {
template <class T>
class Type;
}

namespace Utils {

/// An authored duration. Its parts may exceed their usual ranges.
class TimeSpanWrapper {
public:
    static void Reflect(engine::Type<TimeSpanWrapper>& type);

    engine::TimeSpan ToTimeSpan() const { return {_days, _hours, _minutes, _seconds, _milliseconds}; }
    operator engine::TimeSpan() const { return ToTimeSpan(); }
    void SetFromTimeSpan(engine::TimeSpan span);

private:
    int _days = 0;
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
    int _milliseconds = 0;
};

/// The kind that an authored date names.
NAMED_ENUM(DateTimeWrapperKind, Unspecified, Utc, Local);

/// An authored date. Its kind is kept but not applied: the date is always of unspecified kind.
class DateTimeWrapper {
public:
    static void Reflect(engine::Type<DateTimeWrapper>& type);

    /// Throws std::out_of_range for a day that does not exist.
    engine::DateTime ToDateTime() const { return {_year, _month, _day, _hour, _minute, _second, _millisecond}; }
    operator engine::DateTime() const { return ToDateTime(); }

private:
    int _year = 1;
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;
    int _second = 0;
    int _millisecond = 0;
    DateTimeWrapperKind _kind = DateTimeWrapperKind::Unspecified;
};

/// "1d 1h 1m 1s" (in Chinese "1天1小时1分1秒"), rounded up to the second. Parts that are 0 are left out, so the text
/// may end in a space.
std::string FormatTimeSpan(engine::TimeSpan time);
/// The same with only the two largest units.
std::string FormatTimeSpanShorter(engine::TimeSpan time);
/// "0d 1h 0m 0s" (in Chinese "0天1小时0分0秒"): every unit, zeros too, and the seconds as they stand, not rounded up.
std::string FormatTimeSpanEveryUnit(engine::TimeSpan time);
/// "01:02:05", "02:05" or "05": hours and minutes show when they are needed or asked for.
std::string FormatTimeSecond(float allTime, bool beHour = false, bool beMinute = false);
/// "59", "1:01".
std::string ConvertToTimer(float time);
/// "01:02:05", with as many digits as the hours need.
std::string FormatClock(long long seconds);

/// The round-trip text, exact to the tick.
inline std::string Serialize(engine::DateTime dateTime) {
    return dateTime.ToRoundTripString();
}

/// Gives a local time for a text with "Z" or an offset. Throws for any text that Serialize would not write.
inline engine::DateTime ToDateTime(std::string_view dateString) {
    return engine::DateTime::ParseRoundTrip(dateString);
}

}  // namespace Utils
