// Tenants at the district's own noodle house: they queue, are served by its waiter, and pay.
#include <set>

#include "characters/activities/venue_visits.h"
#include "characters/tenant/renter_state_data.h"
#include "core/session/time_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_messages.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "facilities/staff/consume_service_manager.h"
#include "facilities/staff/employee_manager.h"
#include "platform/base/clock.h"
#include "rooms/recruiting/contract.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "save/scene/facilities.h"
#include "shell/app/game_app.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "tables/facility.h"
#include "tables/public_service.h"

namespace doorstep {
namespace {

// Sends tenants on visits to shops and amenities of a running district and checks that service
// happens, that visits end and that no point stays taken. The shop tests save a facility into a
// slot and restart so that the district loads it, then add staff and points, sign tenants, move
// the clock to just before their habit and poll with Within. BusyNoodleHouse brings the noodle
// house to the middle of a service for the tests that then disturb it, and ExpectEveryoneGoesOn is
// the check they share afterwards.
constexpr int kNoodleHouse = 10001;
constexpr int kWaiter = 1001;
// Equal to kWaiter in number but from another table: this id goes to ConsumeServiceManager, the
// waiter's to EmployeeManager. Swapping the two would compile and pass the same values.
constexpr int kTables = 1001;
constexpr int kTeacher = 1005;  // Has noodles at half past five.
// One tenant is signed per room, so this list caps what Sign can be asked for.
constexpr int kRooms[] = {10000, 10001, 10002, 10003};

class ShopVisitTest : public DistrictTest {
 protected:
  // With `amenity`, they go there in their mornings.
  std::vector<Ref<RenterStateData>> Sign(int count, int amenity = -1, int career = kTeacher) {
    std::vector<Ref<RenterStateData>> tenants;
    // The count must lie between 0 and 4: std::span::first past the end is undefined behaviour.
    for (const int room_id : std::span(kRooms).first(count)) {
      RoomManager::Instance()->FastFinishBuilding(room_id);
      Contract contract(RoomManager::Instance()->GetRoomByID(room_id));
      contract.AddCandidate(career);
      contract.Sign();
      tenants.push_back(RoomManager::Instance()->GetRoomByID(room_id)->GetRenter(0));
      // Written for each tenant after signing, since the spawn data is reached through the renter.
      // The default of -1 is written too, so the field never keeps whatever signing left in it.
      tenants.back()->CurRenterSpawnData()->need_public_service_type = amenity;
    }
    // EXPECT and not ASSERT, because the fatal form does a plain return, which a function with a
    // result cannot compile. A failure here is recorded and the test runs on.
    EXPECT_TRUE(AllMovedIn(tenants));
    return tenants;
  }

  // The noodle house with its waiter and one table, and four teachers coming for their noodles:
  // runs until one is served and another waits in the line.
  std::vector<Ref<RenterStateData>> BusyNoodleHouse() {
    Start();
    // The arguments are scene, slot and facility id. It has to come between Start and Restart: the
    // restart is what turns the saved id into a standing shop, which the hiring below needs.
    CommonSceneData::SaveFacilityId(1, 1, kNoodleHouse);
    Restart();
    EmployeeManager::Instance()->OnHireOneNewEmployeeNew(kNoodleHouse, kWaiter,
                                                         EFacilityType::Food);
    ConsumeServiceManager::Instance()->OnBuildOneConsumeServiceNew(kNoodleHouse, kTables);
    const auto tenants = Sign(4);
    // Five minutes before the teachers' noodles, so that they set out soon after the wait begins.
    SetClock(17, 25);
    const Ref<FacilityBuild> shop = Shop(kNoodleHouse);
    EXPECT_TRUE(Within(240, [&] {
      const Ref<NewCommonPointsQueue> queue = shop->NewPointsQueue();
      // Both halves are needed: a served tenant alone would leave no line to disturb. Four
      // teachers at a single table make the line form.
      return queue->GetCurServingRoleCount() > 0 && queue->Length() > 0;
    }));
    return tenants;
  }

  static Ref<FacilityBuild> Shop(int facility_id) {
    return FacilityManager::Instance()->GetFacilityBuildByFacilityId(facility_id);
  }

  static bool Visiting(const Ref<RenterStateData>& tenant) {
    const auto* visit = dynamic_cast<SubStateVisit*>(tenant->CurOuting());
    return tenant->CurRenterState() == RenterStateType::OutHouse && visit && visit->InSubState();
  }

  // Every visit ends, everyone who is still a tenant walks home, and no point stays taken.
  void ExpectEveryoneGoesOn(const std::vector<Ref<RenterStateData>>& tenants, int facility_id) {
    // Within counts game minutes, so everyone has four hours to finish.
    EXPECT_TRUE(Within(240, [&] {
      return std::ranges::none_of(tenants, [](const auto& tenant) {
        // A Ref turns false once its object is gone, so a tenant who was evicted counts as no
        // longer out and is never dereferenced.
        return tenant && tenant->CurRenterState() == RenterStateType::OutHouse;
      });
    }));
    // Looked up only after the wait and by the id passed in, so that after an upgrade the new
    // building is the one examined.
    const Ref<FacilityBuild> shop = Shop(facility_id);
    // With no shop under that id there are no points to examine, and the wait above is the whole
    // check.
    if (!shop) return;
    EXPECT_FALSE(shop->HasServiceTarget());
    for (const Ref<ConsumePointBase>& point : shop->GetConsumePointList()) {
      EXPECT_FALSE(point->HasServiceTarget()) << point->ConsumeId() << "/" << point->Index();
    }
  }

  static void SetClock(int hour, int minute) {
    TimeData time = TimeManager::Instance().Time();
    // Keeps the clock moving forward. At 18:00, a call for 17:25 compares 1080 with 1045 and lands
    // on the next day; at 9:00, 540 is less, so the day stays. An exact match also goes to the
    // next day.
    if (time.hour * 60 + time.minute >= hour * 60 + minute) ++time.day;
    time.hour = hour;
    time.minute = minute;
    TimeManager::Instance().SetTime(time);
  }
};

TEST_F(ShopVisitTest, TenantsQueueAreServedByTheWaiterAndPayAtTheNoodleHouse) {
  Start();
  CommonSceneData::SaveFacilityId(1, 1, kNoodleHouse);
  Restart();
  EmployeeManager::Instance()->OnHireOneNewEmployeeNew(kNoodleHouse, kWaiter, EFacilityType::Food);
  ConsumeServiceManager::Instance()->OnBuildOneConsumeServiceNew(kNoodleHouse, kTables);
  const Ref<FacilityBuild> shop =
      FacilityManager::Instance()->GetFacilityBuildByFacilityId(kNoodleHouse);
  ASSERT_TRUE(shop);
  const auto tenants = Sign(3);
  int served = 0;
  shop->GetObject();  // The shop keeps its queue on its own object.
  ASSERT_TRUE(shop->NewPointsQueue());
  SetClock(17, 25);
  bool looked = false;
  ASSERT_TRUE(Within(240, [&] {
    const int now = shop->NewPointsQueue()->GetCurServingRoleCount();
    // Keeps the peak, because the serving count is back at zero by the time the wait ends.
    served = std::max(served, now);
    if (now > 0 && !looked) {
      looked = true;
      Clock::SetTimeScale(1);
      Play("look Shop10001_left/CameraTarget");
    }
    // Before the first tenant arrives the shop has no target and nobody is out, so without the
    // test on served the wait would succeed at its first poll.
    return served > 0 && !shop->HasServiceTarget() &&
           std::ranges::none_of(tenants, [](const auto& tenant) {
             return tenant->CurRenterState() == RenterStateType::OutHouse;
           });
  }));
  EXPECT_GT(served, 0);
  // Every point is free again.
  for (const Ref<ConsumePointBase>& point : shop->GetConsumePointList()) {
    EXPECT_FALSE(point->HasServiceTarget());
  }
}

TEST_F(ShopVisitTest, DancersGatherOnTheSquareAndDanceTogether) {
  // Same number as kNoodleHouse, but a key of the public service table.
  constexpr int kDanceSquare = 10001;
  Start();
  PublicServiceManager::Instance()->GetPublicServiceSlotBySlotId(1)->OnSlotBuildFacility();
  Play("wait 0.1");
  // The build time plus a margin of 5 lets the construction run out across the restart, so the
  // square is there to be fetched below.
  Restart(PublicServiceReps().GetByPK(kDanceSquare).BuildTime() + 5);
  const Ref<PublicServiceBuild> square =
      PublicServiceManager::Instance()->GetPublicServiceBuildById(kDanceSquare);
  ASSERT_TRUE(square && square->NewPointsQueue());
  std::vector<ServiceTeamState> states;
  // Registered before any tenant is signed, so that the first state, checked through front() at
  // the end, is not missed. The lambda writes to states by reference.
  EventDispatchers::AddEventListener<TeamQueueStateChangedEvent>(
      NewQueueMessageCenter::Instance(), square.Get(),
      [&](const TeamQueueStateChangedEvent& event) { states.push_back(event.ChangedTeamState); });
  const auto tenants = Sign(3, static_cast<int>(EPublicServiceType::SquareDance));
  SetClock(6, 55);
  bool looked = false;
  int dancing = 0;
  std::set<double> starts;  // Of those on the square when the dance began.
  ASSERT_TRUE(Within(240, [&] {
    // The empty check must precede back(), which is undefined on an empty vector. looked makes the
    // snapshot happen once, at the first poll that sees the team busy.
    if (!looked && !states.empty() && states.back() == ServiceTeamState::Busy) {
      looked = true;
      dancing = square->NewPointsQueue()->GetCurServingRoleCount();
      for (const Ref<ConsumePointBase>& point : square->GetConsumePointList()) {
        // Equal times collapse in the set, so dancers who share one start leave a single entry,
        // while one who began apart would add a second.
        for (const auto& data : point->InteractingList()) starts.insert(data->NextActionTime);
      }
      Clock::SetTimeScale(1);
      Play("look SquareDanceSlot");
    }
    // looked holds the wait open until a dance has begun; an empty square before that would
    // otherwise satisfy the rest. It also guarantees that states is not empty when front() is
    // read.
    return looked && !square->HasServiceTarget() &&
           std::ranges::none_of(tenants, [](const auto& tenant) {
             return tenant->CurRenterState() == RenterStateType::OutPublicService &&
                    tenant->CurSubStateGoPublicService()->InSubState();
           });
  }));
  EXPECT_EQ(states.front(), ServiceTeamState::WaitingBegin);
  // Whoever had arrived began as one.
  EXPECT_GE(dancing, 1);
  EXPECT_EQ(starts.size(), 1u);
  // A square that is gone no longer hears a change of volume.
  square->DestroyObject();
  Play("wait 0.1");
  // Has no expectation of its own: the test passes if the call returns normally. The wait before
  // it gives the destruction time to take effect.
  GameApp::Instance()->ChangeVoL();
}

// Each change that a shop's panel can make, in the middle of a service.
TEST_F(ShopVisitTest, AWorkerDismissedInMidServiceLetsEveryoneGoOn) {
  const auto tenants = BusyNoodleHouse();
  EmployeeManager::Instance()->OnFireOneEmployeeNew(kNoodleHouse, kWaiter);
  ExpectEveryoneGoesOn(tenants, kNoodleHouse);
}

TEST_F(ShopVisitTest, APointRemovedInMidServiceLetsEveryoneGoOn) {
  const auto tenants = BusyNoodleHouse();
  ConsumeServiceManager::Instance()->OnRemoveConsumeServiceNew(kNoodleHouse, kTables);
  ExpectEveryoneGoesOn(tenants, kNoodleHouse);
}

TEST_F(ShopVisitTest, ATenantEvictedFromTheLineLeavesItAndTheOthersAreServed) {
  const auto tenants = BusyNoodleHouse();
  const Ref<NewCommonPointsQueue> queue = Shop(kNoodleHouse)->NewPointsQueue();
  // A negative index means the tenant is not in the line, so this picks one who is waiting.
  const auto waiting = std::ranges::find_if(
      tenants, [&](const auto& tenant) { return queue->InQueueIndex(tenant) >= 0; });
  ASSERT_NE(waiting, tenants.end());
  const Ref<RenterStateData> evicted = *waiting;
  RoomManager::Instance()
      ->GetRoomByID(evicted->CurRenterSpawnData()->rent_room_id)
      ->LetRoomRenterLeave();
  // The null check comes first so that the queue is not asked about a tenant who no longer exists.
  EXPECT_TRUE(Within(60, [&] { return !evicted || queue->InQueueIndex(evicted) < 0; }));
  ExpectEveryoneGoesOn(tenants, kNoodleHouse);
}

TEST_F(ShopVisitTest, AShopUpgradedInMidServiceLetsEveryoneGoOn) {
  constexpr int kCornerShop = 10003;
  constexpr int kSupermarket = 10008;
  constexpr int kNeighbour = 1007;  // Shops for groceries at nine.
  Start();
  CommonSceneData::SaveFacilityId(1, 3, kCornerShop);
  Restart();
  const FacilityRow corner = FacilityReps().GetByPK(kCornerShop);
  for (const int id : corner.EmployeeList()) {
    // Only rows whose NeedUnlock is 1 are hired here, and the points below follow the same rule.
    if (CommonQueueEmployeeReps().GetByPK(id).NeedUnlock() == 1) {
      EmployeeManager::Instance()->OnHireOneNewEmployeeNew(kCornerShop, id, corner.FType());
    }
  }
  for (const int id : corner.ConsumeList()) {
    if (CommonQueueConsumeReps().GetByPK(id).NeedUnlock() == 1) {
      ConsumeServiceManager::Instance()->OnBuildOneConsumeServiceNew(kCornerShop, id);
    }
  }
  const auto tenants = Sign(4, -1, kNeighbour);
  SetClock(8, 50);
  const Ref<FacilityBuild> shop = Shop(kCornerShop);
  // Unlike BusyNoodleHouse, this asks only for someone being served; a line is not required.
  ASSERT_TRUE(Within(240, [&] { return shop->NewPointsQueue()->GetCurServingRoleCount() > 0; }));
  // Slot 3 is where the corner shop was saved above, so this replaces the shop in which the
  // service is running.
  FacilityManager::Instance()->GetFacilitySlotBySlotId(3)->OnUpgradeFacility(kSupermarket);
  ExpectEveryoneGoesOn(tenants, kSupermarket);
  // The old building must be gone, not merely renumbered: the Ref taken before the upgrade has to
  // turn false.
  EXPECT_FALSE(shop);
}

// Every shop and amenity of the district, fully staffed, and every room let: two days pass with
// no fault, and no visit lasts for ever.
TEST_F(ShopVisitTest, AFullDistrictVisitsEveryVenueAndNobodyIsStuck) {
  Start();
  int longest_build = 0;
  for (const FacilityRow row : FacilityReps()) {
    // The staffing loop after the restart repeats this condition, so the two must change together
    // or staff would be hired for shops that were not saved.
    if (row.SceneId() == 1 && row.NeedProsperityLv() >= 0) {
      CommonSceneData::SaveFacilityId(1, row.SlotId(), row.Id());
    }
  }
  for (int slot = 1; slot <= 4; ++slot) {
    const Ref<PublicServiceSlot> plot =
        PublicServiceManager::Instance()->GetPublicServiceSlotBySlotId(slot);
    ASSERT_TRUE(plot);
    plot->OnSlotBuildFacility();
    // One restart serves all four plots, so it has to outlast the slowest: build times of 30 and
    // 50 would give a restart of 55.
    longest_build =
        std::max(longest_build, PublicServiceReps().GetByPK(plot->PublicServiceID()).BuildTime());
  }
  Play("wait 0.1");
  SaveFullDistrict();
  Restart(longest_build + 5);
  for (const FacilityRow row : FacilityReps()) {
    if (row.SceneId() != 1 || row.NeedProsperityLv() < 0) continue;
    for (const int id : row.EmployeeList()) {
      const CommonQueueEmployeeRow staff = CommonQueueEmployeeReps().GetByPK(id);
      if (staff.NeedUnlock() != 1) continue;
      // One hire for each entry in the price list, so a row with three prices gets three workers.
      // The points below are built out in the same way.
      for (int i = 0; i < staff.EmployeeMoney().size(); ++i) {
        EmployeeManager::Instance()->OnHireOneNewEmployeeNew(row.Id(), id, row.FType());
      }
    }
    for (const int id : row.ConsumeList()) {
      const CommonQueueConsumeRow points = CommonQueueConsumeReps().GetByPK(id);
      if (points.NeedUnlock() != 1) continue;
      for (int i = 0; i < points.ConsumUnlockCost().size(); ++i) {
        ConsumeServiceManager::Instance()->OnBuildOneConsumeServiceNew(row.Id(), id);
      }
    }
  }
  const auto tenants = FindAllOfType<RenterStateData>(true);
  // Guards against an almost empty district, in which the limit on visit length would hold without
  // proving much.
  ASSERT_GT(tenants.size(), 30u);
  std::map<int, int64_t> since;  // When each tenant's present visit began, in game minutes.
  int64_t longest = 0;
  std::set<int> venues_used;
  const auto visiting = [](const Ref<RenterStateData>& tenant) {
    const auto* shop = dynamic_cast<SubStateVisit*>(tenant->CurOuting());
    const auto* amenity = dynamic_cast<SubStateVisit*>(tenant->CurSubStateGoPublicService());
    return (tenant->CurRenterState() == RenterStateType::OutHouse && shop && shop->InSubState()) ||
           (tenant->CurRenterState() == RenterStateType::OutPublicService && amenity &&
            amenity->InSubState());
  };
  // The result is ignored on purpose: the condition is HasFailure, so running the full two days is
  // the good outcome and stopping early means something already failed.
  Within(2 * 24 * 60, [&] {
    const int64_t now = TimeManager::Instance().GetTotalTimeOfGame();
    for (const auto& tenant : tenants) {
      if (!tenant) continue;
      if (!visiting(tenant)) {
        // Forgets the start when a visit ends, so that the next one is timed afresh and not added
        // to the last.
        since.erase(tenant->UniqueID());
        continue;
      }
      // try_emplace leaves an existing entry alone. A tenant first seen at minute 1000 stores 1000
      // and measures 0; at 1090 the stored 1000 comes back and the visit measures 90.
      const int64_t begun = since.try_emplace(tenant->UniqueID(), now).first->second;
      longest = std::max(longest, now - begun);
    }
    for (const Ref<NewCommonPointsQueue>& queue : FindAllOfType<NewCommonPointsQueue>()) {
      // The queue type is folded into the key because ids repeat between tables: the noodle house
      // and the dance square are both 10001. Types 1 and 2 would make them 110001 and 210001, two
      // venues and not one.
      if (queue->GetCurServingRoleCount() > 0)
        venues_used.insert(queue->OwnerQueueInfo()->GetQueueOwnerId() +
                           100000 * static_cast<int>(queue->OwnerQueueInfo()->GetQueueType()));
    }
    return HasFailure();
  });
  // A long walk from the far zones and a full line take hours; a stuck visit would last the two
  // days.
  EXPECT_LT(longest, 16 * 60);
  // Most venues had visitors.
  EXPECT_GE(venues_used.size(), 8u);
}

}  // namespace
}  // namespace doorstep
