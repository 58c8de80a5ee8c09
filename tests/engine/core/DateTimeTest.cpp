/*
 * Checks dates and time spans at their limits: calendar arithmetic, the texts they print and the
 * texts they accept. The time zone test installs a manual clock first, since the current time and
 * the local offset both come from it. Parsing is tested both ways, by reading back what was
 * printed and by refusing near misses.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace engine {

TEST(DateTime, KnowsTheCalendar) {
    // A tick is 100 ns, counted from the start of year 1: 719162 days of 864000000000 ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(2027, 3, 3).GetDayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(DateTime(2028, 12, 31).DayOfYear(), 366);
    // February 2028 has no 31st, so the day is cut to the 29th while the hour stays.
    EXPECT_EQ(DateTime(2028, 1, 31, 5).AddMonths(1), DateTime(2028, 2, 29, 5));
    EXPECT_EQ(DateTime(2028, 1, 15).AddMonths(-2), DateTime(2027, 11, 15));
    EXPECT_EQ(DateTime::MaxValue().ToRoundTripString(), "9999-12-31T23:59:59.9999999");
    // 1900 divides by 100 but not by 400, so it is no leap year.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), std::out_of_range);
}

TEST(DateTime, TextsCarryTheInstantAcrossTimeZones) {
    // Seven ticks fill the last printed digit, and the offset of -3:30 moves 01:00 back to 21:30
    // on the day before.
    Clock::Install<ManualClock>(DateTime(2027, 3, 3, 1).AddTicks(7), TimeSpan(-3, -30, 0));
    EXPECT_EQ(DateTime::UtcNow().ToRoundTripString(), "2027-03-03T01:00:00.0000007Z");
    EXPECT_EQ(DateTime::Now().ToRoundTripString(), "2027-03-02T21:30:00.0000007-03:30");
    for (const DateTime time : {DateTime::UtcNow(), DateTime::Now()}) {
        const DateTime read = DateTime::ParseRoundTrip(time.ToRoundTripString());
        // Both the "Z" text and the offset text come back as local time, so instants are compared
        // in universal time.
        EXPECT_EQ(read.Kind(), DateTimeKind::Local);
        EXPECT_EQ(read.ToUniversalTime(), DateTime::UtcNow());
    }
    // Going 3:30 back from the least value would leave the range, so the conversion stops there.
    EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
}

TEST(DateTime, ParsesGeneralAndServerTextsAndNothingElse) {
    const DateTime time(2027, 3, 4, 13, 20, 15);
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_EQ(DateTime::Parse("2027-03-04 13:20:15"), time);
    EXPECT_EQ(DateTime::Parse(time.ToShortDateString()), time.Date());
    EXPECT_FALSE(DateTime::TryParseRoundTrip("2027-03-04T13:20:15"));
    // The last text names a valid local time, but five hours earlier in universal time lies before
    // year 1.
    for (const char* bad : {"", "NOTIME", "2027-02-30", "13/01/2027", "2027-03-04 24:00", "2027-03-04 13:20x",
                            "0000-01-01", "0001-01-01T00:00+05:00"}) {
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    }
}

TEST(TimeSpan, TextParsesBack) {
    for (const char* text : {"00:00:00", "-00:00:00.0000001", "3.04:05:06.5000000", "-12.00:00:01"}) {
        EXPECT_EQ(TimeSpan::Parse(text).ToString(), text);
    }
    // A bare number counts days, not hours or seconds.
    EXPECT_EQ(TimeSpan::Parse("2"), TimeSpan::FromDays(2));
    for (const char* bad : {"", "1:60", "24:00:00", "1.2", "99999999.00:00"})
        EXPECT_FALSE(TimeSpan::TryParse(bad)) << bad;
    EXPECT_THROW(TimeSpan::FromDays(1e12), std::out_of_range);
}

}  // namespace engine
