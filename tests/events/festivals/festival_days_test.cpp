// Which festival the server's date falls in: whole calendar days, the last one in, across the turn
// of a year and on 29 February; and the rows that ship, one Spring Festival for each year.

#include <gmock/gmock.h>

#include <set>

#include "platform/base/date_time.h"
#include "save/values/activities.h"
#include "support/engine_test.h"
#include "support/test_tables.h"
#include "tables/festival.h"

namespace doorstep {
namespace {

using FestivalDaysTest = EngineTest;

TEST_F(FestivalDaysTest, TheRowWhoseWholeDaysHoldTheDateAndNoneBetween) {
  UseTable(TableId::Festival, R"(
      {id: 1, FestivalFlag: "NewYear", FestivalTime: "2027/12/30 2028/01/05"},
      {id: 2, FestivalFlag: "Leap", FestivalTime: "2028/02/27 2028/03/01"},
      {id: 3, FestivalFlag: "Broken", FestivalTime: "2028/04/01"},
      {id: 4, FestivalFlag: "Nonsense", FestivalTime: "2028/05/01 2028/05/40"})");
  const struct {
    DateTime day;
    std::string_view flag;  // "" for none
  } cases[] = {
      {DateTime(2027, 12, 29, 23, 59, 59), ""},
      {DateTime(2027, 12, 30), "NewYear"},
      {DateTime(2028, 1, 1, 12), "NewYear"},
      {DateTime(2028, 1, 5, 23, 59, 59), "NewYear"},  // the last day counts in full
      {DateTime(2028, 1, 6), ""},
      {DateTime(2028, 2, 29, 8), "Leap"},
      {DateTime(2028, 3, 1, 23), "Leap"},
      {DateTime(2028, 3, 2), ""},
      {DateTime(2028, 4, 1, 10), ""},  // one date alone is no festival
      {DateTime(2028, 5, 2), ""},      // nor a day that does not exist
  };
  for (const auto& c : cases) {
    const FestivalRow row = GameDataManager::FestivalOn(c.day);
    EXPECT_EQ(row ? row.FestivalFlag() : "", c.flag) << c.day.ToString();
  }
}

TEST_F(FestivalDaysTest, EachYearFrom2026To2035HasItsSevenDaysAndAFlagOfItsOwn) {
  std::set<std::string> flags;
  std::set<int> years;
  for (const FestivalRow row : FestivalReps()) {
    const auto days = GameDataManager::FestivalDays(row.FestivalTime());
    ASSERT_TRUE(days) << row.FestivalTime();
    EXPECT_EQ((days->second - days->first).Days(), 6) << row.FestivalTime();
    EXPECT_THAT(row.FestivalScenePrefab(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(flags.insert(row.FestivalFlag()).second) << row.FestivalFlag();
    years.insert(days->first.Year());
    // Its middle finds it, and so does the key of its gift.
    EXPECT_EQ(GameDataManager::FestivalOn(days->first.AddDays(3)).Id(), row.Id());
  }
  EXPECT_EQ(years, (std::set{2026, 2027, 2028, 2029, 2030, 2031, 2032, 2033, 2034, 2035}));
  // The Spring Festival of 2027 begins on 6 February.
  EXPECT_FALSE(GameDataManager::FestivalOn(DateTime(2027, 2, 5, 23)));
  EXPECT_EQ(GameDataManager::FestivalOn(DateTime(2027, 2, 6)).FestivalFlag(), "SpringFestival2027");
}

}  // namespace
}  // namespace doorstep
