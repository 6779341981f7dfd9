/*
 * Turns a rule that repeats every so many days into the list of activities that the game reads.
 * ReadScheduleRule checks the JSON and throws std::runtime_error, naming the faulty entry, so the
 * later steps can rely on a cycle of at least one day and on windows of one type that never meet.
 * OccurrencesFrom then lays the slots out around a given day and lets dated windows displace them,
 * and ScheduleFile writes the result as JSON. Windows include both their end days, and count the
 * days of announcement before the first day.
 */
#include "server/schedule.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "wire/protocol.h"

namespace doorstep::server {
namespace {

using Json = nlohmann::json;
using std::chrono::days;

constexpr int kLongestCycle = 3653;  // Ten years.
// The game takes a row announced longer ahead for a malformed one.
constexpr int kLongestAnnouncement = 366;

// As it never returns, callers may use a value right after the check that refuses a bad one.
[[noreturn]] void Refuse(const std::string& why) { throw std::runtime_error(why); }

std::string DateText(Day day) {
  const std::chrono::year_month_day date(day);
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

// Year, month and day in decimal digits, joined by "-".
std::optional<std::chrono::year_month_day> ParseDate(std::string_view text) {
  int parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    // A missing "-" gives npos, which is over 4 and so refused. Zeros in front are not needed:
    // "2024-2-9" reads as "2024-02-09".
    const size_t end = i < 2 ? text.find('-') : text.size();
    if (end == 0 || end > 4) return {};  // Also no "-" where one belongs.
    const auto [stop, error] = std::from_chars(text.data(), text.data() + end, parts[i]);
    if (error != std::errc() || stop != text.data() + end) return {};
    text.remove_prefix(i < 2 ? end + 1 : end);
  }
  const std::chrono::year_month_day date{std::chrono::year(parts[0]),
                                         std::chrono::month(static_cast<unsigned>(parts[1])),
                                         std::chrono::day(static_cast<unsigned>(parts[2]))};
  if (parts[1] > 12 || parts[2] > 31 || !date.ok()) return {};
  return date;
}

Day ReadEpoch(const Json& json) {
  const auto date = json.is_string() ? ParseDate(json.get<std::string>()) : std::nullopt;
  if (!date)
    Refuse("\"epoch\" " + json.dump() + " is no day of the calendar written year-month-day");
  return *date;
}

int ReadWhole(const Json& object, const char* field, int low, int high, const std::string& where) {
  if (!object.contains(field)) Refuse(fmt::format("{}: \"{}\" is missing", where, field));
  const Json& value = object.at(field);
  if (!value.is_number_integer()) {
    Refuse(fmt::format("{}: \"{}\" is not a whole number", where, field));
  }
  // Read as 64 bits and narrowed only after the range test: 4294967297 cast straight to int would
  // pass for 1. Both ends of the range are allowed.
  const auto number = value.get<int64_t>();
  if (number < low || number > high) {
    Refuse(fmt::format("{}: \"{}\" is {}, outside {} to {}", where, field, number, low, high));
  }
  return static_cast<int>(number);
}

bool IsActivityType(std::string_view name) {
  return std::ranges::find(kActivityTypes, name) != std::end(kActivityTypes);
}

// Faults count slots from 1, as a reader of the file would.
std::string SlotName(size_t index, const ScheduleSlot& slot) {
  return fmt::format("slot {} ({})", index + 1, slot.type);
}

ScheduleSlot ReadSlot(const Json& json, size_t index, int cycle_days,
                      const std::set<std::string, std::less<>>& festival_skins) {
  std::string where = fmt::format("slot {}", index + 1);
  if (!json.is_object()) Refuse(where + " is not an object");
  ScheduleSlot slot;
  const auto type = json.find("type");
  if (type == json.end() || !type->is_string()) Refuse(where + ": \"type\" is not a name");
  slot.type = type->get<std::string>();
  if (!IsActivityType(slot.type)) {
    Refuse(fmt::format("{}: \"{}\" is no activity type (the types are {})", where, slot.type,
                       fmt::join(kActivityTypes, ", ")));
  }
  where = SlotName(index, slot);
  slot.level_limit = ReadWhole(json, "levelLimit", 0, std::numeric_limits<int>::max(), where);
  // Counted from 0, so a cycle of 7 days takes 0 to 6. The window itself may run on into the next
  // cycle.
  slot.first_day = ReadWhole(json, "firstDay", 0, cycle_days - 1, where);
  slot.days = ReadWhole(json, "days", 1, std::numeric_limits<int>::max(), where);
  // A slot as long as its cycle passes here, but RefuseWindowsThatMeet refuses it, since it would
  // touch its own next window.
  if (slot.days > cycle_days) {
    Refuse(fmt::format("{}: its {} days are longer than its cycle of {}", where, slot.days,
                       cycle_days));
  }
  slot.coming = ReadWhole(json, "coming", 0, kLongestAnnouncement, where);
  // Optional: without it the festival stays empty, and RowOf leaves it out.
  if (const auto festival = json.find("festival"); festival != json.end()) {
    if (!festival->is_string()) Refuse(where + ": \"festival\" is not a name");
    slot.festival = festival->get<std::string>();
    if (!festival_skins.contains(slot.festival)) {
      Refuse(fmt::format("{}: the festival \"{}\" has no skin in the game's content", where,
                         slot.festival));
    }
  }
  return slot;
}

// "first~last", both days of the calendar, the last not before the first.
std::pair<Day, Day> ReadDates(const Json& json, const std::string& where) {
  const auto date = json.find("date");
  if (date == json.end() || !date->is_string()) Refuse(where + ": \"date\" is not first~last");
  const std::string text = date->get<std::string>();
  const size_t tilde = text.find('~');
  const auto first = tilde == std::string::npos ? std::nullopt : ParseDate(text.substr(0, tilde));
  const auto last = tilde == std::string::npos ? std::nullopt : ParseDate(text.substr(tilde + 1));
  // A window of a single day, with the same date twice, is allowed.
  if (!first || !last || Day(*last) < Day(*first)) {
    Refuse(fmt::format("{}: \"date\" {} is not first~last", where, date->dump()));
  }
  return {Day(*first), Day(*last)};
}

DatedSlot ReadDated(const Json& json, size_t index,
                    const std::set<std::string, std::less<>>& festival_skins) {
  if (!json.is_object()) Refuse(fmt::format("dated window {} is not an object", index + 1));
  // The slot's own fields, with a cycle long enough for any window, then its dates.
  Json as_slot = json;
  // Placeholders to satisfy ReadSlot: whatever the window gives for these two fields is ignored,
  // and its length comes from its dates below.
  as_slot["firstDay"] = 0;
  as_slot["days"] = 1;
  DatedSlot dated;
  try {
    dated.slot = ReadSlot(as_slot, index, kLongestCycle, festival_skins);
  } catch (const std::runtime_error& error) {
    // Its faults name it as the dated window that it is.
    const std::string why = error.what();
    // Every fault of ReadSlot begins with "slot", which is cut off here: "slot 2 is not an object"
    // becomes "dated window 2 is not an object". A new message there must begin the same way.
    Refuse("dated window" + why.substr(std::string_view("slot").size()));
  }
  std::tie(dated.first, dated.last) =
      ReadDates(json, fmt::format("dated window {} ({})", index + 1, dated.slot.type));
  // Both ends count: the 1st to the 3rd is 2 + 1 = 3 days.
  dated.slot.days = static_cast<int>((dated.last - dated.first).count()) + 1;
  return dated;
}

// A dated window's days, its announcement included.
std::pair<Day, Day> SpanOf(const DatedSlot& dated) {
  return {dated.first - days(dated.slot.coming), dated.last};
}

// The rule of Meet for calendar days: a span that ends on the 10th meets one that begins on the
// 11th, but not one that begins on the 12th.
bool DaysMeet(std::pair<Day, Day> a, std::pair<Day, Day> b) {
  return a.first <= b.second + days(1) && b.first <= a.second + days(1);
}

// A slot's window, from the first day of its announcement to its last day, as days from the start
// of occurrence 0's cycle.
struct Window {
  int64_t from;
  int64_t to;
};

// `from` may be negative: first day 2, announced 5 days ahead and 3 days long, gives -3 to 4.
Window WindowOf(const ScheduleSlot& slot) {
  return {slot.first_day - slot.coming, slot.first_day + slot.days - 1};
}

// Two windows that overlap, or follow one another with no day between them.
bool Meet(Window a, Window b) { return a.from <= b.to + 1 && b.from <= a.to + 1; }

std::string WindowText(const ScheduleRule& rule, Window window) {
  return DateText(rule.epoch + days(window.from)) + "~" + DateText(rule.epoch + days(window.to));
}

void RefuseWindowsThatMeet(const ScheduleRule& rule) {
  const int64_t cycle = rule.cycle_days;
  for (size_t i = 0; i < rule.slots.size(); ++i) {
    const ScheduleSlot& slot = rule.slots[i];
    const Window window = WindowOf(slot);
    // Equal already counts as meeting: in a cycle of 7, a window from 0 to 6 is followed by its
    // next one on day 7, with no day between.
    if (window.to - window.from + 1 >= cycle) {
      Refuse(fmt::format(
          "{}: announced {} days ahead and {} days long, its window meets its own next one in a "
          "cycle of {} days ({} and {})",
          SlotName(i, slot), slot.coming, slot.days, cycle, WindowText(rule, window),
          WindowText(rule, {window.from + cycle, window.to + cycle})));
    }
  }
  // Every window is now shorter than a cycle and begins less than a cycle from occurrence 0's
  // start, so only the cycles up to three away can meet it.
  for (size_t i = 0; i < rule.slots.size(); ++i) {
    for (size_t j = i + 1; j < rule.slots.size(); ++j) {
      // Windows of different types may overlap freely.
      if (rule.slots[i].type != rule.slots[j].type) continue;
      const Window first = WindowOf(rule.slots[i]);
      const Window other = WindowOf(rule.slots[j]);
      // Only the distance between the two cycles matters, so it is enough to shift one window and
      // leave the other in cycle 0.
      for (int64_t k = -3; k <= 3; ++k) {
        const Window shifted{other.from + k * cycle, other.to + k * cycle};
        if (!Meet(first, shifted)) continue;
        Refuse(fmt::format(
            "slots {} and {} ({}): their windows, announcement included, overlap or touch ({} and "
            "{})",
            i + 1, j + 1, rule.slots[i].type, WindowText(rule, first), WindowText(rule, shifted)));
      }
    }
  }
}

// C++ division rounds towards zero, which is wrong for days before the epoch or for windows that
// begin before their cycle. This rounds down: -3 / 7 gives -1, not 0.
int64_t FloorDivide(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// An ordered object, so that the fields are written in the order they are added. "date" leaves the
// announcement out, and "coming" gives its length in days.
nlohmann::ordered_json RowOf(const Occurrence& occurrence) {
  const ScheduleSlot& slot = *occurrence.slot;
  nlohmann::ordered_json row = {{"type", slot.type}, {"levelLimit", slot.level_limit}};
  if (!slot.festival.empty()) row["festival"] = slot.festival;
  row["date"] = DateText(occurrence.first) + "~" + DateText(occurrence.last);
  row["coming"] = slot.coming;
  return row;
}

}  // namespace

// The time is shifted to the game's zone before it is cut to a day, so the day changes at the
// game's midnight and not at UTC's.
Day GameDay(Time time) { return std::chrono::floor<days>(time + protocol::kGameTimeZone); }

ScheduleRule ReadScheduleRule(const Json& json,
                              const std::set<std::string, std::less<>>& festival_skins) {
  if (!json.is_object()) Refuse("the rule is not an object");
  ScheduleRule rule;
  if (!json.contains("epoch")) Refuse("\"epoch\" is missing");
  rule.epoch = ReadEpoch(json.at("epoch"));
  rule.cycle_days = ReadWhole(json, "cycleDays", 1, kLongestCycle, "the rule");
  // A rule without "slots", or without "dated" below, has none of them; a null is refused.
  const Json slots = json.value("slots", Json::array());
  if (!slots.is_array()) Refuse("\"slots\" is not a list");
  for (size_t i = 0; i < slots.size(); ++i) {
    rule.slots.push_back(ReadSlot(slots[i], i, rule.cycle_days, festival_skins));
  }
  RefuseWindowsThatMeet(rule);
  const Json dated = json.value("dated", Json::array());
  if (!dated.is_array()) Refuse("\"dated\" is not a list");
  for (size_t i = 0; i < dated.size(); ++i) {
    rule.dated.push_back(ReadDated(dated[i], i, festival_skins));
    // Each dated window is compared with those before it, so each pair is tested once. Dated
    // windows are not held against the slots, since OccurrencesFrom makes the slots give way.
    for (size_t j = 0; j < i; ++j) {
      const DatedSlot &a = rule.dated[j], &b = rule.dated[i];
      if (a.slot.type != b.slot.type || !DaysMeet(SpanOf(a), SpanOf(b))) continue;
      Refuse(fmt::format(
          "dated windows {} and {} ({}): their windows, announcement included, overlap or touch",
          j + 1, i + 1, a.slot.type));
    }
  }
  return rule;
}

std::vector<Occurrence> OccurrencesFrom(const ScheduleRule& rule, Day today) {
  const int64_t cycle = rule.cycle_days;
  // Negative before the epoch; the slots repeat in that direction too.
  const int64_t since_epoch = (today - rule.epoch).count();
  std::vector<Occurrence> found;
  for (const ScheduleSlot& slot : rule.slots) {
    const Window window = WindowOf(slot);
    // Ends today or later: since_epoch <= k × cycle + window.to.
    const int64_t earliest = -FloorDivide(window.to - since_epoch, cycle);
    // Announced within the horizon: k × cycle + window.from < since_epoch + the horizon.
    const int64_t latest = FloorDivide(since_epoch + kScheduleHorizonDays - 1 - window.from, cycle);
    // The negated floor rounds up. With a cycle of 7, a window from -1 to 2 and today 10 days
    // after the epoch, `earliest` is -floor(-8 / 7) = 2, which covers days 13 to 16; occurrence 1
    // ended on day 9. When nothing falls within the horizon, `latest` is below `earliest` and the
    // loop does not run.
    for (int64_t k = earliest; k <= latest; ++k) {
      const Day start = rule.epoch + days(k * cycle);
      // Points into the rule, which must outlive the occurrences and keep its slots in place.
      const Occurrence occurrence{&slot, start + days(window.from), start + days(slot.first_day),
                                  start + days(window.to)};
      // An occurrence that meets a dated window of its type is dropped whole, not shortened, and
      // touching is enough. All dated windows are tried, even those that have ended or lie past
      // the horizon, since they may still meet an occurrence that is listed.
      const bool displaced = std::ranges::any_of(rule.dated, [&](const DatedSlot& dated) {
        return dated.slot.type == slot.type &&
               DaysMeet(SpanOf(dated), {occurrence.announced, occurrence.last});
      });
      if (!displaced) found.push_back(occurrence);
    }
  }
  for (const DatedSlot& dated : rule.dated) {
    const auto [announced, last] = SpanOf(dated);
    // The same two limits as for the slots: not yet over, and announced within the horizon.
    if (last < today || announced >= today + days(kScheduleHorizonDays)) continue;
    found.push_back({&dated.slot, announced, dated.first, last});
  }
  // Sorted by the first day itself, not by the announcement. On equal days the rule's order stays,
  // with slots before dated windows.
  std::ranges::stable_sort(found, {}, &Occurrence::first);
  return found;
}

// The length test makes the name exactly folder plus file, with nothing between them and no
// overlap.
bool IsScheduleFile(std::string_view name) {
  const auto in = [name](std::string_view folder) {
    return name.size() == folder.size() + protocol::kScheduleFile.size() &&
           name.starts_with(folder) && name.ends_with(protocol::kScheduleFile);
  };
  return in(protocol::kActivityFolder) || in(protocol::kActivityTestFolder);
}

std::string ScheduleFile(const ScheduleRule& rule, Time now) {
  // Begun as an array, so that a time with no activities gives an empty list and not null.
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const Occurrence& occurrence : OccurrencesFrom(rule, GameDay(now))) {
    rows.push_back(RowOf(occurrence));
  }
  return nlohmann::ordered_json{{"activityList", rows}}.dump();
}

}  // namespace doorstep::server
