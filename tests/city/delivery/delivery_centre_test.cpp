// A delivery depot on a stage of its own, beside the first district's first rooms: orders, their
// couriers, the stock, hiring, the saved game and the panels. The depot serves zone 1 here.

#include <cstdlib>
#include <filesystem>

#include "characters/tenant/renter_state_data.h"
#include "city/delivery/delivery_center_manager.h"
#include "city/delivery/delivery_staff.h"
#include "city/delivery/panels/delivery_center_purchase_ui.h"
#include "city/delivery/panels/delivery_center_ui.h"
#include "city/delivery/panels/room_delivery_state_show.h"
#include "core/framework/feature.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/wallet/wallet.h"
#include "economy/ads/orv_ads_manager.h"
#include "facilities/registry/facility_manager.h"
#include "platform/base/format.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "platform/scene/template.h"
#include "platform/storage/prefs.h"
#include "platform/storage/temporary_folder.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "save/scene/delivery.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/shots_folder.h"
#include "support/test_tables.h"
#include "support/venues.h"
#include "tables/delivery_goods.h"
#include "tables/facility.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr int kZone = 1;
constexpr int kFood = 10001;  // the first district's noodle house
constexpr int kGoods = 102;   // the snack bag, sold here by the noodle house
constexpr int kWaiting = 8;   // seconds before an order gives up
constexpr int kTempStay = 6;  // seconds that a temporary courier stays
// Units the depot may hold: a stock of 25 leaves LeftStockNum() at -5.
constexpr int kCapacity = 20;

// The manager stands above the depot in the tree, and BelongZoneId matches the id of the
// DeliveryCenter row that the fixture writes.
constexpr const char* kStage = R"(
<Object name="DeliveryCenterObject">
  <Object name="DeliveryCenterManager" with="DeliveryCenterManager">
    <Include path="Prefabs/Delivery/DeliveryCenter1" name="DeliveryCenter1" BelongZoneId="1"/>
  </Object>
</Object>)";

// Builds a district with a depot whose waiting time, capacity and courier limits come from the
// constants above. manager_ and centre_ belong to the stage that AddCentre() put up last, so each
// Restart() has to be followed by AddCentre() before a test uses them again.
class DeliveryCentreTest : public DistrictTest {
 protected:
  // The tables are written here because they must be in place before Start() loads the content. In
  // the row's text, doubled braces are Format's escapes for plain ones, and {0} to {2} take the
  // capacity, the waiting time and the temporary stay.
  DeliveryCentreTest() {
    WriteTable(tables_.Path(), TableId::DeliveryCenter,
               Format(R"({{"id": 1, "ZoneLevel": 1, "Name": "DeliveryCenterUI_Title",
                 "Stock": {0}, "OrderWaitingTime": {1},
                 "StaffPrefabPath": "Prefabs/Delivery/Courier", "StaffHeadIcon": "Courier",
                 "StaffGreyHeadIcon": "Courier_Grey", "StaffMaxCount": 2,
                 "EmployeeMoney": [100, 250], "TempStaffPrefabPath": "Prefabs/Delivery/TempCourier",
                 "TempStaffHeadIcon": "TempCourier", "TempStaffGreyHeadIcon": "TempCourier_Grey",
                 "TempStaffMaxCount": 2, "TempStaffExsitTime": {2}}})",
                      kCapacity, kWaiting, kTempStay));
    // Ties the noodle house to goods 102, so that a Food order asks for kGoods and the depot has a
    // shop to buy it from.
    WriteTable(tables_.Path(), TableId::Facility,
               AlteredRows(TableId::Facility, {{kFood, R"({"DeliveryGoods": 102})"}}));
    options_.content.push_back(tables_.Path());
  }

  // The first zone full and let, its shops standing and staffed, and the depot beside it.
  void StartWithCentre() {
    // The order matters: the two Save calls prepare the saved game, Restart() loads it, and only
    // then do the venues stand to be staffed and the rooms to place the depot by.
    Start();
    SaveFullDistrict(1);
    SaveEveryVenue();
    Restart();
    StaffEveryVenue();
    AddCentre();
  }

  // Needs at least one room, as the stage is placed by the first. The first wait lets the district
  // come up before its rooms are read, the second lets the new stage's components start before the
  // manager is asked for.
  void AddCentre() {
    Play("wait 0.3");
    const Ref<Object> stage = Template::FromXml(kStage, "depot").Instantiate();
    stage->SetPosition(RoomManager::Instance()->Rooms().front()->GetObject().Position() +
                       Vec2(-4, -10));
    Play("wait 0.2");
    manager_ = DeliveryCenterManager::Instance();
    ASSERT_TRUE(manager_);
    centre_ = manager_->CenterOfZone(kZone);
    ASSERT_TRUE(centre_);
  }

  // The tenants order on their own too: a test drops theirs.
  void ClearOrders(const DeliveryOrder& kept = nullptr) {
    // Loops over a copy, because dropping an order changes the list it came from. An order that
    // already has a courier stays, as does the one passed in.
    for (const DeliveryOrder& order : std::vector(centre_->AllInProgressOrderList())) {
      if (!order->StaffData && order != kept) centre_->DropOrder(order);
    }
  }

  // Counts tenants through the rooms in order, not rooms: with two tenants in the first room and
  // one in the second, index 2 is the second room's tenant. Gives null when there are fewer
  // tenants than that.
  Ref<RenterStateData> Tenant(int index = 0) const {
    int seen = 0;
    for (const Ref<RoomInfo>& room : RoomManager::Instance()->Rooms()) {
      for (const Ref<RenterStateData>& tenant : room->Renters()) {
        if (seen++ == index) return tenant;
      }
    }
    return nullptr;
  }

  // Finds the tenant's order in progress by the tenant's unique ID. Null means that none is open,
  // which the tests use as a result of its own.
  DeliveryOrder Order(const Ref<RenterStateData>& tenant) const {
    for (const DeliveryOrder& order : centre_->AllInProgressOrderList()) {
      if (order->UniqueId == tenant->UniqueID()) return order;
    }
    return nullptr;
  }

  static float Coins() { return GameManager::Instance()->GetCoin(); }
  // Adds to the balance and doesn't set it, so tests compare with a balance read beforehand.
  static void Pay(float coins) { GameManager::Instance()->RefreshCoin(coins, "Test"); }

  // options_.content names this folder, so it has to last through every Start() and Restart() of
  // the test.
  TemporaryFolder tables_;
  Ref<DeliveryCenterManager> manager_;
  Ref<DeliveryCenterBuild> centre_;
};

// Takes one order through its whole life by lifting one obstacle at a time: first no courier, then
// no stock, then both at hand. With both missing the order reports the courier, so the courier has
// to be hired first for the stock shortage to show.
TEST_F(DeliveryCentreTest, AnOrderWaitsForStockAndACourierThenIsRiddenOutAndPaid) {
  StartWithCentre();
  EXPECT_EQ(centre_->StateFlagAnimation(), "qr") << "no courier yet";
  ClearOrders();
  const Ref<RenterStateData> tenant = Tenant();
  ASSERT_TRUE(tenant);
  manager_->GenerateOneOrder(tenant, EFacilityType::Food);
  const DeliveryOrder order = Order(tenant);
  ASSERT_TRUE(order);
  const DeliveryGoodsRow goods = DeliveryGoodsPoReps().GetByPK(kGoods);
  EXPECT_EQ(order->NeedGoodsId, kGoods);
  EXPECT_EQ(order->NeedGoodsCount, goods.GoodsCount());
  EXPECT_EQ(order->Price,
            DeliveryCenterManager::GetGoodsUnitPrice(EFacilityType::Food) * goods.GoodsCount());
  EXPECT_GT(order->Price, 0);
  EXPECT_EQ(order->LeftTime, kWaiting);
  // The order is in the saved list as soon as it is made, before any refresh.
  EXPECT_THAT(CommonSceneData::GetDeliveryCenterAllOrderList(kZone),
              testing::HasSubstr(order->OrderId));
  EXPECT_TRUE(manager_->HasGenerateOneOrder(tenant)) << "a fresh order keeps the tenant in";

  // No courier: it waits, and counts down.
  centre_->RefreshStatus();
  EXPECT_EQ(order->WaitingSubState, DeliveryOrderWaitingSubState::NoAvailableStaff);
  // One RefreshStatus() is one second for the depot, so 8 becomes 7.
  EXPECT_EQ(order->LeftTime, kWaiting - 1);

  // A courier, but no stock: the flag asks for stock and the HUD's flag leads here.
  ASSERT_TRUE(centre_->SpawnOneStaff(false, 0, -1));
  centre_->RefreshStatus();
  EXPECT_EQ(order->WaitingSubState, DeliveryOrderWaitingSubState::NotEnoughStock);
  EXPECT_EQ(centre_->StateFlagAnimation(), "qh");
  EXPECT_EQ(manager_->GetOneNotEnoughStockCenterBuild(), centre_);
  // More than a second, so that the depot's own tick runs and the HUD can take up the shortage.
  // This time also counts against the order's eight seconds, so a much longer detour through the
  // panel could let it expire before the stock arrives.
  Play("wait 1.2");
  EXPECT_TRUE(MainUI::Instance()->NotEnoughGoodsFlagShown());
  Play("tap MainUI/NotEnoughGoodsFlag \n wait-for DeliveryCenterUI/OrderTab");
  EXPECT_EQ(DeliveryCenterUI::Instance()->OwnerCenterBuild(), centre_);
  DeliveryCenterUI::Instance()->OnCloseButtonClick();
  Play("wait 0.3");

  // Stock: the courier takes it, and the stock is spent.
  centre_->AddStockItem(kGoods, 5);
  // There is a single courier, so the other tenants' orders go first, or one of them might be
  // served instead. This order has no courier yet and would be dropped too if it weren't passed
  // in.
  ClearOrders(order);
  centre_->RefreshStatus();
  EXPECT_EQ(order->State, DeliveryOrderState::Delivery);
  // The goods leave the stock when the courier takes the order, not when it is handed over.
  EXPECT_EQ(centre_->StockOf(kGoods), 5 - goods.GoodsCount());
  const Ref<DeliveryStaffStateData> courier = order->StaffData;
  ASSERT_TRUE(courier);
  EXPECT_EQ(courier->CurStateType, DeliveryStaffStateType::DeliverGoods);
  // The staff text has one entry for each permanent courier: the order's ID while riding, "-1"
  // while free.
  EXPECT_EQ(CommonSceneData::GetDeliveryCenterStaffInfo(kZone), order->OrderId);
  EXPECT_EQ(Prefs::GetInt(order->stateKey()), 1);

  // The ride, the ring and the pay: only once the hand-over is over.
  const float before = Coins();
  ASSERT_TRUE(Within(600, [&] { return order->State == DeliveryOrderState::DeliverySuccess; }));
  // The balance is a float and loses small digits as it grows, so the margin is a thousandth of
  // the price plus one coin: 2 coins on a price of 1000.
  EXPECT_NEAR(Coins() - before, order->Price, order->Price * 0.001 + 1);
  EXPECT_FALSE(Prefs::HasKey(order->stateKey())) << "its keys go with it";
  EXPECT_EQ(CommonSceneData::GetDeliveryCenterStaffInfo(kZone), "-1");
  // Success comes at the tenant's door, and the courier is idle only after the ride back.
  ASSERT_TRUE(Within(600, [&] { return courier->CurStateType == DeliveryStaffStateType::Idle; }));
}

TEST_F(DeliveryCentreTest, AnUnservedOrderTimesOutAndItsMarkerGoes) {
  StartWithCentre();
  ClearOrders();
  const Ref<RenterStateData> tenant = Tenant(1);
  manager_->GenerateOneOrder(tenant, EFacilityType::Food);
  const DeliveryOrder order = Order(tenant);
  ASSERT_TRUE(order);
  // Gives the marker time to appear over the room. The order ages meanwhile, so the text below is
  // compared with the time left now and not with kWaiting.
  Play("wait 1.2");
  const auto markers = FindAllOfType<RoomDeliveryStateShow>();
  // Other tenants may have ordered since, so the marker is looked up by its order and not taken
  // from the front.
  const auto mine = std::ranges::find_if(
      markers, [&](const Ref<RoomDeliveryStateShow>& marker) { return marker->Order() == order; });
  ASSERT_NE(mine, markers.end());
  const Ref<RoomDeliveryStateShow> marker = *mine;
  EXPECT_EQ(marker->ShownText(), DeliveryTimeText(order->LeftTime));
  // Nine refreshes, from 0 to 8, outlast the eight seconds whether an order ends on reaching 0 or
  // one tick after it.
  for (int second = 0; second <= kWaiting; ++second) centre_->RefreshStatus();
  EXPECT_EQ(order->State, DeliveryOrderState::TimeOut);
  EXPECT_THAT(CommonSceneData::GetDeliveryCenterAllOrderList(kZone),
              testing::Not(testing::HasSubstr(order->OrderId)));
  EXPECT_FALSE(Prefs::HasKey(order->leftTimeKey()));
  Play("wait 1.2");
  // The marker is switched off and kept for the next order, so the reference taken earlier can
  // still be asked.
  EXPECT_FALSE(marker->GetObject().ActiveSelf()) << "back in its pool";
}

// A countdown whose room stands at the screen's edge moves across, no further than half its width,
// to stand whole on the screen.
TEST_F(DeliveryCentreTest, AnOrdersCountdownIsNeverCutByTheScreensEdge) {
  StartWithCentre();
  ClearOrders();
  const Ref<RenterStateData> tenant = Tenant(1);
  manager_->GenerateOneOrder(tenant, EFacilityType::Food);
  Play("wait 1.2");
  const auto markers = FindAllOfType<RoomDeliveryStateShow>();
  ASSERT_FALSE(markers.empty());
  const Ref<RoomDeliveryStateShow> marker = markers.front();
  const Ref<RectTransform> sign = marker->GetObject().Get<RectTransform>();
  // The spot where the countdown would stand if nothing pushed it aside; every later check
  // measures from here.
  const Vec2 over_the_room = marker->OverItsRoom();
  const float half = sign->WorldRect().Width() / 2;
  const Ref<Camera> camera = Camera::Main();
  // Reads the view afresh at each call, so it follows the camera after a move. The smaller x is
  // taken as the left edge because the rectangle's corners may come in either order.
  const auto seen = [&] {
    const Rect view = camera->CurrentView().WorldRect();
    return std::pair{std::min(view.min.x, view.max.x), std::max(view.min.x, view.max.x)};
  };

  // The view's left edge through the room's anchor: half the countdown would be cut.
  camera->SetPosition({over_the_room.x + (seen().second - seen().first) / 2, camera->Position().y});
  Play("wait 0.1");
  // These two checks prove the setting: the anchor is in sight, yet an unmoved countdown would
  // stick out. Without them the checks below could pass with nothing to correct.
  ASSERT_GT(over_the_room.x, seen().first - half) << "the room stays in sight";
  ASSERT_LT(over_the_room.x - half, seen().first) << "the countdown would be cut";
  // With a half width of 2 and both edge and anchor at 10, the sign would span 8 to 12; moved by
  // 2, the most allowed, it spans 10 to 14. The hundredth allows for float rounding.
  EXPECT_GE(sign->WorldRect().min.x, seen().first - 0.01f);
  const float moved = marker->GetObject().Position().x - over_the_room.x;
  EXPECT_GT(moved, 0);
  EXPECT_LE(moved, half + 0.01f);
}

// A tenant orders only what its depot could fill: while the noodle house is not built it goes out,
// to find it missing, since nobody could ever buy the goods in; once the house stands it orders.
// Goods that no shop of the zone names are never ordered either.
TEST_F(DeliveryCentreTest, ATenantOrdersOnlyWhatItsDepotCouldFill) {
  Start();
  // Rooms and tenants are saved but no venues, so there are tenants to order and no noodle house
  // to supply them.
  SaveFullDistrict(1);
  Restart();
  AddCentre();
  ClearOrders();
  EXPECT_FALSE(centre_->CanServe(EFacilityType::Food));
  // OrderInstead() may decline even when the depot can serve, so one refusal would prove little;
  // forty in a row make the point.
  for (int draw = 0; draw < 40; ++draw) {
    ASSERT_FALSE(manager_->OrderInstead(Tenant(), EFacilityType::Food)) << draw;
  }
  EXPECT_FALSE(Order(Tenant()));

  // The venues are saved before the restart that loads them, and AddCentre() then points centre_
  // at the new depot.
  SaveEveryVenue();
  Restart();
  StaffEveryVenue();
  AddCentre();
  ClearOrders();
  EXPECT_TRUE(centre_->CanServe(EFacilityType::Food));
  EXPECT_FALSE(centre_->CanServe(EFacilityType::Grocery)) << "it stands, but delivers nothing";
  bool ordered = false;
  // Stops at the first order taken, so the tenant isn't asked again while that one is open.
  for (int draw = 0; draw < 40 && !ordered; ++draw) {
    ordered = manager_->OrderInstead(Tenant(), EFacilityType::Food);
  }
  EXPECT_TRUE(ordered);
  ASSERT_TRUE(Order(Tenant()));
  EXPECT_EQ(Order(Tenant())->NeedGoodsId, kGoods);
}

// A restart mid-delivery brings back every order, courier and unit of stock, and the courier who
// carried an order sets out with it again.
TEST_F(DeliveryCentreTest, ARestartBringsEverythingBack) {
  StartWithCentre();
  ClearOrders();
  centre_->AddStockItem(kGoods, 9);
  // A stock line with nothing left must come back as 103 with 0, and not vanish from the list.
  centre_->AddStockItem(103, 0);
  ASSERT_TRUE(centre_->SpawnOneStaff(false, 0, -1));
  // The first argument asks for a temporary courier and the second is the slot it is kept under,
  // here 2.
  ASSERT_TRUE(centre_->SpawnOneStaff(true, 2, 0));
  manager_->GenerateOneOrder(Tenant(0), EFacilityType::Food);
  // Refreshed before the second order exists, so it is certain which order the first courier
  // takes.
  centre_->RefreshStatus();
  const DeliveryOrder carried = Order(Tenant(0));
  ASSERT_TRUE(carried && carried->StaffData);
  manager_->GenerateOneOrder(Tenant(2), EFacilityType::Food);
  const DeliveryOrder waiting = Order(Tenant(2));
  ASSERT_TRUE(waiting);
  // The restart builds new order objects, so the IDs are kept as plain text to find them by.
  const std::string carried_id = carried->OrderId;
  const std::string waiting_id = waiting->OrderId;
  centre_->RefreshStatus();
  // Read after the last refresh, since that tick may itself spend goods on the second order.
  const int stock = centre_->StockOf(kGoods);
  const int waiting_left = waiting->LeftTime;

  Restart();
  AddCentre();
  EXPECT_EQ(centre_->StockOf(kGoods), stock);
  EXPECT_THAT(centre_->AllGoodsStock(), testing::Contains(testing::Pair(103, 0)));
  ASSERT_EQ(centre_->AllDeliverStaffList().size(), 1u);
  ASSERT_EQ(centre_->AllTempDeliverStaffDic().size(), 1u);
  EXPECT_TRUE(centre_->AllTempDeliverStaffDic().contains(2));
  DeliveryOrder again_carried, again_waiting;
  for (const DeliveryOrder& order : centre_->AllInProgressOrderList()) {
    if (order->OrderId == carried_id) again_carried = order;
    if (order->OrderId == waiting_id) again_waiting = order;
  }
  ASSERT_TRUE(again_carried && again_waiting);
  // Less is allowed as well as equal: the tick runs on after the restart, and an order that a
  // courier takes has its time set to 0.
  EXPECT_LE(again_waiting->LeftTime, waiting_left) << "the idle courier may have taken it since";
  EXPECT_EQ(again_carried->State, DeliveryOrderState::Delivery);
  EXPECT_EQ(again_carried->LeftTime, 0) << "a taken order's time was stored as 0";
  // The temporary courier is asked first, so it was the one out.
  const Ref<DeliveryStaffStateData> courier = again_carried->StaffData;
  ASSERT_TRUE(courier);
  EXPECT_EQ(courier, centre_->AllTempDeliverStaffDic().at(2));
  EXPECT_EQ(courier->CurStateType, DeliveryStaffStateType::DeliverGoods);
  ASSERT_TRUE(Within(600, [&] {
    return again_carried->State == DeliveryOrderState::DeliverySuccess;
  })) << "it sets out again and hands the order over";
}

// The district's section of the cloud copy carries the zone's texts and every order, as JSON text
// under "DOList", and writes them back.
TEST_F(DeliveryCentreTest, TheCloudCopyCarriesOrdersStockAndCouriers) {
  StartWithCentre();
  ClearOrders();
  centre_->AddStockItem(kGoods, 4);
  manager_->GenerateOneOrder(Tenant(), EFacilityType::Food);
  const DeliveryOrder order = Order(Tenant());
  ASSERT_TRUE(order);
  const int scene = GameManager::Instance()->CurSceneID();
  // Written while the order is open, so the section holds its keys as well as the zone's texts.
  const Json section = WriteFeatureArchive(scene)["Deliveries"];
  ASSERT_TRUE(section["DOList"].IsString());
  // The list is a string inside the JSON, so it has to be parsed a second time before its entries
  // can be read.
  const Json list = Json::Parse(section["DOList"].AsString());
  ASSERT_TRUE(list.IsArray());
  const auto mine = std::ranges::find_if(list.Items(), [&](const Json& each) {
    // An entry is known by its first member's key, which ends in the order's ID, so the order in
    // which members are written matters here.
    return each.Members().front().first == "DO_Career" + order->OrderId;
  });
  ASSERT_NE(mine, list.Items().end());
  // A stock entry is the goods' ID, a space and the count, so four snack bags in zone 1 read "102
  // 4" under "DCAllStock1".
  EXPECT_EQ(section[Concat("DCAllStock", kZone)].AsString(), Concat(kGoods, " 4"));

  const std::string stock = CommonSceneData::GetDeliveryCenterStock(kZone);
  const std::string orders = CommonSceneData::GetDeliveryCenterAllOrderList(kZone);
  // The saved side is emptied before the section is read back, or the checks below would pass on
  // values that had never left. The order object still supplies the price and room to compare
  // with.
  order->Clear();
  CommonSceneData::SetDeliveryCenterStock(kZone, "");
  CommonSceneData::SetDeliveryCenterAllOrderList(kZone, "");
  ReadFeatureArchive(scene, Json::Object({{"Deliveries", section}}));
  EXPECT_EQ(CommonSceneData::GetDeliveryCenterStock(kZone), stock);
  EXPECT_EQ(CommonSceneData::GetDeliveryCenterAllOrderList(kZone), orders);
  EXPECT_EQ(Prefs::GetInt(order->priceKey()), order->Price);
  EXPECT_EQ(Prefs::GetInt(order->roomIdKey()), order->RoomId);
}

// What a damaged or downloaded save holds beyond the table is left out.
TEST_F(DeliveryCentreTest, ARestoreSkipsWhatDoesNotFit) {
  Start();
  // The texts are set before AddCentre(), because the depot restores itself from them as it
  // starts. Four free couriers are listed, two more than StaffMaxCount allows.
  CommonSceneData::SetDeliveryCenterStaffInfo(kZone, "-1|-1|-1|-1");
  // Each entry is a slot, the seconds left and an order. Only "1 5 -1" holds: the second names
  // slot 1 again, 7 and 0 lie outside slots 1 to 2, "x" can't be read, and "2 0 -1" has no time
  // left.
  CommonSceneData::SetDeliveryCenterTmpStaffTimeInfo(kZone, "1 5 -1|1 9 -1|7 5 -1|0 3 -1|x|2 0 -1");
  CommonSceneData::SetDeliveryCenterStock(kZone, "102 4|102 8|bad");
  AddCentre();
  EXPECT_EQ(centre_->AllDeliverStaffList().size(), 2u) << "no more than the table's two";
  EXPECT_EQ(centre_->AllTempDeliverStaffDic().size(), 1u);
  EXPECT_EQ(centre_->AllTempDeliverStaffDic().begin()->first, 1);
  // The first entry for goods 102 counts: the later 8 neither replaces the 4 nor adds to it, and
  // "bad" is passed over.
  EXPECT_EQ(centre_->StockOf(kGoods), 4);

  // A depot in a zone that the table has no row for holds nothing and takes no orders.
  const Ref<Object> stray =
      Template::FromXml(
          R"(<Include path="Prefabs/Delivery/DeliveryCenter2" name="Stray" BelongZoneId="2"/>)",
          "stray")
          .Instantiate(centre_->GetObject().Parent());
  Play("wait 0.2");
  const Ref<DeliveryCenterBuild> empty = stray->Get<DeliveryCenterBuild>();
  ASSERT_TRUE(empty);
  empty->GenerateOneOrder(Tenant(), EFacilityType::Food);
  EXPECT_TRUE(empty->AllInProgressOrderList().empty());
  EXPECT_FALSE(empty->SpawnOneStaff(false, 0, -1));
  // The second depot belongs to zone 2, so the lookup for zone 1 must still give the first.
  EXPECT_EQ(manager_->CenterOfZone(kZone), centre_);

  // The panel offers no price past the last hired slot.
  centre_->OpenDeliveryCenterUI();
  Play("wait-for DeliveryCenterUI/StaffTab \n tap DeliveryCenterUI/StaffTab \n wait 0.3");
  const auto& rows = DeliveryCenterUI::Instance()->StaffRows();
  ASSERT_FALSE(rows.empty());
  // Prices are listed for two hires, 100 and 250. With both couriers restored there is no third
  // price to show, so the button has to go.
  EXPECT_FALSE(rows.front()->HireButtonShown());
}

TEST_F(DeliveryCentreTest, CouriersAreHiredUntilTheButtonGoesAndTemporaryOnesLeave) {
  StartWithCentre();
  Pay(1000);
  centre_->OpenDeliveryCenterUI();
  Play("wait-for DeliveryCenterUI/StaffTab \n tap DeliveryCenterUI/StaffTab \n wait 0.3");
  const Ref<DeliveryCenterUI> panel = DeliveryCenterUI::Instance();
  ASSERT_EQ(panel->StaffRows().size(), 3u) << "the permanent row and two temporary slots";
  const Ref<DeliveryStaffItem> permanent = panel->StaffRows().front();
  float coins = Coins();
  permanent->OnEmployeeBtnClick();
  // The price follows the number already hired: 100 for the first and 250 for the second, 350 in
  // all.
  EXPECT_EQ(Coins(), coins - 100);
  permanent->OnEmployeeBtnClick();
  EXPECT_EQ(Coins(), coins - 350);
  EXPECT_EQ(centre_->AllDeliverStaffList().size(), 2u);
  Play("wait 0.2");
  EXPECT_FALSE(permanent->HireButtonShown()) << "all are hired";
  EXPECT_EQ(CommonSceneData::GetDeliveryCenterStaffInfo(kZone), "-1|-1");

  // Too poor: nothing.
  GameManager::Instance()->RefreshCoin(-Coins(), "Test");
  Play("tap DeliveryCenterUI/Close \n wait 0.3");

  // A temporary one, by the video.
  centre_->OpenDeliveryCenterUI();
  Play("wait-for DeliveryCenterUI/StaffTab \n tap DeliveryCenterUI/StaffTab \n wait 0.3");
  // Row 0 is the permanent couriers' row, so row 1 is temporary slot 1, the key looked up below.
  const Ref<DeliveryStaffItem> slot = DeliveryCenterUI::Instance()->StaffRows()[1];
  // Called directly in place of watching a video. The balance was emptied above, so this also
  // shows that the slot costs no coins.
  slot->AdsOver();
  ASSERT_TRUE(centre_->AllTempDeliverStaffDic().contains(1));
  // Two permanent couriers and one temporary.
  EXPECT_EQ(centre_->GetCurrentAllStaffCount(), 3);
  EXPECT_THAT(DeliveryCenterUI::Instance()->IdleStaffText(), testing::HasSubstr("3/3"));
  const Ref<DeliveryStaffStateData> temp = centre_->AllTempDeliverStaffDic().at(1);
  // Six refreshes use up the six seconds of the stay exactly.
  for (int second = 0; second < kTempStay; ++second) centre_->RefreshStatus();
  EXPECT_FALSE(centre_->AllTempDeliverStaffDic().contains(1)) << "its time is up";
  Play("wait 0.1");
  // The reference is still held here, but it tests false once its object is destroyed; the short
  // wait gives the removal time to happen.
  EXPECT_FALSE(temp);
  EXPECT_EQ(CommonSceneData::GetDeliveryCenterTmpStaffTimeInfo(kZone), "");
}

// Away from the game, nothing ages and no trip ends unpaid.
TEST_F(DeliveryCentreTest, TheTickHoldsWhileThePlayerIsIdleOrAnAdPlays) {
  StartWithCentre();
  ClearOrders();
  manager_->GenerateOneOrder(Tenant(), EFacilityType::Food);
  DeliveryOrder order = Order(Tenant());
  // This flag is static and stops the depot's tick, so it has to be turned off again before time
  // can count.
  OrvADSManager::SetAdsShowing(true);
  centre_->RefreshStatus();
  EXPECT_EQ(order->LeftTime, kWaiting);
  OrvADSManager::SetAdsShowing(false);
  centre_->RefreshStatus();
  EXPECT_EQ(order->LeftTime, kWaiting - 1);

  // A long stretch without input, until the game counts the player as idle; the assertion below
  // makes sure that it did.
  Play("wait 1205");
  ASSERT_TRUE(GameManager::PlayerIsIdle());
  ClearOrders();
  // Ordered once the idle state is reached, so the full eight seconds are there to compare with.
  // The wait that follows passes through the depot's own tick and not a direct refresh.
  manager_->GenerateOneOrder(Tenant(1), EFacilityType::Food);
  order = Order(Tenant(1));
  ASSERT_TRUE(order);
  Play("wait 3");
  EXPECT_EQ(order->LeftTime, kWaiting) << "no second passes for the centre";
}

// A tenant whose room has gone is not waited for: the courier turns back and nobody pays.
TEST_F(DeliveryCentreTest, ACourierWhoseRoomIsGoneComesBack) {
  StartWithCentre();
  ClearOrders();
  centre_->AddStockItem(kGoods, 5);
  ASSERT_TRUE(centre_->SpawnOneStaff(false, 0, -1));
  const Ref<RenterStateData> tenant = Tenant();
  manager_->GenerateOneOrder(tenant, EFacilityType::Food);
  const DeliveryOrder order = Order(tenant);
  // An ID that no room has, set before the refresh so that the courier sets out with it.
  order->RoomId = 999999;
  centre_->RefreshStatus();
  const Ref<DeliveryStaffStateData> courier = order->StaffData;
  ASSERT_TRUE(courier);
  const float before = Coins();
  // Back to idle means that the whole trip is over, so a late payment would already show in the
  // balance below.
  ASSERT_TRUE(Within(600, [&] { return courier->CurStateType == DeliveryStaffStateType::Idle; }));
  EXPECT_EQ(order->State, DeliveryOrderState::TimeOut);
  EXPECT_EQ(Coins(), before);
  EXPECT_FALSE(manager_->HasGenerateOneOrder(tenant)) << "free to order again";
  // The courier is released from the order as well, or a restart would send it out again.
  EXPECT_EQ(CommonSceneData::GetDeliveryCenterStaffInfo(kZone), "-1");
}

// A warehouse holding more than the table now allows sells nothing, and pays nothing out.
TEST_F(DeliveryCentreTest, AnOverfullWarehouseRefusesToBuy) {
  StartWithCentre();
  // Written past the purchase panel, which would hold the amount to the free room. Init() then
  // reads the text back: 25 units in a depot for 20.
  CommonSceneData::SetDeliveryCenterStock(kZone, Concat(kGoods, " ", kCapacity + 5));
  centre_->Init();
  EXPECT_EQ(centre_->LeftStockNum(), -5);
  Pay(1000);
  DeliveryCenterPurchaseUI::Instance()->InitUI(centre_);
  Play("wait 0.3");
  const auto& rows = DeliveryCenterPurchaseUI::Instance()->Rows();
  // Picks a row that has a price and may be bought from, so that the full warehouse alone is what
  // stops the purchase.
  const auto food = std::ranges::find_if(rows, [](const Ref<DeliveryPurchaseInfoItem>& row) {
    return row->UnitPrice() > 0 && row->CheckCanPurchaseItem(false);
  });
  ASSERT_NE(food, rows.end());
  // The free room is -5, but the amount stops at 0; a negative one would make the cost negative
  // and pay the player for buying.
  EXPECT_EQ((*food)->BuyNum(), 0);
  EXPECT_GE((*food)->NeedCoin(), 0);
  const float coins = Coins();
  (*food)->OnBuyItem();
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(centre_->StockOf(kGoods), kCapacity + 5);
  (*food)->OnBuyNumChange("99999999999999999999");
  EXPECT_EQ((*food)->BuyNum(), 0) << "not a whole number: unchanged";
  EXPECT_THAT(DeliveryCenterPurchaseUI::Instance()->TotalStockText(),
              testing::HasSubstr("#d63333"));
}

// Only a price's figure turns red or green: the coin beside it, a coloured picture, would be a
// blob if it were tinted.
TEST_F(DeliveryCentreTest, TheCoinBesideAPriceKeepsItsColoursWhateverTheBalance) {
  StartWithCentre();
  // Nothing in hand and plenty, so that prices are shown both out of reach and within it.
  for (const float balance : {0.f, 100000.f}) {
    Wallet::Instance().SetCoin(balance);
    // Set up again for each balance, so that the rows are coloured for the new one.
    DeliveryCenterPurchaseUI::Instance()->InitUI(centre_);
    Play("wait 0.3");
    for (const Ref<DeliveryPurchaseInfoItem>& row : DeliveryCenterPurchaseUI::Instance()->Rows()) {
      for (const char* icon : {"CurrentPrice/Icon", "BuyButton/Icon"}) {
        const Ref<Object> coin = row->GetObject().Search(icon);
        ASSERT_TRUE(coin) << icon;
        // White is the neutral tint: it leaves the picture's own colours as they are.
        EXPECT_EQ(coin->Get<Image>()->GetColor(), Color::Rgb(0xFFFFFF))
            << icon << " at " << balance;
      }
    }
  }
}

TEST_F(DeliveryCentreTest, StockIsBoughtAtTheDaysPrice) {
  StartWithCentre();
  Pay(100000);
  DeliveryCenterPurchaseUI::Instance()->InitUI(centre_);
  Play("wait 0.3");
  const auto& rows = DeliveryCenterPurchaseUI::Instance()->Rows();
  ASSERT_EQ(rows.size(), centre_->PurchaseFacilityIDList().size());
  // Rows stand in the same order as the facility list, so the noodle house's place in the list is
  // also its row. If it were missing, the index would equal the list's size and the next assertion
  // would stop the test.
  const int food_index =
      static_cast<int>(std::ranges::find(centre_->PurchaseFacilityIDList(), kFood) -
                       centre_->PurchaseFacilityIDList().begin());
  ASSERT_LT(food_index, std::ssize(rows));
  const Ref<DeliveryPurchaseInfoItem> food = rows[food_index];
  food->OnBuyNumChange("5");
  EXPECT_EQ(food->BuyNum(), 5);
  // At a unit price of 10, five units cost 0.25 * 10 * 5 = 12.5: the cost keeps its fraction and
  // isn't rounded to whole coins.
  const double cost = 0.25 * food->UnitPrice() * 5;
  EXPECT_DOUBLE_EQ(food->NeedCoin(), cost) << "a clear day's quarter, fractional";
  const float coins = Coins();
  food->OnBuyItem();
  // Coins are held as a float and the cost as a double, so the two can't be expected to match
  // exactly.
  EXPECT_NEAR(Coins(), coins - cost, 0.01);
  EXPECT_EQ(centre_->StockOf(kGoods), 5);
  food->OnBuyNumChange("50");
  // Five of the twenty places are taken, so asking for 50 gives 15.
  EXPECT_EQ(food->BuyNum(), kCapacity - 5) << "held to the free room";
}

// Pictures of the panels, filled in, into the folder that DOORSTEP_SHOTS names.
TEST_F(DeliveryCentreTest, Pictures) {
  const std::string folder = ShotsFolder().string();
  if (folder.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string name = language == LanguageType::English ? "English" : "Chinese";
    // Set before the district starts or restarts below, so that the panels come up in this
    // language.
    options_.language = language;
    if (language == LanguageType::Chinese_CHS) {
      StartWithCentre();
    } else {
      Restart();
      AddCentre();
    }
    // On the second pass the couriers and stock come back from the saved game, so they are added
    // only when the depot has no one.
    if (centre_->AllDeliverStaffList().empty()) {
      centre_->SpawnOneStaff(false, 0, -1);
      centre_->SpawnOneStaff(true, 1, 0);
      centre_->AddStockItem(kGoods, 3);
    }
    // Twelve days on, so that the chart has a week of weather.
    TimeData time = TimeManager::Instance().Time();
    time.month = 1;
    time.day = 2;
    TimeManager::Instance().SetTime(time);
    ClearOrders();
    // Orders from four different tenants, so the panel has several rows; the refresh after it lets
    // free couriers take some before the pictures.
    for (int i = 0; i < 4; ++i) manager_->GenerateOneOrder(Tenant(i), EFacilityType::Food);
    centre_->RefreshStatus();
    Play("look DeliveryCenterObject/DeliveryCenterManager/DeliveryCenter1/Center \n wait 1.5");
    Play(Concat("shot ", folder, "/", name, "-DeliveryCentre.png"));
    // Zooms back out by the same amount, so that the second language is pictured from the same
    // view.
    Play(Concat("zoom 3 \n wait 1 \n shot ", folder, "/", name,
                "-DeliveryCentreClose.png \n zoom -3 \n wait 0.5"));
    Pay(5000);
    centre_->OpenDeliveryCenterUI();
    Play(Concat("wait-for DeliveryCenterUI/OrderTab \n wait 1.2 \n shot ", folder, "/", name,
                "-DeliveryCenterUI-Orders.png"));
    Play(Concat("tap DeliveryCenterUI/StaffTab \n wait 1.2 \n shot ", folder, "/", name,
                "-DeliveryCenterUI-Couriers.png"));
    Play(
        Concat("tap DeliveryCenterUI/PurchaseButton \n wait-for DeliveryCenterPurchaseUI/Goods \n "
               "wait 1 \n shot ",
               folder, "/", name, "-DeliveryCenterPurchaseUI.png"));
    // Both panels are closed before the next pass, the purchase panel first because it was opened
    // from the other.
    DeliveryCenterPurchaseUI::Instance()->OnCloseButtonClick();
    DeliveryCenterUI::Instance()->OnCloseButtonClick();
    Play("wait 0.5");
  }
}

}  // namespace
}  // namespace doorstep
