// What the bot decides about the missions and the tenants: claiming, following each mission's Go,
// saving for a mission's build, and signing the careers the missions ask for.

#include "bench/balance/balance_bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "bench/balance/balance_bot_reading.h"
#include "characters/tenant/renter_state_data.h"
#include "config/enum_names.h"
#include "core/camera/camera_move_controller.h"
#include "events/missions/mission_info.h"
#include "events/missions/mission_manager.h"
#include "platform/canvas/inspect.h"
#include "playtest/target.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "tables/profession.h"
#include "tables/room.h"

namespace doorstep {

using namespace balance;

namespace {

// How long the player holds back from furniture and shops to afford a mission's build, in minutes.
constexpr double kLongestSaving = 7;
// How long a recruit mission waits for a free room before the player makes one, in minutes.
constexpr double kWaitBeforeSendingAway = 15;

// A room mission whose room is not yet open at this level: its row in the build list shows what
// unlocks it in place of a price. The player puts coins by for the next room on offer, which the
// levels ask for, not for a shop or an amenity that happens to be the cheapest row short.
bool RoomStillLocked(const MissionInfo& mission, int level) {
  if (mission.mission_type != MissionType::UnlockRoom) return false;
  const RoomRow room = RoomReps().GetByPK(mission.IntParam(0));
  return room && room.NeedProsperityLv() > level;
}

// Whether the mission's room is already being built: its Go finds nothing of its own to save for.
bool RoomUnderWay(const MissionInfo& mission) {
  return mission.mission_type == MissionType::UnlockRoom &&
         RoomManager::Instance()->GetRoomUpdateRemainTime(mission.IntParam(0)) > 0;
}

// The careers whose day takes them to the shop of an open guest mission, as its card shows, each
// with that mission: a player who sends one of them away puts the mission off until another moves
// in.
std::map<int, int> CareersGuestMissionsWaitFor() {
  std::map<EFacilityType, int> shops;
  for (int id : MissionManager::Instance()->CurMissionIDs()) {
    const MissionInfo* mission = MissionManager::Instance()->Find(id);
    EFacilityType shop{};
    if (mission && mission->mission_type == MissionType::Reception &&
        !mission->CheckMissionIsCompleted() && ParseValue(mission->FirstParam(), shop)) {
      shops.emplace(shop, id);
    }
  }
  std::map<int, int> careers;
  if (shops.empty()) return careers;
  for (const ProfessionRow row : ProfessionReps()) {
    for (const EFacilityType shop : row.NeedFacilityType()) {
      if (const auto guest = shops.find(shop); guest != shops.end()) {
        careers.emplace(row.Id(), guest->second);
      }
    }
  }
  return careers;
}

// The career of a single room's tenant, 0 when it stands empty.
int CareerIn(const RoomInfo& room) {
  for (const Ref<RenterStateData>& renter : room.Renters()) {
    if (renter) return renter->Career();
  }
  return 0;
}

// Where the camera stood and how far it saw.
struct ViewBeforeGo {
  Vec2 position;
  float size;
};

ViewBeforeGo ViewNow() {
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  return {camera->Position(), camera->Size()};
}

// Once nothing follows, as the camera did before Go stayed: at once, in place of the glide that
// centres Go's place.
void LookBack(const ViewBeforeGo& view) {
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  if (camera->Follower()) return;
  camera->SetCameraOrthographicSize(view.size);
  camera->MoveToPos(view.position, {}, /*keep_size=*/true, /*dash=*/true);
  camera->set_null_when_static = false;  // As the camera was left by travelling back.
}

}  // namespace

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
  if (chosen) mission_careers_.insert(career);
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
    const ViewBeforeGo view = ViewNow();
    if (!TryTap(fmt::format("MissionUI/Mission{}/Go", id))) {
      BackToDistrict();
      continue;
    }
    Lines("wait 1.5");
    // Go leaves the camera on the place that it followed to; the bot looks back to where it
    // was, so that its round goes on from the view it always had.
    const bool went = static_cast<bool>(CameraMoveController::Instance()->Follower());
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
        } else if (!RoomUnderWay(*mission)) {
          SaveForMissionBuild(RoomStillLocked(*mission, level_));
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
    if (went) LookBack(view);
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
    // A tenant signed for a mission before goes last: a shop's guest mission may wait for that
    // career, and it may be the only one of its guests living there yet.
    const auto signed_for_a_mission = [this](const Ref<RoomInfo>& room) {
      return std::ranges::any_of(room->Renters(), [this](const Ref<RenterStateData>& renter) {
        return renter && mission_careers_.contains(renter->Career());
      });
    };
    std::ranges::stable_partition(rooms, std::not_fn(signed_for_a_mission));
    // A shop's guests are spared outright: once its mission is done they may go.
    const std::map<int, int> guests = CareersGuestMissionsWaitFor();
    for (const Ref<RoomInfo>& room : rooms) {
      if (room->max_renter_num != 1) continue;
      if (const auto guest = guests.find(CareerIn(*room)); guest != guests.end()) {
        if (spared_.emplace(room->RoomID(), guest->first).second) {
          Note(fmt::format("kept the tenant of Room{} ({}) from mission {}: a guest of mission {}",
                           room->RoomID(), guest->first, id, guest->second));
        }
        continue;
      }
      const std::string name = fmt::format("Room{}", room->RoomID());
      const std::string panel = RoomPanel();
      BackToDistrict();
      if (!TryLook(name) || !TryTap(name) || !AwaitPanel(panel)) continue;
      if (!TryTap(panel + "/TenantTab")) continue;
      Lines("wait 0.3");
      // Read before the tenant goes, so that the timeline tells whom each mission cost.
      const int leaving = CareerIn(*room);
      if (!TryTap(panel + "/Evict")) continue;
      Lines(fmt::format("tap {0}/Notice/Confirm\nwait-for {0}/Recruit 60", panel));
      Note(fmt::format("sent the tenant of {} ({}) away for mission {} (career {})", name, leaving,
                       id, career));
      Recruit(career, true);
      BackToDistrict();
      return true;
    }
  }
  return false;
}

// A mission's build that the coins do not reach yet: a player following the missions puts coins by
// for it a while, rather than spending them all on furniture as they come. The build list that the
// mission's Go opens is scrolled to its row, and shows no price for what is still locked.
void BalanceBot::SaveForMissionBuild(bool room_only) {
  const std::optional<double> short_of = room_only ? cheapest_room_short_ : cheapest_short_;
  if (saving_for_ > 0 || !short_of) return;
  // A sum given up on is spent freely for as long as it was saved for, and then saved for again:
  // given up for good, a mission's room waited until the furniture ran out (143 minutes).
  if (*short_of == gave_up_on_ && Minute() - gave_up_at_ <= kLongestSaving) return;
  saving_for_ = *short_of;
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
  gave_up_at_ = Minute();
  saving_for_ = 0;
  return false;
}

// A player saving for a build, with nothing else to buy meanwhile, watches the coins come in and
// builds once they reach the sum, rather than going round the whole district first.
void BalanceBot::BuildOnceSaved() {
  if (saving_for_ > 0 && Coins() >= saving_for_) BuildCheapest();
}

}  // namespace doorstep
