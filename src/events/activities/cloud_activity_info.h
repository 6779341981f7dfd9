// One activity of the server's calendar, read from a row of its schedule file, and what it is at a
// given moment of the server's clock. Plain functions: the manager and the buttons ask them of
// TimeManager::GetServerDateTime(), the tests of any moment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"

namespace doorstep {

class Json;

// Named in the schedule by its member's name.
enum class CloudActivityType {
  None = 0,
  Up,
  Chess,
  SevenSign,
  FacePuzzle,
  BuildingMission,
  MusicDay
};

// In a look-up None stands for any state.
enum class CloudActivityDateStatus { None = 0, Coming, During, Overdue };

std::optional<CloudActivityType> CloudActivityTypeNamed(std::string_view name);
std::string_view CloudActivityTypeName(CloudActivityType type);

// One scheduled instance; never changed once read. The days are the server's calendar days
// (UTC+8), compared with its clock as they stand.
struct CloudActivityInfo {
  CloudActivityType Type = CloudActivityType::None;
  std::string Festival;  // empty for an edition without a festival
  DateTime StartTime;    // the first day at 00:00:00
  DateTime EndTime;      // the last day at 23:59:59, which already counts as over
  DateTime ComingTime;   // when it is announced
  // The type, the first and the last moment in one fixed text form, so that it reads the same on
  // every run of an installation: a new key is a new instance, whose owner starts afresh.
  std::string Key;
  int LevelLimit = 0;

  bool IsFestival() const { return !Festival.empty(); }
  // Scheduled days, the first and last included.
  int Days() const;

  bool IsInDuring(DateTime now) const { return now >= StartTime && now < EndTime; }
  bool IsInComing(DateTime now) const { return now >= ComingTime && now < StartTime; }
  bool IsOverdue(DateTime now) const { return !(now >= ComingTime && now < EndTime); }
  CloudActivityDateStatus GetStatus(DateTime now) const;

  // On the server's clock.
  bool IsLevelReached() const;
  std::string DuringTimePeriod() const;
  std::string DuringRemainTime() const;
  std::string ComingRemainTime() const;
};

// The row, or why it cannot be read. A row is malformed when a field is missing or of another
// kind, a date does not exist or lies outside 2000-2100, the last day is before the first, or
// "coming" is outside 0-366. A type that the game does not know is malformed too.
struct ScheduleRow {
  std::optional<CloudActivityInfo> info;
  std::string fault;
};
ScheduleRow ReadActivityRow(const Json& row);

// The rows of the schedule file that can be read, in its order. Each row that cannot is logged
// once, with its place and its fault, and left out; the rest still count.
std::vector<CloudActivityInfo> ReadActivitySchedule(const Json& schedule);

}  // namespace doorstep
