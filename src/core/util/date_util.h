// Clock-face texts, time stamps and forgiving date parsers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"

namespace doorstep::DateUtil {

// 5 gives "05".
std::string ChangeTimeShowStr(int value);
// "01:30" and "00:01:30". The first number is not capped.
std::string ToMSShowStr(float seconds);
std::string ToHMSShowStr(float seconds);

// Seconds since 1970. Dates before that are counted from 543 years earlier, which is where a device
// on the Buddhist calendar puts them.
int GetTimeStamp_Second(DateTime date);
DateTime ParseTimeStamp_Second(int time_stamp);
// Milliseconds since 1970.
int64_t GetTimeStamp(DateTime date);
DateTime ParseTimeStamp(int64_t time_stamp);

inline std::string FormateDateTime(DateTime date) { return date.ToString("yyyy-MM-dd HH:mm:ss"); }
inline std::string FormateDate(DateTime date) { return date.ToString("yyyy-MM-dd"); }

// For a text that is no date, these give the device's local time.
bool TryParseDateTime(std::string_view text, DateTime& date);
DateTime ParseDateTimeOrNow(std::string_view text, bool* parsed = nullptr);
// This one gives the start of 1970.
DateTime ParseDateTimeOrZero(std::string_view text);

inline bool IsSameDay(DateTime a, DateTime b) { return a.Date() == b.Date(); }

}  // namespace doorstep::DateUtil
