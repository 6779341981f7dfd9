#include "server/schedule.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <set>

#include "apps/own_server.h"
#include "platform/base/assets.h"
#include "platform/storage/profile.h"
#include "server/catalog.h"
#include "server/game_server.h"
#include "support/engine_test.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;
using server::Day;
using server::ScheduleRule;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

ScheduleRule Rule(std::string_view json, const std::set<std::string, std::less<>>& skins = {}) {
  return server::ReadScheduleRule(nlohmann::json::parse(json), skins);
}

server::Time At(const std::string& utc) { return server::ParseTimeText(utc).value(); }

Day DayOf(int year, unsigned month, unsigned day) {
  return std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month),
                                     std::chrono::day(day)};
}

// The rows of the schedule file, each as "type first~last", with " coming N" when announced.
std::vector<std::string> Rows(const ScheduleRule& rule, const std::string& utc) {
  std::vector<std::string> rows;
  const auto file = nlohmann::json::parse(server::ScheduleFile(rule, At(utc)));
  for (const auto& row : file.at("activityList")) {
    std::string text = row.at("type").get<std::string>() + " " + row.at("date").get<std::string>();
    if (row.at("coming") != 0) text += " coming " + row.at("coming").dump();
    rows.push_back(text);
  }
  return rows;
}

// Weeks from Monday 2027-01-04: a board game on Sunday and Monday, and an upgrade race from
// Tuesday to Thursday, announced on the Monday.
constexpr char kWeekly[] = R"({"epoch": "2027-01-04", "cycleDays": 7, "slots": [
  {"type": "Chess", "levelLimit": 3, "firstDay": 6, "days": 2, "coming": 0},
  {"type": "Up", "levelLimit": 0, "firstDay": 1, "days": 3, "coming": 1}]})";

TEST(ScheduleTest, TheFileHasTheGamesRowForm) {
  const ScheduleRule rule = Rule(R"({"epoch": "2027-01-04", "cycleDays": 28, "slots": [
    {"type": "Chess", "levelLimit": 12, "firstDay": 9, "days": 7, "coming": 3,
     "festival": "Lanterns"},
    {"type": "SevenSign", "levelLimit": 0, "firstDay": 0, "days": 7, "coming": 0}]})",
                                 {"Lanterns"});
  EXPECT_EQ(
      server::ScheduleFile(rule, At("2027-01-10 04:00:00")),
      R"({"activityList":[)"
      R"({"type":"SevenSign","levelLimit":0,"date":"2027-01-04~2027-01-10","coming":0},)"
      R"({"type":"Chess","levelLimit":12,"festival":"Lanterns","date":"2027-01-13~2027-01-19","coming":3},)"
      R"({"type":"SevenSign","levelLimit":0,"date":"2027-02-01~2027-02-07","coming":0},)"
      R"({"type":"Chess","levelLimit":12,"festival":"Lanterns","date":"2027-02-10~2027-02-16","coming":3},)"
      R"({"type":"SevenSign","levelLimit":0,"date":"2027-03-01~2027-03-07","coming":0}]})");
  EXPECT_EQ(server::ScheduleFile(ScheduleRule{}, At("2027-01-10 04:00:00")),
            R"({"activityList":[]})");
}

TEST(ScheduleTest, DaysTurnAtMidnightInTheGamesZoneAcrossNewYearAndALeapDay) {
  const ScheduleRule rule = Rule(kWeekly);
  struct Case {
    const char* utc;
    std::vector<std::string> first_rows;
  };
  const Case cases[] = {
      // 15:59:59 UTC is 23:59:59 in the game: the board game's last day, the Monday, is still on.
      {"2027-12-27 15:59:59", {"Chess 2027-12-26~2027-12-27", "Up 2027-12-28~2027-12-30 coming 1"}},
      // 16:00 to 23:59 UTC is already the Tuesday in the game.
      {"2027-12-27 16:00:00", {"Up 2027-12-28~2027-12-30 coming 1", "Chess 2028-01-02~2028-01-03"}},
      {"2027-12-27 23:59:59", {"Up 2027-12-28~2027-12-30 coming 1", "Chess 2028-01-02~2028-01-03"}},
      {"2027-12-31 12:00:00", {"Chess 2028-01-02~2028-01-03", "Up 2028-01-04~2028-01-06 coming 1"}},
      // 2028 has a 29 February, a Tuesday; the weeks go on over it.
      {"2028-02-26 16:00:00", {"Chess 2028-02-27~2028-02-28", "Up 2028-02-29~2028-03-02 coming 1"}},
      {"2028-03-02 16:00:00", {"Chess 2028-03-05~2028-03-06", "Up 2028-03-07~2028-03-09 coming 1"}},
      // A year on, 2029 has none, and the race runs into March.
      {"2029-02-25 16:00:00", {"Chess 2029-02-25~2029-02-26", "Up 2029-02-27~2029-03-01 coming 1"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> rows = Rows(rule, c.utc);
    ASSERT_GE(rows.size(), 2u) << c.utc;
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 2), ElementsAreArray(c.first_rows))
        << c.utc;
  }

  // A window of one slot over New Year, from an epoch in another year and a cycle of no whole
  // number of weeks or months.
  const ScheduleRule yearly = Rule(R"({"epoch": "2025-03-01", "cycleDays": 365, "slots": [
    {"type": "Chess", "levelLimit": 0, "firstDay": 303, "days": 5, "coming": 2}]})");
  // 2025-03-01 + 303 is 2025-12-29; each cycle starts 365 days on, which 2028's leap day makes
  // a day earlier in the calendar.
  EXPECT_THAT(Rows(yearly, "2025-12-30 00:00:00"),
              ElementsAre("Chess 2025-12-29~2026-01-02 coming 2"));
  EXPECT_THAT(Rows(yearly, "2026-12-29 00:00:00"),
              ElementsAre("Chess 2026-12-29~2027-01-02 coming 2"));
  EXPECT_THAT(Rows(yearly, "2028-12-28 00:00:00"),
              ElementsAre("Chess 2028-12-28~2029-01-01 coming 2"));
}

TEST(ScheduleTest, LooksFiftySixDaysAheadFromAnnouncementToLastDay) {
  const ScheduleRule rule = Rule(R"({"epoch": "2027-01-04", "cycleDays": 100, "slots": [
    {"type": "Up", "levelLimit": 0, "firstDay": 60, "days": 5, "coming": 4}]})");
  // Announced on 2027-03-01 and over after 2027-03-09, in the game's days.
  const std::pair<const char*, bool> cases[] = {
      {"2027-01-04 15:59:59", false},  // 2027-01-04: the announcement is 56 days off
      {"2027-01-04 16:00:00", true},   // 2027-01-05: 55 days off, the 56th day from today
      {"2027-02-28 00:00:00", true},  {"2027-03-09 15:59:59", true},
      {"2027-03-09 16:00:00", false},  // the last day is over in the game
  };
  for (const auto& [utc, listed] : cases) {
    EXPECT_EQ(Rows(rule, utc).size(), listed ? 1u : 0u) << utc;
  }
  EXPECT_THAT(Rows(rule, "2027-02-28 00:00:00"), ElementsAre("Up 2027-03-05~2027-03-09 coming 4"));
  EXPECT_EQ(server::kScheduleHorizonDays, 56);
}

// A festival's board on dates of its own takes the place of the plain boards whose windows it
// meets, announcement included, and is listed from its own announcement to its last day.
TEST(ScheduleTest, ADatedFestivalWindowDisplacesThePlainOnesItMeets) {
  const ScheduleRule rule = Rule(R"({"epoch": "2027-01-04", "cycleDays": 14, "slots": [
    {"type": "Chess", "levelLimit": 2, "firstDay": 1, "days": 12, "coming": 1},
    {"type": "Up", "levelLimit": 0, "firstDay": 7, "days": 7, "coming": 1}],
    "dated": [{"type": "Chess", "levelLimit": 2, "festival": "SpringFestival",
               "date": "2027-02-06~2027-02-12", "coming": 1}]})",
                                 {"SpringFestival"});
  EXPECT_THAT(Rows(rule, "2027-01-20 00:00:00"),
              testing::Contains("Chess 2027-01-19~2027-01-30 coming 1"));
  // The plain board of 2 to 13 February meets it and gives way; the next, announced on the 15th,
  // does not, and the races stay.
  for (const char* utc : {"2027-02-05 00:00:00", "2027-02-10 00:00:00"}) {
    const std::vector<std::string> rows = Rows(rule, utc);
    EXPECT_THAT(rows, testing::Contains("Chess 2027-02-06~2027-02-12 coming 1")) << utc;
    EXPECT_THAT(rows, testing::Not(testing::Contains(testing::HasSubstr("Chess 2027-02-02"))));
    EXPECT_THAT(rows, testing::Contains("Chess 2027-02-16~2027-02-27 coming 1"));
    EXPECT_THAT(rows, testing::Contains(testing::HasSubstr("Up ")));
  }
  EXPECT_THAT(Rows(rule, "2027-02-20 00:00:00"),
              testing::Contains("Chess 2027-03-02~2027-03-13 coming 1"));
  const auto file = nlohmann::json::parse(server::ScheduleFile(rule, At("2027-02-08 00:00:00")));
  EXPECT_EQ(file.at("activityList").at(0).value("festival", ""), "SpringFestival");
}

TEST(ScheduleTest, ADatedWindowThatCannotBeReadIsRefusedInWords) {
  struct Case {
    const char* dated;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"type": "Chess", "levelLimit": 2, "festival": "SpringFestival", "coming": 1})",
       R"(dated window 1 (Chess): "date" is not first~last)"},
      {R"({"type": "Chess", "levelLimit": 2, "festival": "SpringFestival",
           "date": "2027-02-12~2027-02-06", "coming": 1})",
       R"(dated window 1 (Chess): "date" "2027-02-12~2027-02-06" is not first~last)"},
      {R"({"type": "Chess", "levelLimit": 2, "festival": "Lanterns",
           "date": "2027-02-06~2027-02-12", "coming": 1})",
       R"(the festival "Lanterns" has no skin)"},
      {R"({"type": "Chess", "levelLimit": 2, "date": "2027-02-06~2027-02-12", "coming": 1},
          {"type": "Chess", "levelLimit": 2, "date": "2027-02-14~2027-02-16", "coming": 1})",
       "dated windows 1 and 2 (Chess): their windows, announcement included, overlap or touch"},
  };
  for (const Case& c : cases) {
    const std::string rule =
        std::string(R"({"epoch": "2027-01-04", "cycleDays": 14, "slots": [], "dated": [)") +
        c.dated + "]}";
    EXPECT_THAT([&] { Rule(rule, {"SpringFestival"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.fault)))
        << c.dated;
  }
}

// Checks each day of three years against every occurrence of a wide range of cycles, and that the
// game, which lists a row from its announcement to its last day, never lists two of one type.
void ExpectThreeGoodYears(const ScheduleRule& rule) {
  const Day from = DayOf(2027, 1, 1);
  for (Day today = from; today < from + std::chrono::days(3 * 365 + 1);
       today += std::chrono::days(1)) {
    // A dated window stands in for each occurrence of its type that it meets.
    const auto displaced = [&rule](const server::ScheduleSlot& s, Day announced, Day last) {
      return std::ranges::any_of(rule.dated, [&](const server::DatedSlot& d) {
        const Day from = d.first - std::chrono::days(d.slot.coming);
        return d.slot.type == s.type && from <= last + std::chrono::days(1) &&
               announced <= d.last + std::chrono::days(1);
      });
    };
    std::vector<std::tuple<Day, const server::ScheduleSlot*, Day, Day>> all;
    for (const server::ScheduleSlot& s : rule.slots) {
      for (int k = -300; k < 300; ++k) {
        const Day first = rule.epoch + std::chrono::days(k * rule.cycle_days + s.first_day);
        const Day announced = first - std::chrono::days(s.coming);
        const Day last = first + std::chrono::days(s.days - 1);
        if (last >= today && announced < today + std::chrono::days(56) &&
            !displaced(s, announced, last)) {
          all.emplace_back(first, &s, announced, last);
        }
      }
    }
    for (const server::DatedSlot& d : rule.dated) {
      const Day announced = d.first - std::chrono::days(d.slot.coming);
      if (d.last >= today && announced < today + std::chrono::days(56)) {
        all.emplace_back(d.first, &d.slot, announced, d.last);
      }
    }
    std::ranges::sort(all);
    std::vector<server::Occurrence> found = server::OccurrencesFrom(rule, today);
    std::ranges::sort(found, {}, [](const server::Occurrence& o) {
      return std::tuple(o.first, o.slot, o.announced, o.last);
    });
    ASSERT_EQ(found.size(), all.size()) << server::ToTimeText(server::Time(today));
    std::map<std::string, int> listed;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].first, std::get<0>(all[i]));
      EXPECT_EQ(found[i].slot, std::get<1>(all[i]));
      EXPECT_EQ(found[i].announced, std::get<2>(all[i]));
      EXPECT_EQ(found[i].last, std::get<3>(all[i]));
      if (found[i].announced <= today) ++listed[found[i].slot->type];
    }
    for (const auto& [type, count] : listed) {
      ASSERT_EQ(count, 1) << type << " on " << server::ToTimeText(server::Time(today));
    }
  }
}

TEST(ScheduleTest, NoTypeMeetsItselfInThreeYearsOfCycles) {
  // Two board games a cycle, a day apart at the closest, and an upgrade race that runs over the
  // cycle's end into the next one.
  ExpectThreeGoodYears(Rule(R"({"epoch": "2027-01-04", "cycleDays": 20, "slots": [
    {"type": "Chess", "levelLimit": 0, "firstDay": 2, "days": 5, "coming": 2},
    {"type": "Chess", "levelLimit": 0, "firstDay": 10, "days": 5, "coming": 2},
    {"type": "Up", "levelLimit": 0, "firstDay": 17, "days": 8, "coming": 1},
    {"type": "SevenSign", "levelLimit": 0, "firstDay": 0, "days": 19, "coming": 0}]})"));
  ExpectThreeGoodYears(Rule(kWeekly));
  for (const fs::path folder : {"content/server", "test-content/server"}) {
    SCOPED_TRACE(folder);
    ExpectThreeGoodYears(
        server::Catalog(Assets::ProgramDir() / folder, {}, FestivalSkinNames()).Schedule());
  }
}

// The shipped rule keeps a sign-in week or an upgrade race running on every day, each week in turn;
// beside them the building missions run every day of a fortnight but its last, so that each window
// is a new instance, a board game on twelve days of every fortnight, or the Spring Festival's board
// on the festival's seven days, the plain one giving way to it, and a face puzzle on the last seven
// of those twelve, so that the fortnight's last day greets nobody. From 19 to 25 December the
// Christmas sign-in week runs whatever the fortnight, and the plain weeks that meet it give way.
TEST(ScheduleTest, TheShippedRuleRunsASignInOrARaceEveryDayAndTheirNeighboursEachFortnight) {
  const ScheduleRule rule =
      server::Catalog(Assets::ProgramDir() / "content/server", {}, FestivalSkinNames()).Schedule();
  ASSERT_FALSE(rule.dated.empty());
  const Day from = DayOf(2027, 1, 1);
  const Day epoch = DayOf(2027, 1, 4);
  for (Day today = from; today < from + std::chrono::days(3 * 365 + 1);
       today += std::chrono::days(1)) {
    std::set<std::string> running;
    for (const server::Occurrence& found : server::OccurrencesFrom(rule, today)) {
      if (found.first <= today && today <= found.last) running.insert(found.slot->type);
    }
    const bool missions = running.erase("BuildingMission") > 0;
    const bool puzzle = running.erase("FacePuzzle") == 1;
    int boards = 0;
    bool festival_board = false;
    for (const server::Occurrence& found : server::OccurrencesFrom(rule, today)) {
      if (found.slot->type != "Chess" || found.announced > today || today > found.last) continue;
      ++boards;
      festival_board = festival_board || (!found.slot->festival.empty() && found.first <= today);
    }
    ASSERT_LE(boards, 1) << server::ToTimeText(server::Time(today));
    running.erase("Chess");
    const auto christmas = [&rule, today](int margin) {
      return std::ranges::any_of(rule.dated, [&](const server::DatedSlot& d) {
        return d.slot.type == "SevenSign" && d.first - std::chrono::days(margin) <= today &&
               today <= d.last + std::chrono::days(margin);
      });
    };
    if (christmas(0)) {
      EXPECT_TRUE(running.contains("SevenSign")) << server::ToTimeText(server::Time(today));
      const auto weeks = server::OccurrencesFrom(rule, today);
      EXPECT_TRUE(std::ranges::any_of(weeks, [today](const server::Occurrence& o) {
        return o.slot->type == "SevenSign" && o.slot->festival == "Christmas" && o.first <= today;
      }));
    } else if (christmas(7)) {
      // A plain week that met the Christmas one gave way to it.
      EXPECT_LE(running.size(), 1u) << server::ToTimeText(server::Time(today));
    } else {
      ASSERT_EQ(running.size(), 1u) << server::ToTimeText(server::Time(today));
      EXPECT_TRUE(running.contains("SevenSign") || running.contains("Up"));
    }
    const int64_t into_cycle = ((today - epoch).count() % 14 + 14) % 14;
    EXPECT_EQ(missions, into_cycle < 13) << server::ToTimeText(server::Time(today));
    EXPECT_EQ(puzzle, into_cycle >= 6 && into_cycle <= 12)
        << server::ToTimeText(server::Time(today));
    const bool in_festival = std::ranges::any_of(rule.dated, [today](const server::DatedSlot& d) {
      return d.slot.type == "Chess" && d.first <= today && today <= d.last;
    });
    EXPECT_EQ(festival_board, in_festival) << server::ToTimeText(server::Time(today));
    if (boards == 1 && !festival_board) {
      EXPECT_TRUE(into_cycle >= 0 && into_cycle <= 12) << server::ToTimeText(server::Time(today));
    }
  }
}

TEST(ScheduleTest, TheCatalogRefusesARuleNamingItsFault) {
  struct Case {
    const char* slots;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"type": "Chest", "levelLimit": 0, "firstDay": 0, "days": 3, "coming": 0})",
       R"(slot 1: "Chest" is no activity type)"},
      {R"({"type": "Up", "levelLimit": 0, "firstDay": 0, "days": 29, "coming": 0})",
       "slot 1 (Up): its 29 days are longer than its cycle of 28"},
      {R"({"type": "Chess", "levelLimit": 0, "firstDay": 0, "days": 3, "coming": 0,
           "festival": "Harvest"})",
       R"(slot 1 (Chess): the festival "Harvest" has no skin in the game's content)"},
      {R"({"type": "Chess", "levelLimit": 0, "firstDay": 0, "days": 3, "coming": 0,
           "festival": ""})",
       R"(slot 1 (Chess): the festival "" has no skin)"},
      // A whole cycle, or one announced into its own last one.
      {R"({"type": "Up", "levelLimit": 0, "firstDay": 0, "days": 28, "coming": 0})",
       "slot 1 (Up): announced 0 days ahead and 28 days long, its window meets its own next one "
       "in a cycle of 28 days (2027-01-04~2027-01-31 and 2027-02-01~2027-02-28)"},
      {R"({"type": "Up", "levelLimit": 0, "firstDay": 5, "days": 20, "coming": 8})",
       "slot 1 (Up): announced 8 days ahead and 20 days long, its window meets its own next one"},
      // Overlapping, then touching: the second's announcement begins the day after the first ends.
      {R"({"type": "Chess", "levelLimit": 0, "firstDay": 0, "days": 5, "coming": 0},
          {"type": "Chess", "levelLimit": 0, "firstDay": 6, "days": 5, "coming": 2})",
       "slots 1 and 2 (Chess): their windows, announcement included, overlap or touch "
       "(2027-01-04~2027-01-08 and 2027-01-08~2027-01-14)"},
      {R"({"type": "Chess", "levelLimit": 0, "firstDay": 0, "days": 5, "coming": 0},
          {"type": "Chess", "levelLimit": 0, "firstDay": 7, "days": 5, "coming": 2})",
       "slots 1 and 2 (Chess): their windows, announcement included, overlap or touch "
       "(2027-01-04~2027-01-08 and 2027-01-09~2027-01-15)"},
      // Across cycles: the second runs over the cycle's end up to the first's next window.
      {R"({"type": "Chess", "levelLimit": 0, "firstDay": 3, "days": 5, "coming": 0},
          {"type": "Chess", "levelLimit": 0, "firstDay": 20, "days": 11, "coming": 0})",
       "slots 1 and 2 (Chess): their windows, announcement included, overlap or touch "
       "(2027-01-07~2027-01-11 and 2026-12-27~2027-01-06)"},
      {R"({"type": "Up", "levelLimit": 0, "firstDay": 28, "days": 1, "coming": 0})",
       R"(slot 1 (Up): "firstDay" is 28, outside 0 to 27)"},
      {R"({"type": "Up", "levelLimit": 0, "firstDay": 3, "days": 1, "coming": 367})",
       R"(slot 1 (Up): "coming" is 367, outside 0 to 366)"},
      {R"({"type": "Up", "levelLimit": "3", "firstDay": 3, "days": 1, "coming": 0})",
       R"(slot 1 (Up): "levelLimit" is not a whole number)"},
      {R"({"type": "Up", "levelLimit": 0, "firstDay": 3, "coming": 0})",
       R"(slot 1 (Up): "days" is missing)"},
  };
  const fs::path folder = Profile::Dir() / "content";
  for (const Case& c : cases) {
    const std::string rule =
        std::string(R"({"epoch": "2027-01-04", "cycleDays": 28, "slots": [)") + c.slots + "]}";
    WriteFile(folder / "schedule.json", rule);
    EXPECT_THAT([&] { server::Catalog{folder}; },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr((folder / "schedule.json").string() + ": " + c.fault)))
        << c.slots;
  }

  for (const char* epoch : {R"("2027-02-29")", R"("2027-1-4-")", R"("2027-13-01")", "20270104"}) {
    WriteFile(folder / "schedule.json",
              std::string(R"({"cycleDays": 7, "slots": [], "epoch": )") + epoch + "}");
    EXPECT_THAT([&] { server::Catalog{folder}; },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("\"epoch\" " + nlohmann::json::parse(epoch).dump())))
        << epoch;
  }

  // A day between two windows of one type is enough, and a festival with a skin may be named.
  EXPECT_NO_THROW(Rule(R"({"epoch": "2027-1-4", "cycleDays": 28, "slots": [
    {"type": "Chess", "levelLimit": 0, "firstDay": 0, "days": 5, "coming": 0},
    {"type": "Chess", "levelLimit": 0, "firstDay": 8, "days": 5, "coming": 2,
     "festival": "Harvest"},
    {"type": "Up", "levelLimit": 0, "firstDay": 0, "days": 27, "coming": 0}]})",
                       {"Harvest"}));
}

class ScheduleServerTest : public EngineTest {
 protected:
  const fs::path content_ = Profile::Dir() / "content";
};

TEST_F(ScheduleServerTest, IsWrittenAtEachRequestOnTheServersClock) {
  WriteFile(content_ / "schedule.json", R"({"epoch": "2027-01-04", "cycleDays": 14, "slots": [
    {"type": "MusicDay", "levelLimit": 0, "firstDay": 3, "days": 3, "coming": 4}]})");
  // Stands for the folder's own, which the generated one is served in place of.
  WriteFile(content_ / "files/Activity_Chinese/schedule.json", R"({"activityList": []})");
  WriteFile(content_ / "files/Activity_Chinese/upActivity.json", "{}");
  std::atomic<int64_t> now = At("2027-01-03 15:59:59").time_since_epoch().count();
  const server::GameServer game_server(
      {.data_dir = Profile::Dir() / "data", .content_dir = content_, .clock = [&] {
         return server::Time(std::chrono::seconds(now));
       }});
  httplib::Client http(game_server.Url());

  const std::string base(protocol::kContentRoot);
  const std::string paths[] = {base + std::string(protocol::kActivityFolder) + "schedule.json",
                               base + std::string(protocol::kActivityTestFolder) + "schedule.json"};
  for (const std::string& path : paths) {
    now = At("2027-01-03 15:59:59").time_since_epoch().count();
    const auto before = http.Get(path);
    ASSERT_TRUE(before) << path;
    EXPECT_EQ(before->status, 200);
    EXPECT_EQ(before->get_header_value("Content-Type"), "application/json");
    const auto rows = nlohmann::json::parse(before->body).at("activityList");
    ASSERT_EQ(rows.size(), 4u) << before->body;  // Four cycles begin within 56 days.
    EXPECT_EQ(rows[0].at("date"), "2027-01-07~2027-01-09");

    // The game's next day brings the fifth cycle's announcement within 56 days.
    now = At("2027-01-03 16:00:00").time_since_epoch().count();
    EXPECT_EQ(nlohmann::json::parse(http.Get(path)->body).at("activityList").size(), 5u) << path;
  }
  EXPECT_EQ(http.Get("/content/Activity_Chinese/upActivity.json")->body, "{}");
  EXPECT_EQ(http.Get("/content/Activity_Chinese/schedule.json.bak")->status, 404);
}

TEST_F(ScheduleServerTest, TheGamesOwnServerTakesTheRuleFromTheContentOverlays) {
  // The tests' content replaces the shipped rule with its own: nothing
  // in the first fortnight of each four weeks, the days on which the other tests play.
  const std::string url = StartOwnServer(Profile::Dir());
  httplib::Client http(url);
  const auto reply = http.Get("/content/Activity_Chinese/schedule.json");
  ASSERT_TRUE(reply);
  std::vector<std::string> rows;
  const auto file = nlohmann::json::parse(reply->body);
  for (const auto& row : file.at("activityList")) {
    rows.push_back(row.at("type").get<std::string>() + " " + row.at("date").get<std::string>() +
                   " " + row.at("coming").dump());
  }
  EXPECT_THAT(
      rows,
      ElementsAre("BuildingMission 2027-01-18~2027-01-24 0", "FacePuzzle 2027-01-19~2027-01-20 0",
                  "MusicDay 2027-01-21~2027-01-23 3", "SevenSign 2027-01-25~2027-01-31 2",
                  "Up 2027-01-28~2027-01-30 1", "BuildingMission 2027-02-15~2027-02-21 0",
                  "FacePuzzle 2027-02-16~2027-02-17 0", "MusicDay 2027-02-18~2027-02-20 3",
                  "SevenSign 2027-02-22~2027-02-28 2", "Up 2027-02-25~2027-02-27 1"));
}

}  // namespace
}  // namespace doorstep
