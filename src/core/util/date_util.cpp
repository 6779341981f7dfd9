/*
 * Converts between dates, time stamps and display texts. The second-based stamps choose their
 * epoch through EpochFor, while the millisecond ones always count from 1970.
 */
#include "core/util/date_util.h"

#include "core/session/time_manager.h"
#include "platform/base/format.h"

namespace doorstep::DateUtil {
namespace {

constexpr int kBuddhistEraYears = 543;

// A date in 1482 is counted from 1427, which gives about the same stamp as 2025 counted from 1970.
DateTime EpochFor(DateTime date) {
  const DateTime epoch = DateTime::UnixEpoch();
  return date < epoch ? epoch.AddYears(-kBuddhistEraYears) : epoch;
}

}  // namespace

std::string ChangeTimeShowStr(int value) { return Concat(value <= 9 ? "0" : "", value); }

// Fractions are dropped: 90.7 gives "01:30". Minutes run past 59, so 3725 gives "62:05".
std::string ToMSShowStr(float seconds) {
  const int whole = TruncateToInt(seconds);
  return ChangeTimeShowStr(whole / 60) + ":" + ChangeTimeShowStr(whole % 60);
}

std::string ToHMSShowStr(float seconds) {
  const int whole = TruncateToInt(seconds);
  // The remainder is below 3600, so the minutes stay under 60: 3725 gives "01:02:05".
  return ChangeTimeShowStr(whole / 3600) + ":" + ToMSShowStr(whole % 3600);
}

int GetTimeStamp_Second(DateTime date) {
  return TruncateToInt((date - EpochFor(date)).TotalSeconds());
}

DateTime ParseTimeStamp_Second(int time_stamp) {
  // A stamp doesn't tell which epoch it was counted from, so the server's present date decides.
  return EpochFor(TimeManager::Instance().GetServerDateTime()).AddSeconds(time_stamp);
}

int64_t GetTimeStamp(DateTime date) {
  return (date - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

DateTime ParseTimeStamp(int64_t time_stamp) {
  return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(time_stamp));
}

// On failure `date` is still overwritten, so test the result before using it.
bool TryParseDateTime(std::string_view text, DateTime& date) {
  bool parsed = false;
  date = ParseDateTimeOrNow(text, &parsed);
  return parsed;
}

DateTime ParseDateTimeOrNow(std::string_view text, bool* parsed) {
  const std::optional<DateTime> date = DateTime::TryParse(text);
  if (parsed) *parsed = date.has_value();
  return date.value_or(DateTime::Now());
}

DateTime ParseDateTimeOrZero(std::string_view text) {
  return DateTime::TryParse(text).value_or(DateTime::UnixEpoch());
}

}  // namespace doorstep::DateUtil
