#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace doorstep {

// A length of time, possibly negative, in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr int64_t Ticks() const { return ticks_; }

  // The parts of a clock face: 26 hours are 1 day and 2 hours.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  double TotalDays() const { return In(kTicksPerDay); }
  double TotalHours() const { return In(kTicksPerHour); }
  double TotalMinutes() const { return In(kTicksPerMinute); }
  double TotalSeconds() const { return In(kTicksPerSecond); }
  double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  TimeSpan operator-() const { return TimeSpan(-ticks_); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  double In(int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

  int64_t ticks_ = 0;
};

// Where a date-time came from. It is carried into the saved form and never changes the ticks.
enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

// A date and a time of day in the years 1 to 9999, as ticks of 100 ns from 0001-01-01 00:00. Making
// one outside that range, or on a day that does not exist, throws std::out_of_range.
//
// Patterns are built from yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s and fff; anything else
// stands for itself.
class DateTime {
 public:
  static constexpr std::string_view kDefaultPattern = "yyyy/MM/dd HH:mm:ss";

  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime UtcNow();
  static DateTime Now();  // the device's local time
  static DateTime UnixEpoch();
  static DateTime MaxValue();
  static int DaysInMonth(int year, int month);

  // The saved form: the ticks, with the kind in the top two bits.
  static DateTime FromBinary(int64_t binary);
  int64_t ToBinary() const;

  // Reads year-month-day or month/day/year, with "-", "/" or "." between the numbers, and then
  // perhaps a time of day after a blank or a "T".
  static std::optional<DateTime> TryParse(std::string_view text);
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
  static DateTime Parse(std::string_view text);  // these two throw FormatError
  static DateTime ParseExact(std::string_view text, std::string_view pattern);
  std::string ToString(std::string_view pattern = kDefaultPattern) const;

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const;
  int DayOfYear() const;  // from 1
  int DayOfWeek() const;  // Sunday is 0
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  // Year * 1000 + day of the year: what daily counters store to notice a new day.
  int DayStamp() const { return Year() * 1000 + DayOfYear(); }
  // Whole seconds from the year 1: what build timers store.
  int64_t WholeSeconds() const { return ticks_ / TimeSpan::kTicksPerSecond; }

  DateTime AddYears(int years) const { return AddMonths(years * 12); }
  DateTime AddMonths(int months) const;  // the 31st becomes a shorter month's last day
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The first and the last day of "yyyy/MM/dd yyyy/MM/dd", each at 00:00, or none.
std::optional<std::pair<DateTime, DateTime>> ParseDayRange(std::string_view text);

}  // namespace doorstep
