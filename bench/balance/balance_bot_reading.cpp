/*
 * Turns on-screen text, object paths and district state into plain values for the bot's decisions.
 * The helpers keep no state of their own: each call reads the live screen or managers afresh, and
 * a missing number comes back as nullopt, not zero.
 */
#include "bench/balance/balance_bot_reading.h"

#include <fmt/format.h>

#include <cstdlib>

#include "city/prosperity/prosperity_level_manager.h"
#include "config/districts.h"
#include "platform/base/strings.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/text.h"
#include "playtest/target.h"
#include "rooms/building_zone.h"
#include "rooms/district_state.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/recruiting/panels/room_rent_ui.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "tables/prosperity_level.h"

namespace doorstep::balance {

// Commas go first and the suffix is popped before strtod, so "1,250" gives 1250 and "1.5K" gives
// 1.5 * 1000 = 1500. Text after a leading number is ignored; text without one gives nullopt.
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

std::optional<double> ShownNumber(const std::string& target) {
  const std::vector<Ref<Object>> found = Target(target).Matches();
  if (found.empty()) return std::nullopt;
  for (const Ref<Text>& label : found.front()->GetAllInChildren<Text>()) {
    // The first shown label settles the answer: if it holds no number the result is nullopt, and
    // later labels are not tried.
    if (IsShown(label->GetObject())) return ParsePrice(label->PlainContent());
  }
  return std::nullopt;
}

std::string RoomPanel() { return std::string(RoomUpdateUI::GetAssetPathAtt().Name()); }
std::string RentPanel() { return std::string(RoomRentUI::GetAssetPathAtt().Name()); }

std::string Stamp(double minutes) {
  const int whole = static_cast<int>(minutes);
  // Seconds are cut, not rounded: 75.5 minutes gives 1:15:30.
  return fmt::format("{}:{:02}:{:02}", whole / 60, whole % 60,
                     static_cast<int>((minutes - whole) * 60));
}

bool IsDistrictsLastLevel(int level) {
  if (level >= ProsperityLevelManager::MaxProsperityLevel()) return true;
  const auto district = [](int of) {
    return DistrictOfZone(ProsperityLevelReps().GetByPK(of).ConditionLockZoneID());
  };
  // The return above keeps level + 1 below or at the maximum, and level 0 stops here before any
  // row is read.
  return level > 0 && district(level + 1) != district(level);
}

bool IsOpen(const RoomInfo& room) {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  const Ref<BuildingZone> zone = rooms->GetZoneByRoomID(room.RoomID());
  // A room without a zone counts as closed.
  return zone && zone->ZoneId() <= OpenedZoneID() && rooms->GetRoomIsOpened(room.RoomID());
}

}  // namespace doorstep::balance
