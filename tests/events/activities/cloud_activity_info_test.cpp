/*
 * Checks how rows of the activity schedule are read and how a window then behaves in time. Each
 * test feeds JSON text to the reader of one row or of the whole list. A row that is taken yields
 * an info with its start, end and announcement times, its key and its status at a given moment; a
 * refused row yields no info but a fault text. The moments are passed in as values, so no test
 * here depends on the clock or on a running district.
 */
#include "events/activities/cloud_activity_info.h"

#include <gmock/gmock.h>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "support/spoilt_json.h"

namespace doorstep {
namespace {

Json Row(std::string_view text) { return Json::Parse(text); }

TEST(CloudActivityInfoTest, AGoodRowGivesItsWindowAndAKeyInOneFixedForm) {
  // The first month has no leading zero and the second has one; the key pads both, so the two
  // spellings of a date give the same key.
  const ScheduleRow read = ReadActivityRow(
      Row(R"({"type": "Chess", "levelLimit": 4, "date": "2023-1-20~2023-01-26", "coming": 3})"));
  ASSERT_TRUE(read.info) << read.fault;
  const CloudActivityInfo& info = *read.info;
  EXPECT_EQ(info.Type, CloudActivityType::Chess);
  EXPECT_EQ(info.LevelLimit, 4);
  EXPECT_FALSE(info.IsFestival());
  EXPECT_EQ(info.StartTime, DateTime(2023, 1, 20));
  // The end is the last second of the last day, not the next midnight, yet Days() counts both end
  // days: 20 to 26 January is 7. The announcement is 3 days before the 20th, hence the 17th.
  EXPECT_EQ(info.EndTime, DateTime(2023, 1, 26, 23, 59, 59));
  EXPECT_EQ(info.ComingTime, DateTime(2023, 1, 17));
  EXPECT_EQ(info.Days(), 7);
  EXPECT_EQ(info.Key, "Chess&2023-01-20 00:00:00&2023-01-26 23:59:59");

  const ScheduleRow festival = ReadActivityRow(Row(
      R"({"type": "Chess", "levelLimit": 1, "date": "2023-1-20~2023-1-26", "coming": 0,
          "festival": "Spring"})"));
  ASSERT_TRUE(festival.info);
  EXPECT_EQ(festival.info->Festival, "Spring");
}

// A row the game takes, but for the fields given.
Json RowWith(std::string_view fields) {
  return Spoilt(R"({"type": "Chess", "levelLimit": 1, "date": "2027-1-1~2027-1-2", "coming": 0})",
                fields);
}

// Each of these is outside input that the game must not take.
TEST(CloudActivityInfoTest, AMalformedRowIsNamedWithItsFault) {
  ASSERT_TRUE(ReadActivityRow(RowWith("{}")).info) << "the cases spoil a sound row";
  EXPECT_EQ(ReadActivityRow(Row(R"("Chess")")).fault, "not an object");
  // The groups run from fields of the wrong JSON type, through unknown type names (case matters)
  // and dates that do not parse, to values that parse but break a rule. Years 1999 and 2101 are
  // refused even when the window's other day lies in 2000 or 2100, and -1 and 367 sit just outside
  // the range allowed for "coming".
  const struct {
    std::string_view fields;
    std::string_view fault;
  } cases[] = {
      {R"({"type": null})", "\"type\""},
      {R"({"levelLimit": "1"})", "\"levelLimit\""},
      {R"({"date": 20270101})", "\"date\""},
      {R"({"coming": null})", "\"coming\""},
      {R"({"coming": 1.5})", "\"coming\""},
      {R"({"festival": 3})", "\"festival\""},
      {R"({"type": "Dance"})", "\"Dance\""},
      {R"({"type": "chess"})", "\"chess\""},
      {R"({"date": "2027-2-30~2027-3-2"})", "not two days"},
      {R"({"date": "2027-2-29~2027-3-2"})", "not two days"},
      {R"({"date": "1999-12-30~2000-1-2"})", "not two days"},
      {R"({"date": "2100-12-30~2101-1-2"})", "not two days"},
      {R"({"date": "2027-1-1"})", "not two days"},
      {R"({"date": "2027-1-1~2027-1-2~2027-1-3"})", "not two days"},
      {R"({"date": "2027-1-x~2027-1-2"})", "not two days"},
      {R"({"date": "2027-1--1~2027-1-2"})", "not two days"},
      {R"({"date": "2027-1-5~2027-1-2"})", "ends before it begins"},
      {R"({"coming": -1})", "outside 0-366"},
      {R"({"coming": 367})", "outside 0-366"},
  };
  for (const auto& [fields, fault] : cases) {
    SCOPED_TRACE(fields);
    const ScheduleRow read = ReadActivityRow(RowWith(fields));
    EXPECT_FALSE(read.info);
    EXPECT_THAT(read.fault, testing::HasSubstr(fault));
  }
}

// The announcement begins at 00:00 of its day; the last second of the last day is already over.
TEST(CloudActivityInfoTest, ItsStateFollowsTheServersCalendarDays) {
  const CloudActivityInfo info =
      *ReadActivityRow(
           Row(R"({"type": "SevenSign", "levelLimit": 1, "date": "2027-5-10~2027-5-12", "coming": 3})"))
           .info;
  // With 3 days' notice the announcement starts on 7 May. Overdue covers both sides of the window:
  // the second before the announcement as well as the closing second.
  const struct {
    DateTime now;
    CloudActivityDateStatus status;
  } moments[] = {
      {DateTime(2027, 5, 6, 23, 59, 59), CloudActivityDateStatus::Overdue},
      {DateTime(2027, 5, 7), CloudActivityDateStatus::Coming},
      {DateTime(2027, 5, 9, 23, 59, 59), CloudActivityDateStatus::Coming},
      {DateTime(2027, 5, 10), CloudActivityDateStatus::During},
      {DateTime(2027, 5, 12, 23, 59, 58), CloudActivityDateStatus::During},
      {DateTime(2027, 5, 12, 23, 59, 59), CloudActivityDateStatus::Overdue},
  };
  for (const auto& [now, status] : moments) {
    SCOPED_TRACE(now.ToString());
    EXPECT_EQ(info.GetStatus(now), status);
    EXPECT_EQ(info.IsOverdue(now), status == CloudActivityDateStatus::Overdue);
  }

  // With "coming" at 0 there is no Coming state: the status goes straight from Overdue to During
  // at midnight.
  const CloudActivityInfo no_notice =
      *ReadActivityRow(
           Row(R"({"type": "Up", "levelLimit": 1, "date": "2027-5-10~2027-5-10", "coming": 0})"))
           .info;
  EXPECT_TRUE(no_notice.IsOverdue(DateTime(2027, 5, 9, 23, 59, 59))) << "no announcement";
  EXPECT_TRUE(no_notice.IsInDuring(DateTime(2027, 5, 10)));
}

TEST(CloudActivityInfoTest, WindowsAcrossNewYearAndALeapDayCountWholeDays) {
  // 30 and 31 December with 1 and 2 January make 4 days.
  const CloudActivityInfo new_year =
      *ReadActivityRow(
           Row(R"({"type": "Up", "levelLimit": 1, "date": "2027-12-30~2028-1-2", "coming": 2})"))
           .info;
  EXPECT_EQ(new_year.Days(), 4);
  EXPECT_EQ(new_year.ComingTime, DateTime(2027, 12, 28));
  EXPECT_EQ(new_year.GetStatus(DateTime(2028, 1, 1, 12)), CloudActivityDateStatus::During);

  // 2028 has a 29 February, so this date is taken, while the same day in 2027 is refused above.
  const CloudActivityInfo leap =
      *ReadActivityRow(
           Row(R"({"type": "Up", "levelLimit": 1, "date": "2028-2-29~2028-3-1", "coming": 1})"))
           .info;
  EXPECT_EQ(leap.Days(), 2);
  EXPECT_EQ(leap.ComingTime, DateTime(2028, 2, 28));
}

// One bad row no longer hides the rows after it: it is left out with one line of the log.
TEST(CloudActivityInfoTest, ABadRowAmongGoodOnesIsLeftOutWithOneLogLine) {
  // The listener holds a reference to this local vector, so it has to be taken off before the test
  // returns.
  std::vector<std::string> lines;
  SetLogListener([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::kWarning) lines.emplace_back(line);
  });
  const std::vector<CloudActivityInfo> infos =
      ReadActivitySchedule(Json::Parse(R"({"activityList": [
      {"type": "Up", "levelLimit": 1, "date": "2027-1-1~2027-1-3", "coming": 0},
      {"type": "Chess", "levelLimit": 1, "date": "2027-2-31~2027-3-3", "coming": 0},
      {"type": "SevenSign", "levelLimit": 1, "date": "2027-1-1~2027-1-7", "coming": 1}]})"));
  SetLogListener(nullptr);
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos[0].Type, CloudActivityType::Up);
  EXPECT_EQ(infos[1].Type, CloudActivityType::SevenSign);
  ASSERT_EQ(lines.size(), 1u);
  // Rows are counted from one in the log: the Chess row, at index 1, is row 2.
  EXPECT_THAT(lines[0], testing::HasSubstr("row 2"));

  // A list that is absent or is not an array gives an empty schedule.
  EXPECT_TRUE(ReadActivitySchedule(Json::Parse("{}")).empty());
  EXPECT_TRUE(ReadActivitySchedule(Json::Parse(R"({"activityList": 3})")).empty());
}

}  // namespace
}  // namespace doorstep
