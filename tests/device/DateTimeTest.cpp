/*
 * Checks date arithmetic over day, month and year ends, and that parsing yields nothing for
 * malformed or impossible dates.
 */
#include <gtest/gtest.h>

#include "engine/device/DateTime.h"

TEST(DateTimeTest, CountsAcrossDaysMonthsAndLeapYears) {
    const DateTime late = *DateTime::Parse("2028-02-28 23:59:30");
    // 30 + 29.9 seconds is 59.9; the fraction is cut off, not rounded into the next day.
    EXPECT_EQ(late.AddSeconds(29.9).ToString(), "2028-02-28 23:59:59");
    EXPECT_EQ(late.AddSeconds(30).ToString(), "2028-02-29 00:00:00");
    // February 28 is day 59 of its year.
    EXPECT_EQ(late.AddDays(-59).ToDateString(), "2027-12-31");
    EXPECT_EQ(late.Date(), DateTime::Parse("2028-02-28"));
    EXPECT_EQ(late.Hour(), 23);
    EXPECT_EQ((DateTime(2028, 3, 1) - late.Date()).TotalHours(), 48);
    EXPECT_EQ(DateTime(1969, 12, 31, 5).ToString(), "1969-12-31 05:00:00");
}

TEST(DateTimeTest, RefusesWhatIsNoMoment) {
    for (const char* text : {"", "yesterday", "2026-3-1", "2026-02-29", "2026-13-01", "2026-03-01 24:00:00",
                             "2026-03-01 09:00", "2026-03-01 09:00:00 ", "-026-03-01"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}
