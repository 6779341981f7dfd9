/*
 * Pins down calendar arithmetic, the 64-bit saved form and the text patterns by exact values.
 * Dates out of range throw std::out_of_range, and unreadable text throws FormatError.
 */
#include "platform/base/date_time.h"

#include <gtest/gtest.h>

#include "platform/base/format.h"

namespace doorstep {
namespace {

TEST(DateTime, KnowsTheCalendar) {
  // A tick is 100 ns counted from the start of year 1: 719,162 days of 864,000,000,000 ticks each.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::MaxValue().ToString(), "9999/12/31 23:59:59");
  // The stamp is year * 1000 + day of the year, and 2028 is a leap year.
  EXPECT_EQ(DateTime(2028, 12, 31).DayStamp(), 2028'366);
  EXPECT_EQ(DateTime(2027, 1, 3).DayOfWeek(), 0);
  EXPECT_EQ(DateTime(2028, 2, 29, 8).AddYears(1), DateTime(2029, 2, 28, 8));
  const TimeSpan span = DateTime(2027, 1, 2, 2, 5, 7) - DateTime(2027, 1, 1);
  EXPECT_EQ(Concat(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), "1257");
  EXPECT_THROW(DateTime(2027, 2, 29), std::out_of_range);
  // A default DateTime is the earliest one, so a single second less is already out of range.
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime().AddDays(1e300), std::out_of_range);
}

TEST(DateTime, SavedFormKeepsTheKindOnTop) {
  const DateTime local(DateTime(2027, 1, 4).Ticks(), DateTimeKind::Local);
  // The Local kind sits in the top bit, which turns the saved number negative.
  EXPECT_EQ(local.ToBinary(), INT64_MIN + local.Ticks());
  EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local);
  EXPECT_EQ(DateTime::FromBinary(local.ToBinary()).Kind(), DateTimeKind::Local);
}

TEST(DateTime, ReadsAndWritesPatterns) {
  const DateTime date(2027, 1, 4, 9, 5);
  EXPECT_EQ(date.ToString("yyyy-M-d-H|yy年MM月dd HH:mm:ss"), "2027-1-4-9|27年01月04 09:05:00");
  EXPECT_EQ(DateTime::ParseExact("20270104090500", "yyyyMMddHHmmss"), date);
  for (const char* text : {"2027-01-04 09:05:00", "2027/1/4 9:05", "2027-01-04T09:05:00Z"}) {
    EXPECT_EQ(DateTime::TryParse(text), date) << text;
  }
  for (const char* bad : {"", "2027-13-01", "2027-01-04 24:00", "2027-01-04x", "0000-01-01"}) {
    EXPECT_THROW(DateTime::Parse(bad), FormatError) << bad;
  }
}

}  // namespace
}  // namespace doorstep
