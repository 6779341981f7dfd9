/*
 * Converts between 100 ns tick counts, calendar fields and text. Calendar and TicksOf are the two
 * directions between ticks and fields; ToString and TryParseExact both walk a pattern run by run
 * over the same field array. Dates built from ticks or fields end in the tick constructor, which
 * enforces the range by throwing. The looser TryParse tries a list of exact patterns, and the
 * throwing parsers wrap the optional ones.
 */
#include "platform/base/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "platform/base/clock.h"
#include "platform/base/strings.h"

namespace doorstep {
namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01 to 1970-01-01, the shift between tick days and the day count of chrono.
constexpr int64_t kDaysBefore1970 = 719'162;
// The last tick of 9999-12-31. It is below 2 to the power of 62, which leaves the top two bits
// free for the kind.
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kKindShift = 62;

// The pattern letters, in the order of a Fields array.
constexpr std::string_view kFieldLetters = "yMdHmsf";
using Fields = std::array<int, kFieldLetters.size()>;

// Rounds to whole milliseconds, halves away from zero: 0.0015 seconds become 2 ms, or 20,000
// ticks.
TimeSpan SpanOf(double count, int64_t unit) {
  const double milliseconds = count * static_cast<double>(unit / TimeSpan::kTicksPerMillisecond);
  // Written as a negated "less than" so that NaN is refused too. The limit keeps the product below
  // at 4e18 ticks, within int64_t.
  if (!(std::abs(milliseconds) < 4e14)) throw std::out_of_range("time span too long");
  return TimeSpan(std::llround(milliseconds) * TimeSpan::kTicksPerMillisecond);
}

// Expects ticks that are not negative, because the division truncates toward zero.
chrono::year_month_day Calendar(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

std::optional<int64_t> TicksOf(const Fields& fields) {
  const auto [year, month, day, hour, minute, second, millisecond] = fields;
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The ranges are checked first because chrono's month and day hold just small unsigned values,
  // and a larger number might wrap into a valid one.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Catches days that pass the range check but are not in the month, such as April 31 or February
  // 29 in 2023.
  if (!date.ok()) return std::nullopt;
  const int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBefore1970;
  return days * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks() +
         millisecond * TimeSpan::kTicksPerMillisecond;
}

// How many times the pattern's first letter is repeated.
size_t RunLength(std::string_view pattern) {
  return std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
}

DateTime Required(std::optional<DateTime> date, std::string_view text) {
  if (!date) throw FormatError(Concat("\"", Truncate(text, 60), "\" is not a date"));
  return *date;
}

}  // namespace

// The double factors keep a large hour count from overflowing int.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(FromSeconds(hours * 3600.0 + minutes * 60.0 + seconds)) {}
TimeSpan TimeSpan::FromDays(double days) { return SpanOf(days, kTicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanOf(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanOf(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanOf(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return SpanOf(milliseconds, kTicksPerMillisecond);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("no such date");
}

// Fields that form no date become -1 ticks, which the delegated constructor rejects with its
// exception.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(TicksOf({year, month, day, hour, minute, second, 0}).value_or(-1)) {}

DateTime DateTime::UtcNow() { return DateTime(Clock::UtcTicks(), DateTimeKind::Utc); }

// The offset is added to the ticks themselves. Comparisons ignore the kind, so this value and
// UtcNow differ by that offset.
DateTime DateTime::Now() {
  return DateTime(Clock::UtcTicks() + Clock::LocalOffsetTicks(), DateTimeKind::Local);
}

DateTime DateTime::UnixEpoch() { return DateTime(kDaysBefore1970 * TimeSpan::kTicksPerDay); }
DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

int DateTime::DaysInMonth(int year, int month) {
  // Building the first of the month checks the arguments: month 13 throws here.
  const chrono::year_month_day first = Calendar(DateTime(year, month, 1).ticks_);
  return static_cast<int>(unsigned{(first.year() / first.month() / chrono::last).day()});
}

DateTime DateTime::FromBinary(int64_t binary) {
  // Two bits can hold 3, which has no enumerator, so it is read as Local. Ticks beyond the maximum
  // still throw in the constructor.
  const uint64_t kind = std::min<uint64_t>(static_cast<uint64_t>(binary) >> kKindShift, 2);
  return DateTime(binary & ((int64_t{1} << kKindShift) - 1), static_cast<DateTimeKind>(kind));
}

int64_t DateTime::ToBinary() const {
  // Shifted as unsigned because Local, 2, lands on the sign bit; saved local dates are therefore
  // negative numbers.
  return static_cast<int64_t>(static_cast<uint64_t>(kind_) << kKindShift) | ticks_;
}

int DateTime::Year() const { return int{Calendar(ticks_).year()}; }
int DateTime::Month() const { return static_cast<int>(unsigned{Calendar(ticks_).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{Calendar(ticks_).day()}); }
int DateTime::Millisecond() const {
  return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000);
}
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
// Day 0, 0001-01-01, was a Monday, hence the 1. For 1970-01-01, 719163 % 7 is 4, a Thursday.
int DateTime::DayOfWeek() const { return (TimeSpan(ticks_).Days() + 1) % 7; }

DateTime DateTime::AddMonths(int months) const {
  // Counts months from year 0 with January as 0, so years carry by themselves: one month before
  // January 2024 is 24287, which is year 2023, remainder 11, December. A result outside the years
  // 1 to 9999 throws below.
  const int total = Year() * 12 + Month() - 1 + months;
  const int year = total / 12;
  const int month = total % 12 + 1;
  const DateTime date(year, month, std::min(Day(), DaysInMonth(year, month)));
  return DateTime(date.ticks_ + TimeOfDay().Ticks(), kind_);
}

std::string DateTime::ToString(std::string_view pattern) const {
  const Fields fields = {Year(), Month(), Day(), Hour(), Minute(), Second(), Millisecond()};
  std::string text;
  while (!pattern.empty()) {
    const std::string_view run = pattern.substr(0, RunLength(pattern));
    const size_t field = kFieldLetters.find(run[0]);
    if (field == std::string_view::npos) {
      text += run;
    } else {
      // The run length is the minimum width: March 5, 2024 under "yy/M/dd" gives "24/3/05".
      const int value = run == "yy" ? fields[field] % 100 : fields[field];
      text += PadLeft(Concat(value), static_cast<int>(run.size()), '0');
    }
    pattern.remove_prefix(run.size());
  }
  return text;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
  // Fields that the pattern leaves out keep these values, so a date without a time is at midnight.
  Fields fields = {1, 1, 1, 0, 0, 0, 0};
  while (!pattern.empty()) {
    const std::string_view run = pattern.substr(0, RunLength(pattern));
    const size_t field = kFieldLetters.find(run[0]);
    size_t taken = run.size();
    if (field == std::string_view::npos) {
      if (!text.starts_with(run)) return std::nullopt;
    } else {
      // Counts all digits at the front, but a run takes just its own length, so "20240115" can be
      // read with "yyyyMMdd".
      const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
      if (digits < run.size()) return std::nullopt;
      // A single letter takes one or two digits: "M" reads both "3" and "12".
      if (run.size() == 1 && digits > 1) taken = 2;
      fields[field] = ParseInt(text.substr(0, taken)) + (run == "yy" ? 2000 : 0);
    }
    text.remove_prefix(taken);
    pattern.remove_prefix(run.size());
  }
  const std::optional<int64_t> ticks = TicksOf(fields);
  // Text left over after the pattern is a mismatch, which lets TryParse tell " H:m" from " H:m:s".
  if (!text.empty() || !ticks) return std::nullopt;
  return DateTime(*ticks);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  // Brings "2024-01-15T08:30:00Z" to "2024-01-15 08:30:00". The "Z" is dropped without a trace:
  // the result has the kind Unspecified.
  const std::string plain = Replace(TrimEnd(Trim(text), "Z"), "T", " ");
  for (const char* date : {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "M/d/yyyy"}) {
    for (const char* time : {"", " H:m:s", " H:m", " H:m:s.fff"}) {
      if (const auto parsed = TryParseExact(plain, Concat(date, time))) return parsed;
    }
  }
  return std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) { return Required(TryParse(text), text); }

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  return Required(TryParseExact(text, pattern), text);
}

// The days are returned in the order in which they are written.
std::optional<std::pair<DateTime, DateTime>> ParseDayRange(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ' ');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<DateTime> first = DateTime::TryParseExact(parts[0], "yyyy/MM/dd");
  const std::optional<DateTime> last = DateTime::TryParseExact(parts[1], "yyyy/MM/dd");
  if (!first || !last) return std::nullopt;
  return std::pair(first->Date(), last->Date());
}

}  // namespace doorstep
