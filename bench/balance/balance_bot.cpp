#include "bench/balance/balance_bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "city/delivery/delivery_center_build.h"
#include "city/delivery/delivery_center_manager.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "config/districts.h"
#include "core/session/game_manager.h"
#include "events/missions/mission_info.h"
#include "events/missions/mission_manager.h"
#include "platform/base/clock.h"
#include "platform/base/strings.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/text.h"
#include "platform/scene/engine.h"
#include "playtest/runner.h"
#include "playtest/script_line.h"
#include "playtest/target.h"
#include "rooms/building_zone.h"
#include "rooms/district_state.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/pets/pet_furniture_slot.h"
#include "rooms/recruiting/panels/room_rent_ui.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "save/values/game.h"
#include "shell/guide/guide_ui.h"
#include "tables/pet_furniture.h"
#include "tables/profession.h"
#include "tables/prosperity_level.h"

namespace doorstep {
namespace {

// How long the player looks at the district between rounds of play, in seconds.
constexpr double kPause = 5;
// Rooms furnished in one round, beyond the missions', and pieces bought in each.
constexpr int kUpgradesARound = 4;
constexpr int kPiecesAVisit = 4;
// The tutorial's chains about building, the water and the power, and happy tenants and shops. A
// new player who has not met the last by this level builds shops all the same.
constexpr int kFirstRoomChain = 3001;
constexpr int kSupplyChain = 5001;
constexpr int kHappyTenantsChain = 4001;
constexpr int kLevelShopsWait = 3;
// How long the player holds back from furniture and shops to afford a mission's build, in minutes.
constexpr double kLongestSaving = 7;
// How long a recruit mission waits for a free room before the player makes one, in minutes.
constexpr double kWaitBeforeSendingAway = 15;
// How often the player looks the power plant over, in minutes, unless the HUD flags a machine.
constexpr double kPlantEvery = 3;
// How often the player looks the delivery depots over, in minutes, unless the HUD flags one short;
// the stock of each goods kept there, twice that on a cheap day; and how many of the coins at hand
// a round of stock may take, unless an order waits for it.
constexpr double kDepotsEvery = 3;
constexpr int kStockKept = 6;
constexpr double kStockShare = 0.25;

// A price as the panels show it: "120", "1.5K", "2M".
std::optional<double> ParsePrice(std::string text) {
  text = Replace(text, ",", "");
  double scale = 1;
  if (!text.empty() && (text.back() == 'K' || text.back() == 'k')) scale = 1e3;
  if (!text.empty() && (text.back() == 'M' || text.back() == 'm')) scale = 1e6;
  if (scale != 1) text.pop_back();
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return std::nullopt;
  return value * scale;
}

std::string PathOf(const Object& object) { return Replace(object.Path(), "(Clone)", ""); }

// The number that a shown label under the target reads, if there is one.
std::optional<double> ShownNumber(const std::string& target) {
  const std::vector<Ref<Object>> found = Target(target).Matches();
  if (found.empty()) return std::nullopt;
  for (const Ref<Text>& label : found.front()->GetAllInChildren<Text>()) {
    if (IsShown(label->GetObject())) return ParsePrice(label->PlainContent());
  }
  return std::nullopt;
}

// The room panel and the rent panel, which have the pets' pages in the pet district.
std::string RoomPanel() { return std::string(RoomUpdateUI::GetAssetPathAtt().Name()); }
std::string RentPanel() { return std::string(RoomRentUI::GetAssetPathAtt().Name()); }

std::string Stamp(double minutes) {
  const int whole = static_cast<int>(minutes);
  return fmt::format("{}:{:02}:{:02}", whole / 60, whole % 60,
                     static_cast<int>((minutes - whole) * 60));
}

}  // namespace

std::string BalanceTimeline::Print() const {
  std::string out;
  for (const Event& event : events)
    out += fmt::format("{:>8}  {}\n", Stamp(event.minute), event.what);
  const auto at = [](std::optional<double> minute) {
    return minute ? Stamp(*minute) : std::string("never");
  };
  out += fmt::format(
      "\nplayed {}; first tenant {}; second zone {}; third zone {}; last level {}\n", Stamp(played),
      at(first_tenant), at(zone_opened.size() > 0 ? std::optional(zone_opened[0]) : std::nullopt),
      at(zone_opened.size() > 1 ? std::optional(zone_opened[1]) : std::nullopt), at(last_level));
  out += fmt::format(
      "longest stretch with nothing bought or claimed: {:.1f} min in the first half hour, {:.1f} "
      "min in all\nslowest mission {} took {:.1f} min; lowest coins {:.0f}; missions left: {}\n",
      longest_idle_first_half_hour, longest_idle, slowest_mission, slowest_mission_minutes,
      lowest_coins, fmt::join(missions_left, " "));
  return out;
}

std::string CareerTimeline::Print() const {
  std::string out;
  for (size_t i = 0; i < districts.size(); ++i) {
    const BalanceTimeline& district = districts[i];
    for (const BalanceTimeline::Event& event : district.events) {
      out += fmt::format("{:>9}  district {}  level {:>2}  {:>8}  {}\n",
                         Stamp(arrived[i] + event.minute), district.district, event.level,
                         Stamp(event.minute), event.what);
    }
  }
  for (size_t i = 0; i < districts.size(); ++i) {
    const BalanceTimeline& district = districts[i];
    out += fmt::format(
        "\ndistrict {}: arrived {}, last level {} ({} there), slowest mission {} took {:.1f} min, "
        "longest stretch with nothing bought or claimed {:.1f} min ({:.1f} in the first half "
        "hour), lowest coins {:.0f}",
        district.district, Stamp(arrived[i]),
        district.last_level ? Stamp(arrived[i] + *district.last_level) : "never",
        district.last_level ? Stamp(*district.last_level) : "-", district.slowest_mission,
        district.slowest_mission_minutes, district.longest_idle,
        district.longest_idle_first_half_hour, district.lowest_coins);
    if (district.next_bought && district.last_level) {
      out += fmt::format("; the next bought {:.1f} min after the last level",
                         *district.next_bought - *district.last_level);
    }
  }
  out += fmt::format(
      "\nthe whole career: {}; longest stretch with nothing bought or claimed {:.1f} min\n",
      finished ? Stamp(*finished) : "unfinished", longest_idle);
  return out;
}

BalanceBot::BalanceBot(LaunchOptions options) : options_(std::move(options)) {}

BalanceBot::~BalanceBot() {
  runner_.reset();
  engine_.reset();
}

// Measures the stretch since the last purchase or claim, which ends now.
void BalanceBot::Acted() {
  const double now = Minute();
  timeline_.longest_idle = std::max(timeline_.longest_idle, now - last_action_);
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

bool BalanceBot::Reachable(const std::string& target) const {
  return Target(target).Reach().has_value();
}

bool BalanceBot::TryTap(const std::string& target) {
  if (!Reachable(target)) return false;
  Lines("tap " + target);
  return true;
}

void BalanceBot::Lines(const std::string& script) {
  try {
    runner_->Play(script, "balance bot");
  } catch (const ScriptError&) {
    fmt::print(stderr, "{}\nThe bot's play so far:\n{}", printed_.str(), timeline_.Print());
    throw;
  }
}

// A room beyond where the camera may go is out of the player's reach too; anything else that goes
// wrong on the way fails the play.
bool BalanceBot::TryLook(const std::string& target) {
  for (const char* first : {"", "zoom -4\n"}) {
    try {
      runner_->Play(first + ("look " + target), "balance bot");
      return true;
    } catch (const ScriptError& error) {
      const std::string_view why = error.what();
      if (why.find("off screen") == why.npos && why.find("brought into view") == why.npos &&
          why.find("world is covered") == why.npos) {
        throw;
      }
      BackToDistrict();
    }
  }
  if (out_of_reach_.insert(target).second) Note(target + " cannot be brought into view");
  return false;
}

// Whether the panel came. A tap on a room may meet a tenant walking past, or a tenant's story.
bool BalanceBot::AwaitPanel(const std::string& panel) {
  for (int i = 0; i < 6; ++i) {
    Lines("wait 0.4");
    if (Reachable(panel + "/Close")) return true;
  }
  BackToDistrict();
  return false;
}

double BalanceBot::Coins() const { return GameManager::Instance()->GetCoin(); }

// Whether the level is its district's last: the next, if there is one, opens another district.
bool IsDistrictsLastLevel(int level) {
  if (level >= ProsperityLevelManager::MaxProsperityLevel()) return true;
  const auto district = [](int of) {
    return DistrictOfZone(ProsperityLevelReps().GetByPK(of).ConditionLockZoneID());
  };
  return level > 0 && district(level + 1) != district(level);
}

// Finished, and in a zone that is open.
bool IsOpen(const RoomInfo& room) {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  const Ref<BuildingZone> zone = rooms->GetZoneByRoomID(room.RoomID());
  return zone && zone->ZoneId() <= OpenedZoneID() && rooms->GetRoomIsOpened(room.RoomID());
}

// A new player's first minute: the privacy terms, agreed to, and the opening comic, read page by
// page, since a tap while a page is still coming in does nothing.
void BalanceBot::Welcome() {
  Lines(
      "wait-for PrivacyUI 30\ntap PrivacyUI/AgreeToggle\ntap PrivacyUI/EnterGame\n"
      "wait-for CartoonCanvas/Pages 30");
  for (int taps = 0; taps < 40; ++taps) {
    Lines("wait 1");
    if (!TryTap("CartoonCanvas/Pages")) break;
  }
  Lines("wait-gone CartoonCanvas 5");
}

// The district before finished by the developers' panel (its every zone built, furnished and let,
// which is its last level, with coins to spare), then the next bought from the district panel and
// travelled to, as tests/journeys/boot/travel.play and sunset_bay/travel.play do it.
void BalanceBot::ArriveFromTheDistrictBefore() {
  // Every district has three zones.
  const int last_zone_before = 3 * (arrive_in - 1);
  Lines(fmt::format(
      "tap MainUI/TestUI/Debug\nwait-for DebugUI/ZoneId 2\ntap DebugUI/ZoneId\ntype {0}\n"
      "tap DebugUI/OpenZone\ntap PrivacyUI/AgreeToggle\ntap PrivacyUI/EnterGame\n"
      "wait-for MainUI/TopMenu 60\nwait 3\nwait-for MainUI/Districts/RedDot 2\n"
      "tap MainUI/Districts\nwait 1\ntap ChangeSceneUI/NextButton\nwait 1\n"
      "wait-for ChangeSceneUI/CanBuyGo 1\ntap ChangeSceneUI/BuySceneBtn\nwait 0.5\n"
      "expect pref GetMaxSceneIDKey = {1}\ntap ChangeSceneUI/ChangeSceneBtn\n"
      "wait-for LoadingUI/SceneIcon 1\nwait-gone LoadingUI 10\nexpect pref CurrentSceneID = {1}\n"
      "wait-for GuideUI 10",
      last_zone_before, arrive_in));
}

// A new player leaves building, the water, the power and the shops alone until the landlady speaks
// of them; else their chains would never come.
bool BalanceBot::Taught(int chain) const {
  return !new_player_ || std::ranges::find(timeline_.chains, chain) != timeline_.chains.end();
}

// A tutorial that starts on the way takes every tap until it is followed to its end.
bool BalanceBot::FollowGuide() {
  if (!GuideUI::IsOpen()) return false;
  const int chain = GuideUI::Instance()->CurGuideId() / 1000 * 1000 + 1;
  Note(fmt::format("followed the tutorial's chain {}", chain));
  const std::string shots = (guide_shots / std::to_string(chain)).string();
  const double before = Coins();
  Lines(guide_shots.empty() ? "follow-guide" : fmt::format("follow-guide \"{}\"", shots));
  timeline_.chains.push_back(chain);
  // The chain that builds the first new room has the player pay for it.
  if (Coins() < before) Note(fmt::format("paid {:.0f} in the chain", before - Coins()), true);
  return true;
}

void BalanceBot::BackToDistrict() {
  for (int i = 0; i < 10; ++i) {
    if (FollowGuide()) continue;
    // A notice is read and answered; its answer may start a chain.
    if (TryTap("NormalNoticeUI/Confirm")) {
      Note("read a notice");
      Lines("wait 1");
      continue;
    }
    // The valley's delivery news is read to its end, a tap a line, as each line finishes.
    if (Reachable("DeliveryEventUI/Background")) {
      Note("watched the delivery news");
      for (int wait = 0; wait < 60 && Reachable("DeliveryEventUI/Background"); ++wait) {
        Lines(Reachable("DeliveryEventUI/ArrowObj") ? "tap DeliveryEventUI/Background\nwait 0.3"
                                                    : "wait 0.5");
      }
      continue;
    }
    if (Reachable("MainUI/Missions")) return;
    Lines("back\nwait 0.6");
  }
}

// Watches the district for what the timeline tells.
void BalanceBot::Look() {
  const int tenants = RoomManager::Instance()->GetHaveRenterRoomCount();
  if (tenants > tenants_) {
    if (!timeline_.first_tenant) timeline_.first_tenant = Minute();
    Note(fmt::format("tenants in {} rooms", tenants));
  }
  tenants_ = tenants;
  const int level = ProsperityLevelManager::Instance()->CurProsperityLevel();
  if (level > level_ && level_ > 0) {
    timeline_.levels.push_back(Minute());
    level_ = level;
    Note(fmt::format("prosperity level {}", level));
  }
  level_ = std::max(level_, level);
  if (IsDistrictsLastLevel(level_) && !timeline_.last_level) {
    timeline_.last_level = Minute();
  }
  const int zone = OpenedZoneID();
  if (zone > zone_ && zone_ > 0) {
    timeline_.zone_opened.push_back(Minute());
    Note(fmt::format("zone {} opened", zone));
    out_of_reach_.clear();
  }
  zone_ = std::max(zone_, zone);
  timeline_.lowest_coins = std::min(timeline_.lowest_coins, Coins());

  const std::vector<int>& current = MissionManager::Instance()->CurMissionIDs();
  for (int id : current) {
    if (std::ranges::find(given_, id, &std::pair<int, double>::first) == given_.end()) {
      given_.emplace_back(id, Minute());
    }
  }
}

bool BalanceBot::ClaimMissions() {
  // The HUD's marker says when there is something to claim.
  if (Target("MainUI/Missions/RedDot").Matches().empty()) return false;
  if (!TryTap("MainUI/Missions")) return false;
  Lines("wait-for MissionUI 2\nwait 0.5");
  bool claimed = false;
  for (bool again = true; again;) {
    again = false;
    for (int id : std::vector(MissionManager::Instance()->CurMissionIDs())) {
      if (!TryTap(fmt::format("MissionUI/Mission{}/Claim", id))) continue;
      Lines("wait 0.6");
      const auto given = std::ranges::find(given_, id, &std::pair<int, double>::first);
      const double waited = given == given_.end() ? 0 : Minute() - given->second;
      Note(fmt::format("mission {} claimed after {:.1f} min", id, waited), true);
      if (waited > timeline_.slowest_mission_minutes) {
        timeline_.slowest_mission = id;
        timeline_.slowest_mission_minutes = waited;
      }
      claimed = again = true;
      break;
    }
  }
  BackToDistrict();
  return claimed;
}

bool BalanceBot::Recruit(int career, bool or_any) {
  if (!TryTap(RoomPanel() + "/TenantTab")) return false;
  Lines("wait 0.3");
  if (!TryTap(RoomPanel() + "/Recruit")) return false;
  const std::string rent = RentPanel();
  Lines(fmt::format("wait-for {} 2\nwait 0.5", rent));
  bool chosen = false;
  if (career > 0) {
    const std::string tab = fmt::format("{}/Tabs/Career{}", rent, career);
    for (const Ref<Object>& area : Target(rent + "/Map").Matches().front()->Children()) {
      if (Reachable(tab)) break;
      for (const Ref<Object>& place : area->Children()) {
        if (Reachable(tab)) break;
        TryTap(PathOf(*place));
        Lines("wait 0.3");
      }
    }
    if (TryTap(tab)) Lines("wait 0.2");
    // A locked career shows what unlocks it in place of the button.
    chosen = Reachable(rent + "/UnlockInfo/Recruit");
    if (!chosen && !or_any) return false;
  }
  // Else any career that may be signed, wherever the search for that one left the map.
  const std::string recruit = rent + "/UnlockInfo/Recruit";
  const auto any_career = [&] {
    for (const Ref<Object>& area : Target(rent + "/Map").Matches().front()->Children()) {
      for (const Ref<Object>& place : area->Children()) {
        TryTap(PathOf(*place));
        Lines("wait 0.3");
        for (const Ref<Object>& each : Target(rent + "/Tabs").Matches().front()->Children()) {
          if (!IsShown(*each) || !TryTap(PathOf(*each))) continue;
          Lines("wait 0.2");
          if (Reachable(recruit)) return;
        }
      }
    }
  };
  if (!chosen && !Reachable(recruit)) any_career();
  const double before = Coins();
  if (!TryTap(recruit)) return false;
  if (Coins() >= before) return false;
  Lines(fmt::format("wait-for {0}/Sign 20\ntap {0}/Sign\nwait 1", rent));
  // A room with a bed to spare asks whether to look for a room-mate first; its second answer signs.
  if (TryTap("SecondConfirmUI/Cancel")) Lines("wait 1");
  Note(fmt::format("signed a tenant{}", chosen ? fmt::format(" ({})", career) : ""), true);
  return true;
}

bool BalanceBot::FollowMissions() {
  bool did = false;
  for (int id : std::vector(MissionManager::Instance()->CurMissionIDs())) {
    const MissionInfo* mission = MissionManager::Instance()->Find(id);
    if (!mission || mission->CheckMissionIsCompleted()) continue;
    const bool supply = mission->mission_type == MissionType::UpgradeWater ||
                        mission->mission_type == MissionType::UpgradeElectric;
    if (supply && !Taught(kSupplyChain)) continue;
    BackToDistrict();
    if (!TryTap("MainUI/Missions")) continue;
    Lines("wait-for MissionUI 2\nwait 0.5");
    if (!TryTap(fmt::format("MissionUI/Mission{}/Go", id))) {
      BackToDistrict();
      continue;
    }
    Lines("wait 1.5");
    const double before = Coins();
    switch (mission->mission_type) {
      case MissionType::Recruit:
        if (Recruit(mission->IntParam(0))) {
          did = true;
          Lines("wait 10");
          const MissionInfo* now = MissionManager::Instance()->Find(id);
          Note(fmt::format("mission {}: {}/{}", id, now ? now->Progress().current : -1,
                           now ? now->Progress().target : -1));
        }
        break;
      case MissionType::UnlockRoom:
      case MissionType::UnlockFacility:
      case MissionType::UnlockPublicService:
        if (BuildCheapest()) {
          did = true;
        } else {
          SaveForMissionBuild();
        }
        break;
      default:
        for (const char* upgrade : {"Piece/Upgrade", "Upgrade"}) {
          if (TryTap(upgrade)) break;
        }
        Lines("wait 0.5");
        if (Coins() < before) {
          did = true;
          Note(fmt::format("mission {}: upgraded for {:.0f}", id, before - Coins()), true);
        }
    }
    BackToDistrict();
  }
  return did;
}

// The career that an open mission asks a tenant of: a player who has one to find signs it in the
// next room that comes free, since a zone's rooms may all be let before the mission is done.
int BalanceBot::WantedCareer() const {
  for (int id : MissionManager::Instance()->CurMissionIDs()) {
    const MissionInfo* mission = MissionManager::Instance()->Find(id);
    if (mission && mission->mission_type == MissionType::Recruit &&
        !mission->CheckMissionIsCompleted()) {
      return mission->IntParam(0);
    }
  }
  return 0;
}

bool BalanceBot::FindTenants() {
  bool did = false;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    if (!IsOpen(*room) || !room->RoomIdle()) continue;
    if (Coins() < 40) break;
    const std::string name = fmt::format("Room{}", room->RoomID());
    BackToDistrict();
    if (!TryLook(name) || !TryTap(name) || !AwaitPanel(RoomPanel())) continue;
    did = Recruit(WantedCareer(), true) || did;
    BackToDistrict();
  }
  return did;
}

// A mission's career that no free room takes: once the rooms of its zones are all let, a player
// who follows the missions sends a tenant of another career away from a room for one there, after
// a while, and signs the career asked for.
bool BalanceBot::MakeRoomForMission() {
  for (int id : MissionManager::Instance()->CurMissionIDs()) {
    const MissionInfo* mission = MissionManager::Instance()->Find(id);
    if (!mission || mission->mission_type != MissionType::Recruit ||
        mission->CheckMissionIsCompleted()) {
      continue;
    }
    const auto given = std::ranges::find(given_, id, &std::pair<int, double>::first);
    if (given == given_.end() || Minute() - given->second < kWaitBeforeSendingAway) continue;
    const int career = mission->IntParam(0);
    const ProfessionRow row = ProfessionReps().GetByPK(career);
    if (!row || row.NeedProsperityLv() > level_) continue;
    std::vector<Ref<RoomInfo>> rooms;
    for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
      if (IsOpen(*room) && std::ranges::count(row.ZoneRestrict(), room->belong_zone_id) > 0)
        rooms.push_back(room);
    }
    // A free room is for FindTenants.
    if (std::ranges::any_of(rooms, [](const auto& room) { return room->RoomIdle(); })) continue;
    for (const Ref<RoomInfo>& room : rooms) {
      if (room->max_renter_num != 1) continue;
      const std::string name = fmt::format("Room{}", room->RoomID());
      const std::string panel = RoomPanel();
      BackToDistrict();
      if (!TryLook(name) || !TryTap(name) || !AwaitPanel(panel)) continue;
      if (!TryTap(panel + "/TenantTab")) continue;
      Lines("wait 0.3");
      if (!TryTap(panel + "/Evict")) continue;
      Lines(fmt::format("tap {0}/Notice/Confirm\nwait-for {0}/Recruit 60", panel));
      Note(fmt::format("sent the tenant of {} away for mission {}", name, id));
      Recruit(career, true);
      BackToDistrict();
      return true;
    }
  }
  return false;
}

// In the open build list: the cheapest row whose price is shown and paid.
bool BalanceBot::BuildCheapest() {
  if (!Taught(kFirstRoomChain)) return false;
  if (!Reachable("ManagementUI/Close")) {
    BackToDistrict();
    if (!TryTap("MainUI/Management")) return false;
    Lines("wait-for ManagementUI 2\nwait 0.5");
  }
  std::vector<std::pair<double, std::string>> offers;
  cheapest_short_.reset();
  for (const Ref<Object>& button : Target("ManagementUI/Build").Matches()) {
    const std::string path = PathOf(*button);
    if (path.find("/Rows/") == std::string::npos) continue;
    // A shop's or an amenity's row tells what a visitor pays.
    const std::string row = path.substr(0, path.rfind("/Build"));
    if (!Taught(kHappyTenantsChain) && level_ < kLevelShopsWait &&
        !Target(row + "/About/Business").Matches().empty()) {
      continue;
    }
    const auto price = ShownNumber(path + "/Coins/Value");
    if (!price) continue;
    if (*price <= Coins()) {
      offers.emplace_back(*price, path);
    } else if (!cheapest_short_ || *price < *cheapest_short_) {
      cheapest_short_ = price;
    }
  }
  std::ranges::sort(offers);
  bool built = false;
  for (const auto& [price, path] : offers) {
    const double before = Coins();
    Lines("look " + path);
    if (!TryTap(path)) continue;
    Lines("wait 0.5");
    if (Coins() < before) {
      const std::string row = path.substr(path.rfind("/Rows/") + 6);
      Note(fmt::format("built {} for {:.0f}", row.substr(0, row.find('/')), before - Coins()),
           true);
      // The camera flies to the site.
      Lines("wait 3");
      built = true;
      saving_for_ = 0;
      break;
    }
    // Paid for in coins but not built: the water or the power is short.
    std::string asked;
    for (const char* supply : {"Water", "Power"}) {
      const auto needed = ShownNumber(fmt::format("{}/{}/Value", path, supply));
      const auto left = ShownNumber(fmt::format("MainUI/TopBar/{}/Value", supply));
      supply_wanted_ = std::max(supply_wanted_, needed.value_or(0));
      asked += fmt::format(" {} {:.0f} of {:.0f};", supply, needed.value_or(0), left.value_or(0));
    }
    if (asked != refused_) Note("a build refused, asking" + asked);
    refused_ = asked;
    if (!Reachable("ManagementUI/Close")) break;
  }
  BackToDistrict();
  return built;
}

// A mission's build that the coins do not reach yet: a player following the missions puts coins by
// for it a while, rather than spending them all on furniture as they come. The build list that the
// mission's Go opens is scrolled to its row, and shows no price for what is still locked.
void BalanceBot::SaveForMissionBuild() {
  if (saving_for_ > 0 || !cheapest_short_ || *cheapest_short_ == gave_up_on_) return;
  saving_for_ = *cheapest_short_;
  saving_since_ = Minute();
  Note(fmt::format("saving up {:.0f} for a mission's build", saving_for_));
}

// Whether coins are being put by, and so not spent on furniture or shops. Once they reach the sum
// they are kept for the build, which the next look at the build list makes.
bool BalanceBot::Saving() {
  if (saving_for_ == 0) return false;
  if (Minute() - saving_since_ <= kLongestSaving) return true;
  Note(fmt::format("gave up saving for {:.0f}", saving_for_));
  gave_up_on_ = saving_for_;
  saving_for_ = 0;
  return false;
}

bool BalanceBot::OpenNextZone() {
  BackToDistrict();
  if (!TryTap("MainUI/Management")) return false;
  Lines("wait-for ManagementUI 2\nwait 0.5");
  bool opened = false;
  if (!Target("ManagementUI/NextZone/Open").Matches().empty()) {
    Lines("look ManagementUI/NextZone/Open");
    const int zone = OpenedZoneID();
    TryTap("ManagementUI/NextZone/Open");
    Lines("wait 1");
    opened = OpenedZoneID() > zone;
    // What the zone's rooms will use must be spare first.
    if (!opened) {
      for (const char* supply : {"Water", "Power"}) {
        const auto needed = ShownNumber(fmt::format("ManagementUI/NextZone/Open/{}/Value", supply));
        supply_wanted_ = std::max(supply_wanted_, needed.value_or(0));
      }
    }
    if (opened) Lines("wait 5");
  }
  BackToDistrict();
  return opened;
}

// A sensible player keeps the supplies ahead of what the next builds take.
bool BalanceBot::RaiseSupplies() {
  bool did = false;
  for (const char* supply : {"Water", "Power"}) {
    const auto left = ShownNumber(fmt::format("MainUI/TopBar/{}/Value", supply));
    if (!left || *left >= std::max(15.0, supply_wanted_)) continue;
    // Unless a build has been refused for the lack of it.
    if (!Taught(kSupplyChain) && supply_wanted_ <= *left) continue;
    BackToDistrict();
    if (!TryTap(fmt::format("MainUI/{}", supply))) continue;
    Lines("wait 1.5");
    if (UpgradeShownPieces(1)) {
      did = true;
      supply_wanted_ = 0;
    }
    BackToDistrict();
  }
  return did;
}

// In an open furnishing panel: buys the next levels of its pieces, the cheapest first.
bool BalanceBot::UpgradeShownPieces(int most) {
  const std::vector<Ref<Object>> lists = Target("Pieces/Content").Matches();
  if (lists.empty()) return false;
  std::vector<std::pair<double, std::string>> offers;
  for (const Ref<Object>& piece : lists.front()->Children()) {
    if (!IsShown(*piece)) continue;
    const std::string path = PathOf(*piece);
    if (!TryLook(path) || !TryTap(path)) continue;
    Lines("wait 0.2");
    if (GrowShownShop()) return true;
    if (!Reachable("Piece/Upgrade") || Target("Upgrade/Offer").Matches().empty()) continue;
    if (const auto price = ShownNumber("Upgrade/Offer/Price")) offers.emplace_back(*price, path);
  }
  std::ranges::sort(offers);
  int bought = 0;
  for (const auto& [price, path] : offers) {
    if (bought >= most || price > Coins()) break;
    const double before = Coins();
    if (!TryLook(path) || !TryTap(path)) continue;
    Lines("wait 0.2");
    TryTap("Piece/Upgrade");
    Lines("wait 0.5");
    if (Coins() < before) ++bought;
  }
  return bought > 0;
}

bool BalanceBot::FurnishCheapest() {
  if (Saving()) return false;
  // The prosperity bar asks for every room to come along, so the least furnished go first.
  std::vector<Ref<RoomInfo>> rooms;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    if (IsOpen(*room)) rooms.push_back(room);
  }
  const auto complete = [](const Ref<RoomInfo>& room) {
    return RoomManager::Instance()->GetOneRoomComplete(room->RoomID());
  };
  std::ranges::stable_sort(rooms, {}, complete);
  int bought = 0;
  for (const Ref<RoomInfo>& room : rooms) {
    if (bought >= kUpgradesARound) break;
    const std::string name = fmt::format("Room{}", room->RoomID());
    BackToDistrict();
    if (!TryLook(name) || !TryTap(name) || !AwaitPanel(RoomPanel())) continue;
    const double before = Coins();
    if (UpgradeShownPieces(kPiecesAVisit)) {
      ++bought;
      Note(fmt::format("furnished {} for {:.0f}", name, before - Coins()), true);
    }
    BackToDistrict();
  }
  return bought > 0;
}

// The traits of a room's pets that none of its pieces serves, each with the pet's size, as the
// pets' cards show them unlit.
std::set<std::pair<EPetAttribute, EScaleType>> UnservedTraits(const RoomInfo& room) {
  std::set<std::pair<EPetAttribute, EScaleType>> traits;
  for (const Ref<RenterStateData>& renter : room.Renters()) {
    const Ref<PetStateData> pet = renter ? renter->renter_pet : nullptr;
    if (!pet || !pet->CurPetCfg) continue;
    for (const EPetAttribute trait : pet->CurPetCfg.PetAttribute()) {
      if (!room.HasPetFurniture(trait, pet->CurPetCfg.PetScale()))
        traits.emplace(trait, pet->CurPetCfg.PetScale());
    }
  }
  return traits;
}

bool HasOpenEmptySlot(const RoomInfo& room, int level) {
  return std::ranges::any_of(room.AllPetFurnitureSlotDic(), [&](const auto& entry) {
    return entry.second->GetPetFurnitureId() <= 0 && entry.second->NeedProsperityLevel() <= level;
  });
}

// A pet whose room serves none of its traits spends the day's plays in complaints, and its praise
// is what the pet district's levels ask for. So the player reads each pet's card and buys, in the
// room's pet-furniture tab, the cheapest piece of the pet's size that serves a trait left unlit,
// one into each open empty slot.
bool BalanceBot::FurnishForPets() {
  if (Saving()) return false;
  int bought = 0;
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    if (bought >= kUpgradesARound) break;
    if (!IsOpen(*room) || !HasOpenEmptySlot(*room, level_)) continue;
    const auto unserved = UnservedTraits(*room);
    const auto tried = pets_unserved_.find(room->RoomID());
    if (unserved.empty() || (tried != pets_unserved_.end() && tried->second == level_)) continue;
    const std::string name = fmt::format("Room{}", room->RoomID());
    BackToDistrict();
    if (!TryLook(name) || !TryTap(name) || !AwaitPanel(RoomPanel())) continue;
    const std::string panel = RoomPanel();
    Lines(fmt::format("tap {}/PetTab\nwait 0.5\ntap {}/PetFurnitureTab\nwait 0.5", panel, panel));
    const double before = Coins();
    const std::vector<Ref<Object>> slots = Target(panel + "/PetFurnitureItem").Matches();
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      const auto wanted = UnservedTraits(*room);
      if (wanted.empty()) break;
      TryTap(fmt::format("{}/PetFurnitureItem[{}]", panel, slot));
      Lines("wait 0.3");
      if (!TryTap(panel + "/GoShop")) continue;
      Lines("wait-for PetFurnitureShopUI/Rows 2\nwait 0.5");
      std::vector<std::pair<double, std::string>> offers;
      const std::vector<Ref<Object>> lists = Target("PetFurnitureShopUI/Rows/Content").Matches();
      for (const Ref<Object>& row : lists.empty() ? lists : lists.front()->Children()) {
        const std::string buy = PathOf(*row) + "/Buy";
        const PetFurnitureRow piece =
            PetFurnitureReps().GetByPK(std::atoi(row->Name().substr(20).c_str()));
        const auto price = ShownNumber(buy + "/Price");
        if (!piece || !price || *price > Coins() || !Reachable(buy)) continue;
        const bool serves = std::ranges::any_of(piece.FurnitureAttribute(), [&](auto trait) {
          return wanted.contains({static_cast<EPetAttribute>(trait), piece.FurnitureScale()});
        });
        if (serves) offers.emplace_back(*price, buy);
      }
      std::ranges::sort(offers);
      const double piece_before = Coins();
      if (!offers.empty()) {
        Lines("look " + offers.front().second);
        TryTap(offers.front().second);
        Lines("wait 0.5");
      }
      if (Coins() < piece_before) continue;
      TryTap("PetFurnitureShopUI/Close");
      Lines("wait 0.3");
      break;
    }
    if (Coins() < before) {
      ++bought;
      Note(fmt::format("bought {}'s pets a piece for {:.0f}", name, before - Coins()), true);
    } else {
      pets_unserved_[room->RoomID()] = level_;
    }
    BackToDistrict();
  }
  return bought > 0;
}

// The shops and amenities that stand in the district, as the world names them.
std::vector<std::string> BuiltVenues() {
  std::vector<std::string> venues;
  for (const char* list : {"SlotList", "PublicServiceSlotList"}) {
    for (const Ref<Object>& root : Target(list).Matches()) {
      std::vector<Ref<Object>> all = root->Children();
      for (size_t i = 0; i < all.size(); ++i) {
        for (const Ref<Object>& child : all[i]->Children()) all.push_back(child);
      }
      for (const Ref<Object>& each : all) {
        const std::string& name = each->Name();
        const bool shop = name.starts_with("Shop") && name.find('_') != name.npos;
        const bool amenity = std::string_view(list) == "PublicServiceSlotList" &&
                             each->Parent() == root && name.ends_with("Slot");
        if ((shop || amenity) && each->Active()) {
          venues.push_back(PathOf(*each));
        }
      }
    }
  }
  return venues;
}

// In a shop's panel: staff, so that it opens, and places for its customers, while they are cheap
// beside what the player has.
bool BalanceBot::StaffShownShop() {
  if (!TryTap("FacilityUpdateUI/StaffTab")) return false;
  Lines("wait 0.5");
  bool did = false;
  const std::vector<Ref<Object>> lists = Target("FacilityUpdateUI/StaffPage/Content").Matches();
  // Rows of one kind share a name: each is told by its place among them.
  std::map<std::string, int> rows_of_a_kind;
  for (const Ref<Object>& row : lists.empty() ? lists : lists.front()->Children()) {
    if (!row->Active()) continue;
    const std::string item = fmt::format("{}[{}]", PathOf(*row), rows_of_a_kind[PathOf(*row)]++);
    const std::string path = item + "/AddBtn";
    if (Target(path).Matches().empty()) continue;
    const auto count = ShownNumber(item + "/CountText");
    const auto price = ShownNumber(item + "/UnlockNeedCoinText");
    const bool staff = item.find("/EmployeeItem[") != std::string::npos;
    if (!count || !price || *count >= (staff ? 2 : 3)) continue;
    // A shop with none of a kind of its staff, or of a kind of its places, stays shut.
    if (*price > (*count == 0 ? Coins() : Coins() / (staff ? 2 : 4))) continue;
    const double before = Coins();
    if (!TryLook(path) || !TryTap(path)) continue;
    Lines("wait 0.5");
    if (Coins() < before) {
      Note(fmt::format("{} for {:.0f}", staff ? "hired staff" : "added a place", before - Coins()),
           true);
      did = true;
    }
  }
  TryTap("FacilityUpdateUI/FurnitureTab");
  Lines("wait 0.3");
  return did;
}

// A shop whose pieces have all reached its stage grows into the next, from the chosen piece.
bool BalanceBot::GrowShownShop() {
  const double before = Coins();
  if (!TryTap("FacilityUpdateUI/Piece/StageUpgrade")) return false;
  Lines("wait 0.5");
  if (TryTap("FacilityUpdateUI/StageNotice/Confirm")) Lines("wait 1");
  if (Coins() >= before) return false;
  Note(fmt::format("grew a shop for {:.0f}", before - Coins()), true);
  return true;
}

bool BalanceBot::RunVenues() {
  if (Saving()) return false;
  bool did = false;
  for (const std::string& venue : BuiltVenues()) {
    if (out_of_reach_.contains(venue)) continue;
    BackToDistrict();
    if (!TryLook(venue) || !TryTap(venue)) continue;
    Lines("wait 1");
    if (Reachable("FacilityUpdateUI/Close")) did = StaffShownShop() || did;
    const double before = Coins();
    if (UpgradeShownPieces(1)) {
      did = true;
      Note(fmt::format("upgraded {} for {:.0f}", venue.substr(venue.rfind('/') + 1),
                       before - Coins()),
           true);
    }
    BackToDistrict();
  }
  return did;
}

// The power plant, every few minutes or when the HUD flags a machine: each machine that is broken
// is replaced and each below half its life repaired, whatever the saving; then, unless saving, the
// model upgraded when it costs at most half the coins, and one part bought.
bool BalanceBot::RunPlant() {
  if (Target("WaterAndElectricRoom/PowerSystem/powermachineslot").Matches().empty()) return false;
  const bool flagged = Reachable("MainUI/OutageFlag");
  if (!flagged && plant_seen_ && Minute() - *plant_seen_ < kPlantEvery) return false;
  plant_seen_ = Minute();
  BackToDistrict();
  if (!TryTap("MainUI/Power") || !AwaitPanel("PowerMachineUI")) return false;
  bool did = false;
  const size_t slots = Target("WaterAndElectricRoom/PowerSystem/powermachineslot").Matches().size();
  for (size_t slot = 0; slot < slots && Reachable("PowerMachineUI/Close"); ++slot) {
    const double before = Coins();
    const auto replace = ShownNumber("PowerMachineUI/ReplaceNewBtn/Price");
    const auto repair = ShownNumber("PowerMachineUI/RepairBtn/Price");
    // The panel reads the life left as "left/most".
    std::vector<std::string> life;
    for (const Ref<Object>& rate : Target("PowerMachineUI/LifeCountRate").Matches()) {
      for (const Ref<Text>& label : rate->GetAllInChildren<Text>()) {
        life = Split(label->PlainContent(), "/");
      }
    }
    const bool worn = life.size() == 2 && std::stod(life[0]) * 2 <= std::stod(life[1]);
    if (Reachable("PowerMachineUI/ReplaceNewBtn") && replace && *replace <= Coins()) {
      TryTap("PowerMachineUI/ReplaceNewBtn");
      Lines("wait 0.5");
      if (Coins() < before)
        Note(fmt::format("replaced a machine for {:.0f}", before - Coins()), true);
    } else if (worn && Reachable("PowerMachineUI/RepairBtn") && repair && *repair <= Coins()) {
      TryTap("PowerMachineUI/RepairBtn");
      Lines("wait 0.5");
      if (Coins() < before)
        Note(fmt::format("repaired a machine for {:.0f}", before - Coins()), true);
    }
    if (!Saving()) {
      // The next model is offered beside the output part, which the panel opens on, once that
      // part is at its top.
      if (TryTap("PowerMachineUI/UpgradeMachineBtn")) {
        Lines("wait 0.5");
        const auto price = ShownNumber("PowerMachineUI/ComfirmUpgradeBtn/Price");
        const double model_before = Coins();
        if (price && *price <= Coins() / 2 && TryTap("PowerMachineUI/ComfirmUpgradeBtn")) {
          Lines("wait 1");
          if (Coins() < model_before) {
            Note(fmt::format("upgraded a machine's model for {:.0f}", model_before - Coins()),
                 true);
          }
        }
        TryTap("PowerMachineUI/UpgradeUI/Close");
        Lines("wait 0.3");
      }
      const double parts_before = Coins();
      if (UpgradeShownPieces(1)) {
        Note(fmt::format("upgraded a machine's part for {:.0f}", parts_before - Coins()), true);
      }
    }
    did = did || Coins() < before;
    if (!TryTap("PowerMachineUI/NextButton")) break;
    Lines("wait 0.5");
  }
  BackToDistrict();
  return did;
}

// In an open depot's stock panel: each goods that can be had is brought up to what the player
// keeps, twice that while the weather makes it cheap, for a share of the coins; or, when
// `short_only`, only what is short, for whatever the coins reach.
bool BalanceBot::StockShownDepot(bool short_only) {
  if (!TryTap("DeliveryCenterUI/PurchaseButton")) return false;
  Lines("wait-for DeliveryCenterPurchaseUI/Goods 2\nwait 0.8");
  bool bought = false;
  const std::vector<Ref<Object>> rows =
      Target("DeliveryCenterPurchaseUI/DeliveryPurchaseItemObj").Matches();
  // The rows follow the depot's shops, as its stock's slots do.
  for (size_t j = 0; j < rows.size(); ++j) {
    const std::string row = fmt::format("DeliveryCenterPurchaseUI/DeliveryPurchaseItemObj[{}]", j);
    if (!rows[j]->Active() || !Reachable(row + "/AddNumButton")) continue;
    const auto held =
        ShownNumber(fmt::format("DeliveryCenterPurchaseUI/Stock/Slot{}/Count", j + 1));
    const auto unit = ShownNumber(row + "/CurrentPrice/Value");
    const auto usual = ShownNumber(row + "/OriginalPrice/Value");
    if (!held || !unit || *unit <= 0) continue;
    const bool cheap = usual && *unit < *usual;
    const int kept = cheap ? 2 * kStockKept : kStockKept;
    if (short_only && *held > 0) continue;
    const double budget = short_only ? Coins() : Coins() * kStockShare;
    const int amount = std::min(kept - static_cast<int>(*held), static_cast<int>(budget / *unit));
    if (amount < 1) continue;
    std::string taps;
    for (int i = 1; i < amount; ++i) taps += fmt::format("tap {}/AddNumButton\n", row);
    if (!taps.empty()) Lines(taps);
    const double before = Coins();
    if (!TryTap(row + "/BuyButton")) continue;
    Lines("wait 0.3");
    if (Coins() < before) {
      Note(fmt::format("bought {} of a depot's goods for {:.0f}", amount, before - Coins()), true);
      bought = true;
    }
  }
  TryTap("DeliveryCenterPurchaseUI/Close");
  Lines("wait 0.3");
  return bought;
}

// The valley's delivery depots, every few minutes or when the HUD flags one short of stock: the
// flag leads to the depot that is short, whose missing goods are bought; then each depot of an open
// zone is visited, a courier hired while one costs at most half the coins, and its stock kept up,
// unless saving for a mission's build.
bool BalanceBot::RunDepots() {
  const Ref<DeliveryCenterManager> depots = DeliveryCenterManager::Instance();
  if (!depots) return false;
  const bool flagged = Reachable("MainUI/NotEnoughGoodsFlag");
  if (!flagged && depots_seen_ && Minute() - *depots_seen_ < kDepotsEvery) return false;
  depots_seen_ = Minute();
  bool did = false;
  if (flagged) {
    BackToDistrict();
    TryTap("MainUI/NotEnoughGoodsFlag");
    if (AwaitPanel("DeliveryCenterUI")) did = StockShownDepot(true);
    BackToDistrict();
  }
  for (const auto& [zone, depot] : depots->AllDeliverCenterInfo()) {
    if (!depot || zone > OpenedZoneID()) continue;
    const std::string centre = PathOf(depot->GetObject()) + "/Center";
    BackToDistrict();
    if (!TryLook(centre) || !TryTap(centre) || !AwaitPanel("DeliveryCenterUI")) continue;
    Lines("tap DeliveryCenterUI/StaffTab\nwait 0.5");
    const auto price = ShownNumber("DeliveryCenterUI/EmployeeBtn/Price");
    if (price && (*price == 0 || (!Saving() && *price <= Coins() / 2))) {
      const double before = Coins();
      if (TryTap("DeliveryCenterUI/EmployeeBtn")) Lines("wait 0.5");
      if (Coins() < before || *price == 0) {
        Note(fmt::format("hired a courier for {:.0f}", before - Coins()), true);
        did = true;
      }
    }
    Lines("tap DeliveryCenterUI/OrderTab\nwait 0.3");
    if (!Saving()) did = StockShownDepot(false) || did;
    BackToDistrict();
  }
  return did;
}

// Launches the game, at the title screen for a new player or in the district before.
void BalanceBot::Start() {
  if (arrive_in > 0) {
    const int before = arrive_in - 1;
    options_.scene = fmt::format("Scene{}_new", before);
    options_.debug = true;
    options_.prefs.emplace_back("GuideInfo", -1);
    options_.prefs.emplace_back("bFirstEnterGame", 1);
    if (before > 1) {
      // Bought and entered before, its power guide seen; the rent cap was told of in the first
      // district, as it is to a player who comes this far.
      options_.prefs.emplace_back("CurrentSceneID", before);
      options_.prefs.emplace_back("GetMaxSceneIDKey", before);
      options_.prefs.emplace_back("Sleepless_CityPowerGuide", 1);
      options_.prefs.emplace_back("RenterCannotAffordTips", 1);
    }
    // The bay's recruiting and pets lessons were seen there.
    if (before == 3) options_.prefs.emplace_back("Sunset_CityGuide", 1);
  }
  // The landlord's house is a game of its own, which tests/journeys/house/first_visit.play plays:
  // its comic counts as seen, so the bot stays in the district it is measuring.
  options_.prefs.emplace_back("BuildingSystemCartoonInfo", 1);
  engine_ = Launch(options_);
  runner_ = std::make_unique<Runner>(*engine_, printed_);
  // At the title screen, the game is new; then the tutorial hides the HUD's menu at first.
  new_player_ = !options_.scene.starts_with("Scene");
  if (new_player_) Welcome();
  if (arrive_in > 0) ArriveFromTheDistrictBefore();
  Lines("wait-for MainUI 30\nwait 1");
}

// What the bot knew of the district it left is no use in the next.
void BalanceBot::ResetDistrictState() {
  tenants_ = 0;
  level_ = 0;
  zone_ = 0;
  given_.clear();
  out_of_reach_.clear();
  supply_wanted_ = 0;
  cheapest_short_.reset();
  saving_for_ = 0;
  saving_since_ = 0;
  gave_up_on_ = 0;
  refused_.clear();
  plant_seen_.reset();
  pets_unserved_.clear();
  depots_seen_.reset();
  book_seen_.reset();
  cheapest_star_ = 0;
}

// The district's minutes count from now.
void BalanceBot::BeginDistrict() {
  start_ = Clock::RealNow();
  timeline_ = {};
  timeline_.district = GameDataManager::CurrentSceneID();
  timeline_.lowest_coins = Coins();
  Note(timeline_.district == 1
           ? fmt::format("a new game, with {:.0f} coins", Coins())
           : fmt::format("arrived in district {}, with {:.0f} coins", timeline_.district, Coins()));
  Look();
  last_action_ = 0;
  BackToDistrict();
}

void BalanceBot::PlayDistrict(double most_minutes) {
  while (Minute() < most_minutes && !timeline_.last_level && !(enough && enough(timeline_))) {
    // Each step says whether it did anything, which the timeline measures on its own.
    for (bool (BalanceBot::*step)() :
         {&BalanceBot::ClaimMissions, &BalanceBot::FollowMissions, &BalanceBot::FindTenants,
          &BalanceBot::MakeRoomForMission, &BalanceBot::OpenNextZone, &BalanceBot::RaiseSupplies,
          &BalanceBot::BuildCheapest, &BalanceBot::RunVenues, &BalanceBot::RunPlant,
          &BalanceBot::RunDepots, &BalanceBot::UseTheBook, &BalanceBot::FurnishForPets,
          &BalanceBot::FurnishCheapest, &BalanceBot::ClaimMissions}) {
      (this->*step)();
      Look();
    }
    BackToDistrict();
    Lines(fmt::format("wait {}", kPause));
  }
}

// The district's figures, as the play stands.
void BalanceBot::EndDistrict() {
  const double now = Minute();
  timeline_.longest_idle = std::max(timeline_.longest_idle, now - last_action_);
  if (last_action_ < 30) {
    timeline_.longest_idle_first_half_hour =
        std::max(timeline_.longest_idle_first_half_hour, std::min(now, 30.0) - last_action_);
  }
  // Where the play stands, for a run that ends short of the last level.
  const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  const ProsperityProgress progress = prosperity->GetCurProsperityProgressInfo(OpenedZoneID());
  Note(
      fmt::format("the end: {:.0f} coins, level {} and {}% on, {} rooms wanted, completions {}; "
                  "water {:.0f}, power {:.0f}",
                  Coins(), prosperity->CurProsperityLevel(), prosperity->GetCurProsperityProgress(),
                  progress.room_count, fmt::join(progress.completions, " "),
                  ShownNumber("MainUI/TopBar/Water/Value").value_or(0),
                  ShownNumber("MainUI/TopBar/Power/Value").value_or(0)));
  timeline_.played = now;
  timeline_.missions_left = MissionManager::Instance()->CurMissionIDs();
  for (int id : timeline_.missions_left) {
    const auto given = std::ranges::find(given_, id, &std::pair<int, double>::first);
    if (given != given_.end() && now - given->second > timeline_.slowest_mission_minutes) {
      timeline_.slowest_mission = id;
      timeline_.slowest_mission_minutes = now - given->second;
    }
  }
}

BalanceTimeline BalanceBot::Play(double most_minutes) {
  Start();
  BeginDistrict();
  PlayDistrict(most_minutes);
  EndDistrict();
  return timeline_;
}

// At a district's last level the map's marker shows the next district for sale. A player who wants
// it puts the coins by, claiming and letting as before but buying nothing, until its price is at
// hand; then buys it from the district panel and travels there. Whether it was bought.
bool BalanceBot::BuyNextDistrict(double most_minutes) {
  const int here = GameDataManager::CurrentSceneID();
  const auto open_next = [this] {
    BackToDistrict();
    if (!TryTap("MainUI/Districts")) return false;
    Lines("wait-for ChangeSceneUI 2\nwait 1\ntap ChangeSceneUI/NextButton\nwait 1");
    return Reachable("ChangeSceneUI/CanBuyGo");
  };
  // The price, as the shown page tells it.
  std::optional<double> price;
  for (int looks = 0; !price && looks < 60 && Minute() < most_minutes; ++looks) {
    if (open_next()) {
      for (const Ref<Object>& label : Target("ChangeSceneUI/BuyNeedCoin").Matches()) {
        const Ref<Text> text = label->Get<Text>();
        if (text && IsShown(*label)) price = ParsePrice(text->PlainContent());
      }
    }
    BackToDistrict();
    if (!price) Lines("wait 10");
  }
  if (!price) {
    Note("the next district never came up for sale");
    return false;
  }
  Note(fmt::format("saving up {:.0f} for the next district", *price));
  const double since = Minute();
  while (Coins() < *price && Minute() < most_minutes) {
    ClaimMissions();
    FindTenants();
    Look();
    BackToDistrict();
    Lines(fmt::format("wait {}", kPause));
  }
  if (Coins() < *price || !open_next()) return false;
  Lines("tap ChangeSceneUI/BuySceneBtn\nwait 0.5");
  if (GameDataManager::GetMaxSceneID() <= here) {
    Note("the next district's purchase was refused");
    return false;
  }
  timeline_.next_bought = Minute();
  Note(fmt::format("bought the next district for {:.0f}, after saving {:.1f} min", *price,
                   Minute() - since),
       true);
  Lines(
      "tap ChangeSceneUI/ChangeSceneBtn\nwait-for LoadingUI/SceneIcon 1\nwait-gone LoadingUI 10\n"
      "wait-for MainUI 30\nwait 1");
  return GameDataManager::CurrentSceneID() > here;
}

CareerTimeline BalanceBot::PlayCareer(double most_minutes) {
  CareerTimeline career;
  Start();
  double arrived = 0;
  for (;;) {
    ResetDistrictState();
    BeginDistrict();
    career.arrived.push_back(arrived);
    const double left = most_minutes - arrived;
    PlayDistrict(left);
    EndDistrict();
    // Once the player has been through the tutorial, each district's lessons come as they come.
    new_player_ = false;
    const bool last = level_ >= ProsperityLevelManager::MaxProsperityLevel();
    // The district's figures end at its last level; the career's take in the saving after it.
    const double idle = timeline_.longest_idle;
    const bool bought = timeline_.last_level && !last && BuyNextDistrict(left);
    career.longest_idle = std::max(career.longest_idle, timeline_.longest_idle);
    timeline_.longest_idle = idle;
    if (timeline_.last_level && last) career.finished = arrived + *timeline_.last_level;
    career.districts.push_back(timeline_);
    if (!bought) break;
    arrived += Minute();
  }
  return career;
}

}  // namespace doorstep
