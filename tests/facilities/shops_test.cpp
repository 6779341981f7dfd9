/*
 * Runs shops and public amenities through a whole district and checks what the slots, the managers
 * and the save say afterwards. The fixture first writes simplified venue templates into a
 * temporary overlay; a test then calls Start, changes the district through slots and managers, and
 * lets a little time pass with Play before it looks. Restart ends the run and loads the save
 * again, with the given seconds gone by, so components and table rows fetched before it have to be
 * fetched anew. The mission fixture at the end builds on the same one and adds its own mission
 * table to that overlay.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "economy/currency_reasons.h"
#include "events/missions/mission_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/panels/facility_upgrade_confirm_ui.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "facilities/staff/consume_service_manager.h"
#include "facilities/staff/employee_manager.h"
#include "facilities/staff/staff_state_data.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "rooms/panels/build_price.h"
#include "save/scene/facilities.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/test_tables.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "tables/facility.h"
#include "tables/public_service.h"

namespace doorstep {
namespace {

constexpr int kNoodleHouse = 10001;  // Plot 1; a waiter to hire, a cook who comes with it.
constexpr int kWaiter = 1001;
constexpr int kTables = 1001;
constexpr int kCornerShop = 10003;  // Plot 3, which it leaves for the supermarket.
constexpr int kSupermarket = 10008;
// The same number as the noodle house, but a key of the amenities' table: the manager or table
// that is asked decides which venue is meant.
constexpr int kDanceSquare = 10001;  // Plot 1 of the amenities, with its coach.

// While the queues of the visits are not in the game, the venues' templates are used without them.
void WriteVenuesWithoutQueues(const std::filesystem::path& overlay, std::string_view folder) {
  // Once the component type is registered, the real templates work as they stand and the overlay
  // gets none.
  if (detail::FindComponentType("NewCommonPointsQueue")) return;
  const std::filesystem::path shops = Assets::ProgramDir() / "content" / folder;
  // An output stream creates no folders, so without this the files below would silently not be
  // written.
  std::filesystem::create_directories(overlay / folder);
  // An attribute goes together with the space before it, a component name together with the space
  // after it: "NewCommonPointsQueue Foo" becomes "Foo". A name with no space after it would be
  // left in place.
  const std::regex queue(
      R"( (queuePoints|FinishPos|ShaBao|Bike1|Bike2|Bike3)="[^"]*"|(Swimming)?NewCommonPointsQueue |SwimmingNewPointsQueue )");
  // Group 1 is the slash of a closing tag and group 3 the rest of the tag, including the slash of
  // a self-closing one. Opening and closing tags both match, so a renamed pair still fits
  // together. The match ends at the first ">", so no attribute value may contain one.
  const std::regex point(
      R"(<(/?)(NormalConsumePoint|TeamConsumePoint|SwimmingConsumePoint|SwimmingRndConsumePoint|GymFurnitureItem)\b([^>]*)>)");
  // The leading space makes the whole attribute name count: Index="3" is dropped, while a longer
  // name that merely ends in Index stays.
  const std::regex point_attribute(
      R"( (ConsumeId|Index|MainRolePosParent|StaffPos|OpenStateObj|CloseStateObj|AttachConsumeId|Stage|ConsumeRenderer)="[^"]*")");
  for (const auto& file : std::filesystem::directory_iterator(shops)) {
    std::ifstream in(file.path());
    std::stringstream text;
    text << in.rdbuf();
    // The match iterators below point into this string, so it has to stay alive and unchanged
    // until the loop is over.
    std::string xml = std::regex_replace(text.str(), queue, "");
    std::string out;
    // Marks the end of the source text that has been dealt with so far.
    auto last = xml.cbegin();
    // A default-constructed iterator is the end of the sequence, which is what "end" is here.
    for (std::sregex_iterator it(xml.begin(), xml.end(), point), end; it != end; ++it) {
      out.append(last, xml.cbegin() + it->position());
      // For example, <NormalConsumePoint Index="1" name="A"/> comes out as <Object name="A"/>: the
      // node and its name stay, the queue's data goes.
      out += "<" + (*it)[1].str() + "Object" +
             std::regex_replace((*it)[3].str(), point_attribute, "") + ">";
      last = xml.cbegin() + it->position() + it->length();
    }
    // The rest after the last match; with no match at all this is the whole text.
    out.append(last, xml.cend());
    // The file keeps its name, so that it stands in for the template of the same path. The
    // temporary stream is flushed and closed at the end of the statement.
    std::ofstream(overlay / folder / file.path().filename()) << out;
  }
}

class ShopsTest : public DistrictTest {
 protected:
  // The overlay joins the content options here so that it is in place before a test body can call
  // Start.
  ShopsTest() {
    WriteVenuesWithoutQueues(overlay_.Path(), "Prefabs/Facility");
    WriteVenuesWithoutQueues(overlay_.Path(), "Prefabs/PublicService");
    options_.content.push_back(overlay_.Path());
  }

  static Ref<FacilitySlot> Slot(int slot_id) {
    return FacilityManager::Instance()->GetFacilitySlotBySlotId(slot_id);
  }
  static Ref<FacilityBuild> Shop(int facility_id) {
    return FacilityManager::Instance()->GetFacilityBuildByFacilityId(facility_id);
  }
  // Counts over the whole district, not over one shop. Someone already dismissed is left out even
  // while their component can still be found on the walk home.
  static int StaffOf(int employee_id) {
    int count = 0;
    for (const auto& staff : FindAllOfType<StaffStateData>(true)) {
      count += staff->EmployeeId == employee_id && !staff->Fired();
    }
    return count;
  }
  // Changes a copy of the current time and hands it back, so the day stays as it was. Going to an
  // earlier hour therefore does not begin a new day.
  static void SetClock(int hour, int minute) {
    TimeData time = TimeManager::Instance().Time();
    time.hour = hour;
    time.minute = minute;
    TimeManager::Instance().SetTime(time);
  }
  // Puts a finished shop straight into the save, on plot 1. It is the Restart that raises it from
  // there, with no construction to wait for.
  void StartWithNoodleHouse() {
    Start();
    CommonSceneData::SaveFacilityId(1, 1, kNoodleHouse);
    Restart();
  }
  // Both halves are needed: a shop counts as lacking staff while either its waiter or its tables
  // have a count of 0.
  void Staff() {
    EmployeeManager::Instance()->OnHireOneNewEmployeeNew(kNoodleHouse, kWaiter,
                                                         EFacilityType::Food);
    ConsumeServiceManager::Instance()->OnBuildOneConsumeServiceNew(kNoodleHouse, kTables);
    Play("wait 0.1");
  }

  // Lives as long as the fixture, so the templates are still there at each Restart.
  TemporaryFolder overlay_;
};

TEST_F(ShopsTest, AShopWhoseTimeRanOutWhileTheGameWasClosedStands) {
  Start();
  const FacilityRow row = FacilityReps().GetByPK(kNoodleHouse);
  Slot(1)->OnSlotBuildFacility(kNoodleHouse);
  Play("wait 0.1");
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  // A building site already counts as a shop of its type, but there is no build object to be had
  // until the work is done.
  EXPECT_TRUE(shops->IsExitSpecificTypeFacility(EFacilityType::Food));
  EXPECT_FALSE(shops->IsFacilityBuiltComplete(EFacilityType::Food));
  EXPECT_FALSE(shops->GetFacilityBuildByFacilityType(EFacilityType::Food));
  // The tolerance of 1 covers the time that the wait above has used up.
  EXPECT_NEAR(shops->GetFacilityUpdateRemainTime(EFacilityType::Food), row.BuildTime(), 1);
  EXPECT_TRUE(Slot(1)->GetFacilityBuildingCd());
  EXPECT_GT(shops->GetAllFacilityUseWater(), 0);  // counted while it is built

  // The argument is worked out before the run ends, so the row can still be used here. The 5
  // seconds on top put the end of the work clearly in the past.
  Restart(row.BuildTime() + 5);
  EXPECT_EQ(CommonSceneData::GetFacilityId(1, 1), kNoodleHouse);
  ASSERT_TRUE(Shop(kNoodleHouse));
  EXPECT_TRUE(FacilityManager::Instance()->IsFacilityBuiltComplete(EFacilityType::Food));
  EXPECT_EQ(FacilityManager::Instance()->GetFacilityUpdateRemainTime(EFacilityType::Food), 0);
  EXPECT_FALSE(Slot(1)->GetFacilityBuildingCd());
  // Its first pieces are saved, and nobody is hired yet.
  const FieldList<int> first = FacilityReps().GetByPK(kNoodleHouse).FurnitureList();
  EXPECT_EQ(CommonSceneData::GetFacilityFurnitureInfo(kNoodleHouse),
            FurnitureListText({first.begin(), first.end()}));
  EXPECT_EQ(Shop(kNoodleHouse)->CurShowState(), eFacilityShowStateType::NoEmployee);
}

TEST_F(ShopsTest, AConstructionEndsWhenItsTimeIsUpEvenWithoutItsCountdown) {
  Start();
  Slot(1)->OnSlotBuildFacility(kNoodleHouse);
  // No step runs between these calls, so it is the step after them that has to notice the end of
  // the work.
  Slot(1)->ReduceBuildTime();
  Slot(1)->ReduceBuildTime();  // more than it needs: done before its badge ever shows
  Play("wait 0.1");
  EXPECT_TRUE(Shop(kNoodleHouse));
  EXPECT_TRUE(FacilityManager::Instance()->IsFacilityBuiltComplete(EFacilityType::Food));
}

// Goes through one day in order: the way to work, closing, the way home, midnight. Each part
// starts from where the one before left the waiter and the clock.
TEST_F(ShopsTest, StaffComeBeforeOpeningGoHomeAfterClosingAndDrawWages) {
  StartWithNoodleHouse();
  Staff();
  const Ref<FacilityBuild> shop = Shop(kNoodleHouse);
  ASSERT_TRUE(shop);
  EXPECT_NE(shop->CurShowState(), eFacilityShowStateType::NoEmployee);
  const int everyone = static_cast<int>(shop->AllStaff().size());
  EXPECT_GE(everyone, 2);  // the waiter and the cook

  // The day plan: on the way from an hour before opening, at work until closing.
  const Ref<StaffStateData> waiter = shop->GetEmployeeByIdx(kWaiter, 0).As<StaffStateData>();
  ASSERT_TRUE(waiter);
  EXPECT_EQ(waiter->WorkBeginTime, shop->OpenTime());
  // Opening times are written as hour and minute in one number, the day plan in minutes: opening
  // at 900 is minute 540, so the plan starts at 480.
  EXPECT_EQ(waiter->StateTimeList()[0].time.begin_time, MinutesOfDay(shop->OpenTime()) - 60);

  // Five minutes into the hour before opening: for 900 this is 8:05, when the waiter should be on
  // the way.
  SetClock(shop->OpenTime() / 100 - 1, 5);
  EXPECT_TRUE(Within(90, [&] { return waiter->CurStaffState() == StaffStateType::Working; }));
  // The state may turn to Working before the waiter stands in place, so the two are awaited one
  // after the other.
  EXPECT_TRUE(Within(120, [&] { return waiter->InWorkingPos(); }));
  EXPECT_LT(glm::distance(waiter->Position(), waiter->StaffWorkPos()), 0.5f);

  // Splits the number into its parts: 2130 gives hour 21 and minute 30.
  SetClock(shop->CloseTime() / 100, shop->CloseTime() % 100);
  EXPECT_TRUE(Within(10, [&] { return waiter->CurStaffState() == StaffStateType::GoHome; }));
  EXPECT_TRUE(
      Within(200, [&] { return glm::distance(waiter->Position(), waiter->StaffHomePos) < 0.5f; }));

  // Read only after closing and the walk home, so that the day's takings are already in it. From
  // here to midnight the wages and the upkeep may be the only change, or the comparison at the end
  // fails.
  const float coins = GameManager::Instance()->GetCoin();
  const float wages = shop->GetSalaryPay() + shop->GetMaintainPay();
  EXPECT_GT(wages, 0);
  const int64_t day = TimeManager::Instance().GetTotalDayOfGame();
  SetClock(23, 58);
  // Two game minutes before midnight the day soon turns. The wait ends as soon as the day count
  // rises, so the pay must have been taken by then.
  EXPECT_TRUE(Within(10, [&] { return TimeManager::Instance().GetTotalDayOfGame() > day; }));
  EXPECT_FLOAT_EQ(GameManager::Instance()->GetCoin(), coins - wages);
}

TEST_F(ShopsTest, ARestartKeepsTheShopItsStageStaffAndPoints) {
  StartWithNoodleHouse();
  Staff();
  CommonSceneData::SaveFacilityStageInfo(kNoodleHouse, 1);
  // Text and number are kept as plain values, since the shop they came from does not outlive the
  // Restart.
  const std::string pieces = CommonSceneData::GetFacilityFurnitureInfo(kNoodleHouse);
  const int staff = static_cast<int>(Shop(kNoodleHouse)->AllStaff().size());

  Restart(60);
  ASSERT_TRUE(Shop(kNoodleHouse));
  EXPECT_EQ(CommonSceneData::GetFacilityFurnitureInfo(kNoodleHouse), pieces);
  EXPECT_EQ(static_cast<int>(Shop(kNoodleHouse)->AllStaff().size()), staff);
  // The one set of tables that Staff opened.
  EXPECT_EQ(ConsumeServiceManager::GetConsumeOpenCount(kNoodleHouse, kTables), 1);
  EXPECT_NE(Shop(kNoodleHouse)->CurShowState(), eFacilityShowStateType::NoEmployee);
}

// What building and upgrading took of the water and power is what a restart counts again, while
// the work goes on and once it is done.
TEST_F(ShopsTest, ARestartKeepsTheWaterAndPowerThatABuildAndAnUpgradeLeft) {
  Start();
  SaveFullDistrict(1);  // For the supplies to pay for both.
  CommonSceneData::SaveFacilityId(1, 3, kCornerShop);
  Restart();
  GameManager::Instance()->RefreshCoin(1e6f, "Test");
  // Rows go with the run.
  const int upgrade_build = FacilityReps().GetByPK(kSupermarket).BuildTime();
  const PublicServiceRow square = PublicServiceReps().GetByPK(kDanceSquare);
  const BuildCost square_cost{static_cast<float>(square.NeedMoney()), square.NeedElectric(),
                              square.NeedWater()};
  const int square_build = square.BuildTime();
  // With 0 seconds the restart falls in the middle of the work, with the build time plus 5 after
  // its end. Each call reads the balance afresh, so a loss or a gain shows up in the call that
  // caused it. The seconds are printed on failure to tell the calls apart.
  const auto expect_kept = [&](int64_t seconds) {
    const int water = GameManager::Instance()->GetWater();
    const int power = GameManager::Instance()->GetElectric();
    Restart(seconds);
    EXPECT_EQ(GameManager::Instance()->GetWater(), water) << seconds;
    EXPECT_EQ(GameManager::Instance()->GetElectric(), power) << seconds;
  };

  // Makes sure that the supplies are enough, so that a failure further down is about the restart
  // and not about the price.
  ASSERT_TRUE(square_cost.Affordable());
  square_cost.Pay(GoldReason::PublicServiceLock);
  PublicServiceManager::Instance()->GetPublicServiceSlotBySlotId(1)->OnSlotBuildFacility();
  Play("wait 0.1");
  expect_kept(0);
  expect_kept(square_build + 5);
  EXPECT_TRUE(PublicServiceManager::Instance()->GetPublicServiceBuildById(kDanceSquare));

  // Set by the callback that the panel runs on confirming. If the panel turns the upgrade down,
  // the flag stays false and the test stops before the restarts. It is captured by reference and
  // so has to outlive the click.
  bool upgraded = false;
  FacilityUpgradeConfirmUI::Instance()->InitUI(
      [&] {
        upgraded = true;
        Slot(3)->OnUpgradeFacility(kSupermarket);
      },
      kCornerShop, Slot(3));
  FacilityUpgradeConfirmUI::Instance()->OnConfirmBtnClick();
  ASSERT_TRUE(upgraded);
  Play("wait 0.1");
  expect_kept(0);
  expect_kept(upgrade_build + 5);
  EXPECT_TRUE(Shop(kSupermarket));
}

// A shop asks every step whether it lacks staff, and keeps the answer while no saved value changes:
// a count saved in the same step must show at once, whichever count it is.
TEST_F(ShopsTest, WhetherAShopLacksStaffFollowsItsSavedCountsInTheSameStep) {
  StartWithNoodleHouse();
  Staff();
  const Ref<FacilityBuild> shop = Shop(kNoodleHouse);
  const CommonQueueEmployeeRow waiter = CommonQueueEmployeeReps().GetByPK(kWaiter);
  const CommonQueueConsumeRow tables = CommonQueueConsumeReps().GetByPK(kTables);
  ASSERT_TRUE(waiter && tables);
  // Also makes the shop work out its answer once, so that each save below has a kept answer to
  // overturn.
  ASSERT_FALSE(shop->NoEmployeeStateNew());
  const int scene = GameManager::Instance()->CurSceneID();
  // Counts are saved under the row's group and this flag, not under the row's id, so both are
  // taken from the tables.
  const bool waiter_key = waiter.OriKey() == 1;
  const bool tables_key = tables.OriKey() == 1;
  // No time passes from here to the end of the test: each answer has to follow from the save just
  // before it, both down to 0 and back up to 1.
  EmployeeManager::SaveEmployeeCount(kNoodleHouse, waiter.Group(), 0, waiter_key);
  EXPECT_TRUE(shop->NoEmployeeStateNew());
  EmployeeManager::SaveEmployeeCount(kNoodleHouse, waiter.Group(), 1, waiter_key);
  EXPECT_FALSE(shop->NoEmployeeStateNew());
  // Missing tables count as missing staff too, even with the waiter hired.
  CommonSceneData::SaveConsumeCount(scene, kNoodleHouse, tables.Group(), 0, tables_key);
  EXPECT_TRUE(shop->NoEmployeeStateNew());
  CommonSceneData::SaveConsumeCount(scene, kNoodleHouse, tables.Group(), 1, tables_key);
  EXPECT_FALSE(shop->NoEmployeeStateNew());
}

TEST_F(ShopsTest, DismissingAWorkerOrUpgradingTheShopLeavesNobodyBehind) {
  StartWithNoodleHouse();
  Staff();
  EXPECT_EQ(StaffOf(kWaiter), 1);
  EmployeeManager::Instance()->OnFireOneEmployeeNew(kNoodleHouse, kWaiter);
  Play("wait 0.1");
  // Not yet on the way to work, so gone at once.
  EXPECT_EQ(StaffOf(kWaiter), 0);
  // Every staff component in the district belongs to this shop, so equal counts mean that no
  // component was left without an owner.
  EXPECT_EQ(FindAllOfType<StaffStateData>(true).size(), Shop(kNoodleHouse)->AllStaff().size());
  EXPECT_TRUE(Shop(kNoodleHouse)->NoEmployeeStateNew());

  // One who has chosen to set out, but not yet moved, has no walk home to end: gone at once too.
  const Ref<FacilityBuild> shop = Shop(kNoodleHouse);
  Staff();
  // The index is negative until a next state has been chosen. Waiting for that moment catches the
  // waiter between choosing and moving.
  ASSERT_TRUE(Within(3, [&] {
    return shop->GetEmployeeByIdx(kWaiter, 0).As<StaffStateData>()->TargetStateIdx() >= 0;
  }));
  EmployeeManager::Instance()->OnFireOneEmployeeNew(kNoodleHouse, kWaiter);
  Play("wait 0.1");
  EXPECT_EQ(StaffOf(kWaiter), 0);

  // One on the way to work turns round, and leaves once home.
  SetClock(shop->OpenTime() / 100 - 1, 5);
  Staff();
  const Ref<StaffStateData> waiter = shop->GetEmployeeByIdx(kWaiter, 0).As<StaffStateData>();
  ASSERT_TRUE(Within(10, [&] { return waiter->CurStaffState() == StaffStateType::GoWork; }));
  EmployeeManager::Instance()->OnFireOneEmployeeNew(kNoodleHouse, kWaiter);
  // Checked without a step in between: the dismissal itself turns the waiter round.
  EXPECT_EQ(waiter->CurStaffState(), StaffStateType::GoHome);
  // The reference turns empty once the component is gone, which makes it the sign that the waiter
  // has left.
  EXPECT_TRUE(Within(200, [&] { return !waiter; }));

  CommonSceneData::SaveFacilityId(1, 3, kCornerShop);
  Restart();
  const FacilityRow corner = FacilityReps().GetByPK(kCornerShop);
  // The upgrade below relies on the supermarket being the next level in the table.
  ASSERT_EQ(corner.NextLevel(), kSupermarket);
  for (const int id : corner.EmployeeList()) {
    // Only those who have to be hired are hired here.
    if (CommonQueueEmployeeReps().GetByPK(id).NeedUnlock() == 1) {
      EmployeeManager::Instance()->OnHireOneNewEmployeeNew(kCornerShop, id, corner.FType());
    }
  }
  Play("wait 0.1");
  // Without this, the zero counts after the upgrade would also hold for a shop that never had
  // anyone.
  ASSERT_FALSE(Shop(kCornerShop)->AllStaff().empty());
  Slot(3)->OnUpgradeFacility(kSupermarket);
  Play("wait 0.1");
  for (const int id : corner.EmployeeList()) EXPECT_EQ(StaffOf(id), 0) << id;
  // During the upgrade the plot has no finished shop: its saved id is 0 and the old pieces are the
  // text "null". Only the slot knows what is being built, and that alone keeps the type present.
  EXPECT_EQ(CommonSceneData::GetFacilityId(1, 3), 0);
  EXPECT_EQ(CommonSceneData::GetFacilityFurnitureInfo(kCornerShop), "null");
  EXPECT_EQ(Slot(3)->CurBuildingFacilityId(), kSupermarket);
  EXPECT_TRUE(FacilityManager::Instance()->IsExitSpecificTypeFacility(corner.FType()));
}

TEST_F(ShopsTest, AnAmenityBuiltWhileClosedStandsWithItsStationsAndStaff) {
  Start();
  const Ref<PublicServiceManager> amenities = PublicServiceManager::Instance();
  const Ref<PublicServiceSlot> slot = amenities->GetPublicServiceSlotBySlotId(1);
  ASSERT_EQ(slot->PublicServiceID(), kDanceSquare);
  // -1 means that nothing is being built, which is different from 0 seconds left.
  EXPECT_EQ(slot->GetRemainTime(), -1);
  slot->OnSlotBuildFacility();
  Play("wait 0.1");
  EXPECT_TRUE(amenities->IsExitPublicServiceType(EPublicServiceType::SquareDance));
  EXPECT_FALSE(amenities->GetPublicServiceIsOpened(kDanceSquare));

  Restart(PublicServiceReps().GetByPK(kDanceSquare).BuildTime() + 5);
  const Ref<PublicServiceBuild> square =
      PublicServiceManager::Instance()->GetPublicServiceBuildById(kDanceSquare);
  ASSERT_TRUE(square);
  EXPECT_TRUE(PublicServiceManager::Instance()->GetPublicServiceIsOpened(kDanceSquare));
  EXPECT_GT(square->InteractivePosCount(), 0);
  EXPECT_TRUE(square->CurInteractiveObj());
  EXPECT_EQ(square->GetConsumeGold(), 0);
  // Amenity staff work all day.
  ASSERT_FALSE(square->AllStaff().empty());
  // The end of the day in hour and minute form, 24:00.
  EXPECT_EQ(square->AllStaff().front()->WorkEndTime, 2400);
  // Starts at 0 so that the -1 expected below must have been written by the call.
  int64_t end = 0;
  CommonSceneData::GetSlotBuildInfo(1, 1, end);
  EXPECT_EQ(end, -1);
}

// The HUD's build marker: some venue is unlocked, not yet there, and can be paid for.
TEST_F(ShopsTest, TheBuildMarkerOffersOnlyWhatIsUnlockedMissingAndAffordable) {
  Start();
  SaveFullDistrict(1);  // For the supplies.
  Restart();
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  const Ref<PublicServiceManager> amenities = PublicServiceManager::Instance();
  const Ref<GameManager> game = GameManager::Instance();
  // The supplies are plentiful after the restart, so the empty purse is the only thing that can
  // hold the marker back.
  game->SetCoin(0);
  EXPECT_FALSE(shops->IsHasCanBuildFacility());
  EXPECT_FALSE(amenities->IsHasCanBuildPublicService());
  game->SetCoin(1e7f);
  EXPECT_TRUE(shops->IsHasCanBuildFacility());
  EXPECT_TRUE(amenities->IsHasCanBuildPublicService());
  EXPECT_TRUE(amenities->IsUnlockByCfgId(kDanceSquare));
  EXPECT_FALSE(amenities->IsUnlockByCfgId(10004));  // the pool, in the third zone

  // Started is as good as built: the first zone's two amenities are offered no more.
  for (const int slot : {1, 2})
    amenities->GetPublicServiceSlotBySlotId(slot)->OnSlotBuildFacility();
  Play("wait 0.1");
  EXPECT_FALSE(amenities->IsHasCanBuildPublicService());
  // Water counts from the start of the work, so both amenities are in the sum although neither
  // stands yet.
  EXPECT_EQ(amenities->GetAllPublicServiceUseWater(),
            PublicServiceReps().GetByPK(10001).NeedWater() +
                PublicServiceReps().GetByPK(10002).NeedWater());
}

TEST_F(ShopsTest, AnAmenitysConstructionEndsWhenItsTimeIsUpEvenWithoutItsCountdown) {
  Start();
  const Ref<PublicServiceSlot> slot =
      PublicServiceManager::Instance()->GetPublicServiceSlotBySlotId(1);
  slot->OnSlotBuildFacility();
  // Far more calls than one would expect to need; those that come after the time is used up must
  // do no harm.
  for (int i = 0; i < 20; ++i) slot->ReduceBuildTime();
  Play("wait 0.1");
  EXPECT_TRUE(PublicServiceManager::Instance()->GetPublicServiceBuildById(kDanceSquare));
}

}  // namespace
}  // namespace doorstep

namespace doorstep {
namespace {

// The shops and amenities tell the missions of their builds, staff and guests.
class ShopMissionsTest : public ShopsTest {
 protected:
  // The base constructor has already set up the overlay. The table has to be written before Start
  // as well. Param holds the kind and, after the bar, the number wanted: "SquareDance|2" asks for
  // two guests.
  ShopMissionsTest() {
    WriteTable(overlay_.Path(), TableId::Mission, R"(
        {id: 10001, Type: UnlockFacility, Param: "Food", MissionBelongZone: 1},
        {id: 10002, Type: FacilityRecruit, Param: "Food|1", MissionBelongZone: 1},
        {id: 10003, Type: Reception, Param: "SquareDance|2", MissionBelongZone: 1})");
  }
  // The result is dereferenced unchecked, so the id must be one of the three above. Ask again
  // after a Restart instead of keeping the reference.
  static const MissionInfo& Mission(int id) { return *MissionManager::Instance()->Find(id); }
};

TEST_F(ShopMissionsTest, BuildsStaffAndGuestsCount) {
  Start();
  EXPECT_FALSE(Mission(10001).CheckMissionIsCompleted());
  Slot(1)->OnSlotBuildFacility(kNoodleHouse);
  Slot(1)->ReduceBuildTime();
  Slot(1)->ReduceBuildTime();
  // Also waits until the tips panel is gone, so that the first mission's notice is out of the way
  // before the second one completes.
  Play("wait 0.1 \n expect pref MissionCompleteTipsShow10001 = 1 \n wait-for MissionTipsUI 0");
  EXPECT_NE(Mission(10001).CompleteTime(), 0);
  EXPECT_EQ(Mission(10002).Progress().current, 0);

  Staff();
  EXPECT_TRUE(Mission(10002).CheckMissionIsCompleted());
  Play("expect pref MissionCompleteTipsShow10002 = 1");

  // A shop's guest is no dancer; the dance square's is.
  Shop(kNoodleHouse)->NotifyReceptionMission();
  EXPECT_EQ(Mission(10003).CountNum(), 0);
  PublicServiceManager::Instance()->GetPublicServiceSlotBySlotId(1)->OnSlotBuildFacility();
  Restart(PublicServiceReps().GetByPK(kDanceSquare).BuildTime() + 5);
  PublicServiceManager::Instance()
      ->GetPublicServiceBuildById(kDanceSquare)
      ->NotifyReceptionMission();
  // One of the two guests wanted: counted, but not yet enough to complete the mission.
  EXPECT_EQ(Mission(10003).CountNum(), 1);
}

}  // namespace
}  // namespace doorstep
