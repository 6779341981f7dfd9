// What the bot keeps of its play: the timeline, its figures, and how it is printed.

#include "bench/balance/balance_bot.h"

#include <fmt/format.h>

#include <algorithm>

#include "bench/balance/balance_bot_reading.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "events/missions/mission_manager.h"
#include "platform/base/clock.h"
#include "rooms/district_state.h"
#include "rooms/room_manager.h"

namespace doorstep {

using namespace balance;

// Watches the district as the bot plays and turns what it sees into the text of a timeline. Look
// compares the game's readings with the last ones held in the bot and passes changes to Note,
// which stamps them with the minute and level and adds them to timeline_. Purchases and claims go
// through Acted as well, which measures the idle stretches. The two Print methods only format
// figures already gathered, and both rely on PrintActivities for the income part.
std::string BalanceTimeline::Print() const {
  std::string out;
  for (const Event& event : events)
    out += fmt::format("{:>8}  {}\n", Stamp(event.minute), event.what);
  const auto at = [](std::optional<double> minute) {
    return minute ? Stamp(*minute) : std::string("never");
  };
  // Zones are listed from the second on, as Look never records the one it starts in:
  // zone_opened[0] is the second zone's minute, and a missing entry prints as "never".
  out += fmt::format(
      "\nplayed {}; first tenant {}; second zone {}; third zone {}; last level {}\n", Stamp(played),
      at(first_tenant), at(zone_opened.size() > 0 ? std::optional(zone_opened[0]) : std::nullopt),
      at(zone_opened.size() > 1 ? std::optional(zone_opened[1]) : std::nullopt), at(last_level));
  out += fmt::format(
      "longest stretch with nothing bought or claimed: {:.2f} min in the first half hour, {:.2f} "
      "min in all\nslowest mission {} took {:.1f} min; lowest coins {:.0f}; missions left: {}\n",
      longest_idle_first_half_hour, longest_idle, slowest_mission, slowest_mission_minutes,
      lowest_coins, fmt::join(missions_left, " "));
  out += PrintActivities();
  return out;
}

// The activities played, and what each reason paid per hour of the district's play.
std::string BalanceTimeline::PrintActivities() const {
  std::string out = "activities:";
  for (const auto& [what, count] : activities) out += fmt::format(" {} {};", what, count);
  out += "\npaid per hour of play:";
  // Play shorter than a minute counts as one, so the division below never meets zero. A sum of
  // 3000 over 90 minutes prints as 2000 an hour.
  const double hours = std::max(played, 1.0) / 60;
  for (const auto& [reason, sum] : income) out += fmt::format(" {} {:.0f};", reason, sum / hours);
  return out + "\n";
}

std::string CareerTimeline::Print() const {
  std::string out;
  for (size_t i = 0; i < districts.size(); ++i) {
    const BalanceTimeline& district = districts[i];
    for (const BalanceTimeline::Event& event : district.events) {
      // Needs arrived to run parallel to districts. With an arrival at minute 400, an event at
      // minute 12 is stamped 412 on the career's clock, then 12 on the district's own.
      out += fmt::format("{:>9}  district {}  level {:>2}  {:>8}  {}\n",
                         Stamp(arrived[i] + event.minute), district.district, event.level,
                         Stamp(event.minute), event.what);
    }
  }
  for (size_t i = 0; i < districts.size(); ++i) {
    const BalanceTimeline& district = districts[i];
    out += fmt::format(
        "\ndistrict {}: arrived {}, last level {} ({} there), slowest mission {} took {:.1f} min, "
        "longest stretch with nothing bought or claimed {:.2f} min ({:.2f} in the first half "
        "hour), lowest coins {:.0f}",
        district.district, Stamp(arrived[i]),
        district.last_level ? Stamp(arrived[i] + *district.last_level) : "never",
        district.last_level ? Stamp(*district.last_level) : "-", district.slowest_mission,
        district.slowest_mission_minutes, district.longest_idle,
        district.longest_idle_first_half_hour, district.lowest_coins);
    out += "\n" + district.PrintActivities();
    if (district.next_bought && district.last_level) {
      out += fmt::format("; the next bought {:.1f} min after the last level",
                         *district.next_bought - *district.last_level);
    }
  }
  out += fmt::format(
      "\nthe whole career: {}; longest stretch with nothing bought or claimed {:.2f} min\n",
      finished ? Stamp(*finished) : "unfinished", longest_idle);
  return out;
}

// Measures the stretch since the last purchase or claim, which ends now.
void BalanceBot::Acted() {
  const double now = Minute();
  timeline_.longest_idle = std::max(timeline_.longest_idle, now - last_action_);
  // Only the part before minute 30 counts here: from a purchase at 25 to the next at 40, the whole
  // stretch is 15 but this one 5.
  if (last_action_ < 30) {
    timeline_.longest_idle_first_half_hour =
        std::max(timeline_.longest_idle_first_half_hour, std::min(now, 30.0) - last_action_);
  }
  last_action_ = now;
}

double BalanceBot::Minute() const { return (Clock::RealNow() - start_) / 60; }

void BalanceBot::Note(std::string what, bool spent_or_claimed) {
  if (spent_or_claimed) Acted();
  if (echo) fmt::print("{:>8}  {}\n", Stamp(Minute()), what);
  timeline_.events.push_back({Minute(), level_, std::move(what)});
}

// Watches the district for what the timeline tells.
void BalanceBot::Look() {
  const int tenants = RoomManager::Instance()->GetHaveRenterRoomCount();
  if (tenants > tenants_) {
    if (!timeline_.first_tenant) timeline_.first_tenant = Minute();
    Note(fmt::format("tenants in {} rooms", tenants));
  }
  // Follows the count down too, so going from 5 to 3 and then 4 notes a rise again; level_ and
  // zone_ below only climb.
  tenants_ = tenants;
  const int level = ProsperityLevelManager::Instance()->CurProsperityLevel();
  // A level_ of 0 means none has been read yet, so the starting level is taken over without being
  // noted as a gain.
  if (level > level_ && level_ > 0) {
    timeline_.levels.push_back(Minute());
    // Set before Note, which stamps the event with level_.
    level_ = level;
    Note(fmt::format("prosperity level {}", level));
  }
  level_ = std::max(level_, level);
  // Stands outside the branch above so that a district first seen at its last level is recorded
  // too; only the first time is kept.
  if (IsDistrictsLastLevel(level_) && !timeline_.last_level) {
    timeline_.last_level = Minute();
  }
  const int zone = OpenedZoneID();
  if (zone > zone_ && zone_ > 0) {
    timeline_.zone_opened.push_back(Minute());
    Note(fmt::format("zone {} opened", zone));
    // RunVenues skips whatever is in this set, so emptying it lets those venues be tried again.
    out_of_reach_.clear();
  }
  zone_ = std::max(zone_, zone);
  timeline_.lowest_coins = std::min(timeline_.lowest_coins, Coins());

  const std::vector<int>& current = MissionManager::Instance()->CurMissionIDs();
  for (int id : current) {
    // Each mission is entered once, with the minute it was first seen; later looks leave that
    // minute alone.
    if (std::ranges::find(given_, id, &std::pair<int, double>::first) == given_.end()) {
      given_.emplace_back(id, Minute());
    }
  }
}

}  // namespace doorstep
