/*
 * Turns the server's schedule into activity records and answers questions about their windows.
 * ReadActivitySchedule hands each row to ReadActivityRow, which returns either a finished record
 * or the reason it was refused, so one bad row costs only itself. A row's fields are checked for
 * presence and kind first, then for meaning, and the record is built only when nothing can fail
 * any more. The same name table serves reading and writing types.
 */
#include "events/activities/cloud_activity_info.h"

#include <algorithm>
#include <array>
#include <utility>

#include "city/prosperity/prosperity_level_manager.h"
#include "core/session/time_manager.h"
#include "core/util/engine_helper.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace doorstep {
namespace {

// The schedule's "type" must match a name here exactly, case included. A type without an entry is
// refused when read and comes out as "None" when written.
constexpr std::array<std::pair<CloudActivityType, std::string_view>, 7> kTypeNames{{
    {CloudActivityType::None, "None"},
    {CloudActivityType::Up, "Up"},
    {CloudActivityType::Chess, "Chess"},
    {CloudActivityType::SevenSign, "SevenSign"},
    {CloudActivityType::FacePuzzle, "FacePuzzle"},
    {CloudActivityType::BuildingMission, "BuildingMission"},
    {CloudActivityType::MusicDay, "MusicDay"},
}};

// The calendar is the game's; anything outside these is a typing slip on the server.
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2100;
constexpr int kMostComingDays = 366;

// The form of the moments inside a key: fixed, never the locale's.
constexpr std::string_view kKeyPattern = "yyyy-MM-dd HH:mm:ss";

std::optional<int> ReadDigits(std::string_view text) {
  // Nine digits stay below the largest 32-bit int, so the number can't overflow. The empty text
  // needs its own test, because all_of holds for an empty range.
  if (text.empty() || text.size() > 9) return std::nullopt;
  // Digits only: a sign or a space makes the whole text invalid.
  if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return TryParseInt(text);
}

// year-month-day, each a decimal number; the day must exist.
std::optional<DateTime> ReadDay(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '-');
  if (parts.size() != 3) return std::nullopt;
  const std::optional<int> year = ReadDigits(parts[0]);
  const std::optional<int> month = ReadDigits(parts[1]);
  const std::optional<int> day = ReadDigits(parts[2]);
  if (!year || !month || !day || *year < kFirstYear || *year > kLastYear) return std::nullopt;
  // The month is tested before DaysInMonth is called, so that call gets only 1 to 12. The 30th of
  // February is refused here.
  if (*month < 1 || *month > 12 || *day < 1 || *day > DateTime::DaysInMonth(*year, *month)) {
    return std::nullopt;
  }
  return DateTime(*year, *month, *day);
}

// A field of the wrong kind comes back as null, just like a missing one, which is why the messages
// name both cases.
const Json* FieldOf(const Json& row, std::string_view name, bool (Json::*is)() const) {
  const Json* field = row.Find(name);
  return field && (field->*is)() ? field : nullptr;
}

}  // namespace

std::optional<CloudActivityType> CloudActivityTypeNamed(std::string_view name) {
  for (const auto& [type, type_name] : kTypeNames) {
    if (type_name == name) return type;
  }
  return std::nullopt;
}

std::string_view CloudActivityTypeName(CloudActivityType type) {
  for (const auto& [known, name] : kTypeNames) {
    if (known == type) return name;
  }
  return "None";
}

// EndTime is the last second of the last day, so the difference falls just short of a whole day.
// From the 1st to the 3rd it is 2 full days and a part, and adding 1 gives 3.
int CloudActivityInfo::Days() const { return (EndTime - StartTime).Days() + 1; }

CloudActivityDateStatus CloudActivityInfo::GetStatus(DateTime now) const {
  if (IsInDuring(now)) return CloudActivityDateStatus::During;
  if (IsInComing(now)) return CloudActivityDateStatus::Coming;
  // Whatever lies in neither window is reported as Overdue.
  return CloudActivityDateStatus::Overdue;
}

bool CloudActivityInfo::IsLevelReached() const {
  const Ref<ProsperityLevelManager> levels = ProsperityLevelManager::Instance();
  // While there is no level manager, the level counts as not reached.
  return levels && levels->CurProsperityLevel() >= LevelLimit;
}

std::string CloudActivityInfo::DuringTimePeriod() const {
  return Concat(StartTime.ToString("yyyy/M/d"), "-", EndTime.ToString("yyyy/M/d"));
}

std::string CloudActivityInfo::DuringRemainTime() const {
  return Engine_Helper::GetRemainTimeString(EndTime);
}

std::string CloudActivityInfo::ComingRemainTime() const {
  return Engine_Helper::GetRemainTimeString(StartTime);
}

ScheduleRow ReadActivityRow(const Json& row) {
  if (!row.IsObject()) return {.fault = "not an object"};
  const Json* type_text = FieldOf(row, "type", &Json::IsString);
  const Json* level = FieldOf(row, "levelLimit", &Json::IsInt);
  const Json* date = FieldOf(row, "date", &Json::IsString);
  const Json* coming = FieldOf(row, "coming", &Json::IsInt);
  if (!type_text) return {.fault = "\"type\" is missing or not a text"};
  if (!level) return {.fault = "\"levelLimit\" is missing or not a whole number"};
  if (!date) return {.fault = "\"date\" is missing or not a text"};
  if (!coming) return {.fault = "\"coming\" is missing or not a whole number"};
  // Optional, so it is looked up without FieldOf: absence is fine, but a value of another kind is
  // a fault and must not pass for absence.
  const Json* festival = row.Find("festival");
  if (festival && !festival->IsString()) return {.fault = "\"festival\" is not a text"};

  const std::optional<CloudActivityType> type = CloudActivityTypeNamed(type_text->AsString());
  if (!type) return {.fault = Concat("no activity is called \"", type_text->AsString(), "\"")};
  const std::vector<std::string> days = Split(date->AsString(), '~');
  // The size is tested before the parts are indexed; a text without exactly one "~" leaves both
  // days empty and is refused below.
  const std::optional<DateTime> first = days.size() == 2 ? ReadDay(days[0]) : std::nullopt;
  const std::optional<DateTime> last = days.size() == 2 ? ReadDay(days[1]) : std::nullopt;
  if (!first || !last) return {.fault = Concat("\"date\" ", date->AsString(), " is not two days")};
  // The first and last day may be the same, which gives an activity of one day.
  if (*last < *first)
    return {.fault = Concat("\"date\" ", date->AsString(), " ends before it begins")};
  const int coming_days = coming->AsInt();
  if (coming_days < 0 || coming_days > kMostComingDays) {
    return {.fault = Concat("\"coming\" ", coming_days, " is outside 0-", kMostComingDays)};
  }

  CloudActivityInfo info;
  info.Type = *type;
  info.Festival = festival ? festival->AsString() : "";
  info.StartTime = *first;
  // The last day counts in full: one day on and one second back is 23:59:59 of that day.
  info.EndTime = last->AddDays(1).AddSeconds(-1);
  // With 0 coming days this equals StartTime, so there is no time of announcement before the
  // start.
  info.ComingTime = first->AddDays(-coming_days);
  info.LevelLimit = level->AsInt();
  // The key is made of type, start and end only. Changing the level limit, the festival or the
  // coming days keeps it, while moving either day makes a new one.
  info.Key = Concat(type_text->AsString(), "&", info.StartTime.ToString(kKeyPattern), "&",
                    info.EndTime.ToString(kKeyPattern));
  return {.info = std::move(info)};
}

std::vector<CloudActivityInfo> ReadActivitySchedule(const Json& schedule) {
  std::vector<CloudActivityInfo> infos;
  // A schedule without the list gives no activities and no warning; only a list of the wrong kind
  // is logged.
  const Json* rows = schedule.IsObject() ? schedule.Find("activityList") : nullptr;
  if (!rows) return infos;
  if (!rows->IsArray()) {
    LogWarning("activities: \"activityList\" is not a list; the schedule is empty");
    return infos;
  }
  for (int index = 0; index < rows->Size(); ++index) {
    ScheduleRow read = ReadActivityRow((*rows)[index]);
    if (read.info) {
      infos.push_back(std::move(*read.info));
    } else {
      // Rows are counted from 1 in the log, so index 0 is reported as row 1.
      LogWarning("activities: row {} of the schedule is left out: {}", index + 1, read.fault);
    }
  }
  return infos;
}

}  // namespace doorstep
