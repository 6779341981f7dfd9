/*
 * Plays the running game and watches its tenants move in, follow their schedules, fall into
 * trouble and get evicted. A test either starts plainly and signs one teacher into a room, or
 * starts with the whole district let. It then lets game time pass, often collecting what it sees
 * inside the condition it waits on, and compares states, positions, sorting and rooms. Everything
 * is reached through the game's singletons, so the start has to come before any other helper.
 */
#include <map>
#include <set>

#include "characters/floors/floor_base.h"
#include "characters/grid/a_star.h"
#include "characters/grid/game_map.h"
#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/tenant/renter_state_data.h"
#include "characters/vehicle/car_state_data.h"
#include "core/camera/camera_move_controller.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "rooms/recruiting/contract.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/full_district.h"

namespace doorstep {
namespace {

using enum RenterStateType;

constexpr int kTeacher = 1005;
constexpr int kTopRoom = 10007;  // On the third floor.
// The sorting order expected of a tenant walking on the ground floor, well away from the doorstep.
constexpr int kStreetOrder = 3;

class TenantLifeTest : public DistrictTest {
 protected:
  static Ref<RoomInfo> Room(int id) { return RoomManager::Instance()->GetRoomByID(id); }
  static std::vector<Ref<RenterStateData>> Tenants() {
    return FindAllOfType<RenterStateData>(true);
  }
  static MapGrid& Grid() {
    return GameMapManager::Instance()->GetGameMap(GameMapType::eRole)->Grid();
  }
  static void SetHour(int hour) { TimeManager::Instance().SetTime({.hour = hour}); }

  // Fills the district, then restarts so that the game comes up with it. The listener is set only
  // after a short run, so lines logged during the start do not count; later ones at error level or
  // above fail the test.
  void StartFull() {
    Start();
    SaveFullDistrict();
    Restart();
    Play("wait 0.1");
    // A walk that cannot start is only logged.
    SetLogListener(
        [](LogLevel level, std::string_view line) { EXPECT_LT(level, LogLevel::kError) << line; });
  }

  // Finishes the building work first, then puts one candidate on the contract and signs it, which
  // makes the teacher renter 0 of the room. It also serves for a room that was let before and has
  // become idle again.
  Ref<RenterStateData> Sign(int room_id) {
    RoomManager::Instance()->FastFinishBuilding(room_id);
    Contract contract(Room(room_id));
    contract.AddCandidate(kTeacher);
    contract.Sign();
    return Room(room_id)->GetRenter(0);
  }
};

TEST_F(TenantLifeTest, EveryAnchorCanBeWalkedTo) {
  Start();
  const auto& points = *StateCommonPathfindingPoints::Instance();
  std::vector<Ref<Object>> anchors = points.spawn_point;
  const auto add = [&](const auto& more) {
    anchors.insert(anchors.end(), more.begin(), more.end());
  };
  add(points.rich_man_work_trans);
  for (int zone = 1; zone <= 3; ++zone) {
    EXPECT_EQ(points.RenterWorkTrans(zone).size(), 2u);
    add(points.RenterWorkTrans(zone));
    add(points.StrollTrans(zone));
  }
  ASSERT_EQ(RoomManager::Instance()->Rooms().size(), 32u);
  for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
    add(room->GetObject().Search("Anchors")->Children());
    add(room->RoomCleanTransList());
  }
  // Each search starts where the last one ended, so one search per anchor links them all in a
  // single chain, with no need to try every pair. The first merely goes from anchor 0 to itself.
  GridNode* from = Grid().GetNodeByWorldPos(anchors[0]->Position());
  for (const Ref<Object>& anchor : anchors) {
    GridNode* to = Grid().GetNodeByWorldPos(anchor->Position());
    ASSERT_TRUE(AStar::Instance().Search(Grid(), from, to)) << anchor->Path();
    from = to;
  }
}

TEST_F(TenantLifeTest, ANewcomerIsDrivenUpCarriesLuggageUpstairsAndCleans) {
  Start();
  const Ref<RenterStateData> tenant = Sign(kTopRoom);
  EXPECT_FALSE(tenant->GetObject().Active());
  ASSERT_TRUE(Within(10, [&] { return tenant->CurRenterState() == CheckIn; }));

  std::set<std::string> clips;
  std::set<std::string_view> layers;
  // The condition also collects: each time it is asked, it notes the clip and the layer of that
  // moment, until the check_in flag falls.
  ASSERT_TRUE(Within(180, [&] {
    clips.insert(tenant->SkeletonAnim()->AnimationName());
    layers.insert(tenant->SkeletonAnim()->SortingLayer());
    return !tenant->check_in;
  }));
  // A subset will do for the clips, as a short one may go unseen. The layers must be exactly these
  // four, which a set yields in sorted order: the way to the third floor passes through each of
  // them.
  EXPECT_THAT(clips, testing::IsSubsetOf({"RZ_XC", "RZ", "RZ_B", "RZ_QS"}));
  EXPECT_THAT(layers, testing::ElementsAre("Floor0", "Floor1", "Floor2", "Floor3"));
  EXPECT_TRUE(tenant->RenterInRoom());
  EXPECT_TRUE(Room(kTopRoom)->TurnOnLight());
  EXPECT_FALSE(FindOfType<CarStateData>());

  // The flag and the state end apart: with the tenant already in the room, the CheckIn state has
  // to last another 115 and be over by 125.
  const auto done = [&] { return tenant->CurRenterState() != CheckIn; };
  EXPECT_FALSE(Within(115, done));
  EXPECT_TRUE(Within(10, done));
}

TEST_F(TenantLifeTest, AWholeDayPassesWithEveryoneOnTheGridAndSortedWithTheirPlace) {
  StartFull();
  const auto tenants = Tenants();
  // More tenants than the 32 rooms means that at least one room is shared.
  ASSERT_GT(tenants.size(), 32u);
  std::map<int, std::set<RenterStateType>> states;
  std::set<int> slept;
  Within(kMinForOneDayInGame, [&] {
    for (const auto& tenant : tenants) {
      states[tenant->UniqueID()].insert(tenant->CurRenterState());
      const SkeletonAnimation& figure = *tenant->SkeletonAnim();
      if (figure.AnimationName().starts_with("sleep")) slept.insert(tenant->UniqueID());
      if (!tenant->IsPlayerInPathFinding()) continue;
      EXPECT_TRUE(Grid().GetNearestNodeByWorldPos(tenant->Position(), 0)) << tenant->RoomID();
      const RoomInfo& room = *tenant->OwnRoom();
      const Vec2 doorstep = tenant->OwnBuildingFloor()->GetFirstFloorEntryPos(room.RoomID());
      // The 4 units around the doorstep are left out, and so are the 1.5 around the room's entry
      // below: there the figure passes from one sorting to the other, and either may be seen.
      if (tenant->CurFloor() == BuildingLayer::Floor0 &&
          glm::distance(tenant->Position(), doorstep) > 4) {
        EXPECT_LE(SortingLayerValue(figure.SortingLayer()), SortingLayerValue("Floor0"));
        EXPECT_EQ(figure.SortingOrder(), kStreetOrder) << room.RoomID();
      }
      if (tenant->RenterInRoom() &&
          glm::distance(tenant->Position(), room.RoomEntry()->Position()) > 1.5f) {
        EXPECT_EQ(figure.SortingLayer(), EnumName(room.RoomLayer())) << room.RoomID();
        EXPECT_EQ(figure.SortingOrder(), room.RenterSortingOrder()) << room.RoomID();
      }
    }
    // Ends the day at the first failure; otherwise a misplaced tenant would be reported again at
    // every look.
    return HasFailure();
  });
  // Someone who falls into trouble at the day's change stays up with it, and lives no schedule.
  const auto troubled = [&](const auto& tenant) {
    return states[tenant->UniqueID()].contains(InTrouble);
  };
  EXPECT_LE(std::ranges::count_if(tenants, troubled), 1);
  // One who slept before the day's change may also have fallen into trouble at it.
  const auto rested = [&](const auto& tenant) {
    return slept.contains(tenant->UniqueID()) || troubled(tenant);
  };
  EXPECT_EQ(std::ranges::count_if(tenants, rested), std::ssize(tenants));
  // Each state on a tenant's schedule must have been seen at least once in the day, except the two
  // that may be too short to catch.
  for (const auto& tenant : tenants) {
    if (troubled(tenant)) continue;
    for (const auto& entry : tenant->StateTimeList()) {
      if (entry.state_type == OffWork || entry.state_type == OutHouse) continue;  // May be brief.
      EXPECT_THAT(states[tenant->UniqueID()], testing::Contains(entry.state_type))
          << tenant->Career();
    }
  }
}

// Looked at every game hour, nobody may walk without getting anywhere, nor keep one state all day.
TEST_F(TenantLifeTest, TenDaysWithEveryRoomLetLeaveNobodyStuck) {
  StartFull();
  const auto tenants = Tenants();
  ASSERT_GT(tenants.size(), 32u);
  // What the last hourly look found. The starting values match no real look, so neither check can
  // fail in a tenant's first hour.
  struct Seen {
    RenterStateType state = InValid;
    Vec2 position{};
    bool walking = false;
    int same_hours = 0;
  };
  std::map<int, Seen> seen;
  for (int hour = 0; hour < 10 * GAME_HOURS_OF_DAY; ++hour) {
    Play(Concat("wait ", REAL_MINUTES_OF_ONE_HOUR));
    for (const auto& tenant : tenants) {
      ASSERT_TRUE(tenant) << "a tenant left in hour " << hour;
      Seen& last = seen[tenant->UniqueID()];
      const bool walking = tenant->IsPlayerInPathFinding();
      EXPECT_FALSE(walking && last.walking && tenant->Position() == last.position)
          << "career " << tenant->Career() << " in hour " << hour;
      // A tenant in trouble waits for the landlord, for up to three days.
      const bool waits = tenant->CurRenterState() == InTrouble;
      // The first look in a state counts 0 and each further one adds 1, so the limit is reached
      // when a state is still there a full day after it was first seen. Waiting in trouble sets
      // the count back to 0.
      last.same_hours = !waits && tenant->CurRenterState() == last.state ? last.same_hours + 1 : 0;
      EXPECT_LT(last.same_hours, GAME_HOURS_OF_DAY)
          << "career " << tenant->Career() << " in hour " << hour;
      // Has to come after the checks, which compare with the look before. The new count is read
      // from the old record before it is overwritten.
      last = {tenant->CurRenterState(), tenant->Position(), walking, last.same_hours};
    }
    if (HasFailure()) return;
  }
}

TEST_F(TenantLifeTest, AfterARestartEveryoneIsWhereTheScheduleSays) {
  StartFull();
  for (const int hour : {3, 11, 20}) {
    SetHour(hour);
    Restart();
    Play("wait 0.3");
    const int64_t now = TimeManager::Instance().GetCurrentTimeForSeconds();
    // The clock has 60 units to the game hour, so hour 11 runs from 660 to 719; the short wait
    // after the restart must not carry it into the next hour.
    ASSERT_EQ(now / 60, hour);
    std::set<std::pair<float, float>> beds;
    // The list is fetched anew in each round, as the restart replaces the tenants of the round
    // before.
    for (const auto& tenant : Tenants()) {
      const auto due = std::ranges::find_if(tenant->StateTimeList(), [&](const auto& entry) {
        return RoleStateData::InTimeRange(now, entry.time.begin_time, entry.time.end_time);
      });
      const RenterStateType state = due->state_type;
      if (state == OffWork || state == OutHouse) continue;
      SCOPED_TRACE(Concat(hour, " o'clock, career ", tenant->Career()));
      EXPECT_EQ(tenant->CurRenterState(), state);
      // Someone at work is parked at kOffMap, and nobody else may be there.
      EXPECT_EQ(tenant->Position() == kOffMap, state == Work);
      EXPECT_EQ(tenant->RenterInRoom(), state == Sleep || state == InHouse);
      if (state != Sleep) continue;
      // Inserting a position already in the set gives false, so two sleepers in one spot fail. The
      // set is new for each hour.
      EXPECT_TRUE(beds.emplace(tenant->Position().x, tenant->Position().y).second);
    }
  }
}

TEST_F(TenantLifeTest, AnEvictionAtAnyMomentSoonFreesTheRoom) {
  StartFull();
  // Room after room, all through a day.
  const auto rooms = RoomManager::Instance()->Rooms();
  for (const Ref<RoomInfo>& room : rooms) {
    room->LetRoomRenterLeave();
    EXPECT_TRUE(Within(5, [&] { return room->RoomIdle(); })) << room->RoomID();
    // A condition that is never true simply lets the time pass. Here it spaces the evictions out,
    // so that they catch tenants in different parts of their day.
    Within(40, [] { return false; });
  }
  // In the van, on the pavement, on the stairs and while cleaning.
  for (const int minutes : {2, 30, 55, 110}) {
    Sign(kTopRoom);
    Within(minutes, [] { return false; });
    Room(kTopRoom)->LetRoomRenterLeave();
    EXPECT_TRUE(Within(5, [&] { return Room(kTopRoom)->RoomIdle(); })) << minutes;
  }
  // A room turns idle soon after the eviction, while its former tenant may still be on the way
  // out, so the tenants get far longer to be gone than the rooms to be free.
  EXPECT_TRUE(Within(240, [] { return Tenants().empty(); }));
  for (const Ref<RoomInfo>& room : rooms) {
    EXPECT_FALSE(room->TurnOnLight() || room->GetObject().Search("SleepLamp")->ActiveSelf())
        << room->RoomID();
    EXPECT_THAT(room->InHouseUsingIdxList(), testing::IsEmpty());
  }
}

TEST_F(TenantLifeTest, ATroubleKeepsAnyoneAtHomeUntilItIsHeard) {
  StartFull();
  const auto tenants = Tenants();
  for (const auto& tenant : tenants) tenant->ForceInTroubleState();
  Within(200, [] { return false; });
  for (const auto& tenant : tenants) {
    EXPECT_EQ(tenant->CurRenterState(), InTrouble);
    EXPECT_EQ(tenant->Position(), tenant->OwnRoom()->RoomCenter()->Position());
    // The trouble has to outlast the whole wait and end only through this call. The new state is
    // looked for after the game has run on a little.
    tenant->EndConsult(true);
    EXPECT_EQ(tenant->HasRefreshTroubleID(), 1);
  }
  Play("wait 1");
  for (const auto& tenant : tenants) EXPECT_NE(tenant->CurRenterState(), InTrouble);
}

TEST_F(TenantLifeTest, AVisitPaysItsPriceAndTheBuffUnlessItIsFree) {
  Start();
  const Ref<RenterStateData> tenant = Sign(kTopRoom);
  const float before = GameManager::Instance()->GetCoin();
  tenant->ConsumeCoin(0, true, 5);
  // The free visit before adds nothing, not even the buff of 5, and this one adds 10 + 5, so the
  // total is 15 and not 20.
  tenant->ConsumeCoin(10, true, 5);
  EXPECT_EQ(GameManager::Instance()->GetCoin(), before + 15);
}

TEST_F(TenantLifeTest, GazingWaitsAtTheWorkExitAndCanBeLeftWhenTheTenantIsGone) {
  StartFull();
  const auto tenants = Tenants();
  const auto at_work = [](const auto& tenant) { return tenant->Position() == kOffMap; };
  ASSERT_TRUE(Within(180, [&] { return std::ranges::any_of(tenants, at_work); }));
  const Ref<RenterStateData> worker = *std::ranges::find_if(tenants, at_work);
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();

  MainUI::Instance()->EnterOrQuitGazeModel(true, worker);
  Play("wait-for GazeModelUI/KeepGazeInfo 1 \n wait 4");
  // The worker's own position is off the map, so the camera must stand at the spot where the
  // tenant left for work instead of following.
  EXPECT_LT(glm::distance(camera->Position(), worker->WorkPosTrans()->Position()), 1);

  worker->OwnRoom()->LetRoomRenterLeave();
  Play("wait-gone GazeModelUI/KeepGazeInfo 2");
  // The reference turns false once the tenant is destroyed, even though it is still held here, so
  // the gaze outlives the one it was fixed on.
  ASSERT_TRUE(Within(240, [&] { return !worker; }));
  Play("wait 3");
  const Vec2 last_seen = camera->Position();
  Play("tap GazeModelUI/Back \n wait-for MainUI/TopBar 1 \n wait 1");
  // Leaving the gaze with nobody left to follow must neither keep a follower nor make the camera
  // jump.
  EXPECT_FALSE(camera->Follower());
  EXPECT_LT(glm::distance(camera->Position(), last_seen), 0.5f);
}

}  // namespace
}  // namespace doorstep
