// The all-night mart of Neon Heights: its clerks dismissed while a tenant is at the till, and
// hired again an hour later.
#include "characters/tenant/renter_state_data.h"
#include "core/session/time_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/points/consume_point_base.h"
#include "facilities/queue/interaction_data.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/staff/consume_service_manager.h"
#include "facilities/staff/employee_manager.h"
#include "rooms/recruiting/contract.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "save/scene/facilities.h"
#include "support/district_test.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "tables/facility.h"

namespace doorstep {
namespace {

constexpr int kMart = 10010;
constexpr int kMartPlot = 2;
// The clock is later set to 14:55, five minutes before that hour.
constexpr int kGrillMaster = 1016;  // Shops at the mart at three in the afternoon.
// One tenant is signed into each of these rooms, so three share the career and its timetable and
// reach the till close together.
constexpr int kRooms[] = {20000, 20001, 20002};

class AllNightShopTest : public DistrictTest {
 protected:
  // Only the options are filled in here. The district itself is started by Start() in the test
  // body, which runs after the constructor.
  AllNightShopTest() {
    options_.scene = "Scene2_new";
    options_.prefs = {{"bFirstEnterGame", 1},    {"GuideInfo", -1},
                      {"CurrentSceneID", 2},     {"GetMaxSceneIDKey", 2},
                      {"scene2open_zone_id", 4}, {"Sleepless_CityPowerGuide", 1}};
  }

  // Looked up again on each call instead of being kept, because the test restarts the session
  // after the mart is saved to its plot.
  static Ref<FacilityBuild> Mart() {
    return FacilityManager::Instance()->GetFacilityBuildByFacilityId(kMart);
  }

  // Each clerk the mart can hire, once; the ids hired.
  static std::vector<int> HireClerks() {
    std::vector<int> hired;
    const FacilityRow row = FacilityReps().GetByPK(kMart);
    for (const int id : row.EmployeeList()) {
      const CommonQueueEmployeeRow staff = CommonQueueEmployeeReps().GetByPK(id);
      // Rows that do not ask for unlocking are passed over and do not show up in the result.
      if (staff.NeedUnlock() != 1) continue;
      // One hire per entry of the money list, so an id with three entries is hired three times and
      // stands three times in the result. The dismissal loop relies on this: it fires once per
      // element.
      for (int i = 0; i < staff.EmployeeMoney().size(); ++i) {
        EmployeeManager::Instance()->OnHireOneNewEmployeeNew(kMart, id, row.FType());
        hired.push_back(id);
      }
    }
    return hired;
  }

  // A tenant in service at a point where staff serve.
  static bool SomeoneAtTheTill() {
    for (const Ref<ConsumePointBase>& point : Mart()->GetConsumePointList()) {
      for (const auto& data : point->InteractingList()) {
        // This is a range test on the order of the enumerators, both ends included. A state added
        // between JustWaiting and WaitEndServer would count as being served as well.
        if (data->ServerStaff && data->CurState >= RenterInConsumePointState::JustWaiting &&
            data->CurState <= RenterInConsumePointState::WaitEndServer) {
          return true;
        }
      }
    }
    return false;
  }

  // Moves the clock forward only: an hour that is already reached means tomorrow's. At 15:10, a
  // call with 14:55 compares 910 with 895 and adds a day, while at 14:00 it stays on the same day.
  static void SetClock(int hour, int minute) {
    TimeData time = TimeManager::Instance().Time();
    if (time.hour * 60 + time.minute >= hour * 60 + minute) ++time.day;
    time.hour = hour;
    time.minute = minute;
    TimeManager::Instance().SetTime(time);
  }
};

TEST_F(AllNightShopTest, ATenantAtTheTillWhenTheClerksAreDismissedLeavesOrIsServed) {
  Start();
  // The shop is written to the save first and the session restarted, so that the building is set
  // up from the saved plot. Mart() is looked at only after that.
  CommonSceneData::SaveFacilityId(2, kMartPlot, kMart);
  Restart();
  ASSERT_TRUE(Mart());
  const std::vector<int> clerks = HireClerks();
  ASSERT_FALSE(clerks.empty());
  const FacilityRow row = FacilityReps().GetByPK(kMart);
  for (const int id : row.ConsumeList()) {
    const CommonQueueConsumeRow points = CommonQueueConsumeReps().GetByPK(id);
    if (points.NeedUnlock() != 1) continue;
    // As with the clerks, one purchase per entry of the cost list, so that no place a tenant may
    // want is still locked.
    for (int i = 0; i < points.ConsumUnlockCost().size(); ++i) {
      ConsumeServiceManager::Instance()->OnBuildOneConsumeServiceNew(kMart, id);
    }
  }
  std::vector<Ref<RenterStateData>> tenants;
  for (const int room_id : kRooms) {
    RoomManager::Instance()->FastFinishBuilding(room_id);
    Contract contract(RoomManager::Instance()->GetRoomByID(room_id));
    contract.AddCandidate(kGrillMaster);
    contract.Sign();
    tenants.push_back(RoomManager::Instance()->GetRoomByID(room_id)->GetRenter(0));
  }
  ASSERT_TRUE(AllMovedIn(tenants));
  SetClock(14, 55);
  ASSERT_TRUE(Within(240, [] { return SomeoneAtTheTill(); }));

  // The shop never closes, so no closing time sends a stuck visitor home.
  for (const int id : clerks) EmployeeManager::Instance()->OnFireOneEmployeeNew(kMart, id);
  // The condition never holds, so this simply lets the whole span go by without clerks. The result
  // is dropped because running out of time is what is wanted.
  Within(60, [] { return false; });
  HireClerks();

  // A tenant whose reference has become null counts as not being out, so the wait cannot hang on
  // one who is gone.
  EXPECT_TRUE(Within(4 * 60, [&] {
    return std::ranges::none_of(tenants, [](const auto& tenant) {
      return tenant && tenant->CurRenterState() == RenterStateType::OutHouse;
    });
  }));
  // Coming home is not enough: a point that still held its visitor would stay taken for the next
  // one.
  for (const Ref<ConsumePointBase>& point : Mart()->GetConsumePointList()) {
    EXPECT_FALSE(point->HasServiceTarget()) << point->ConsumeId() << "/" << point->Index();
  }
}

}  // namespace
}  // namespace doorstep
