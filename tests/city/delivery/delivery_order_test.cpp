// An order's saved forms: its ten keys, and its object in the cloud copy.

#include <gmock/gmock.h>

#include "city/delivery/delivery_order.h"
#include "platform/storage/prefs.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

// Checks that an order comes back field for field from Prefs and from its cloud object. Sample
// supplies one order in hand, ExpectSame compares what was saved, and the tests write by one route
// and read by another. The order id ends the key names checked here, so a reader needs OrderId
// before GetInfo, or must learn it with ParseGameData before ApplyServerGameData.
class DeliveryOrderTest : public EngineTest {};

DeliveryOrderInfo Sample() {
  DeliveryOrderInfo order;
  order.OrderId = "3_1042_5025";
  order.RenterCareerType = 1059;
  order.RenterSkinName = "2";
  order.RenterName = "Mia";
  order.State = DeliveryOrderState::Delivery;
  order.LeftTime = 40;
  order.NeedGoodsId = 101;
  order.NeedGoodsCount = 3;
  order.RoomId = 100004;
  order.Price = 90;
  order.UniqueId = 1042;
  return order;
}

// OrderId is left out of the comparison, because the reader is given it to find the keys by and
// does not read it from under them.
void ExpectSame(const DeliveryOrderInfo& read, const DeliveryOrderInfo& written) {
  EXPECT_EQ(read.RenterCareerType, written.RenterCareerType);
  EXPECT_EQ(read.RenterSkinName, written.RenterSkinName);
  EXPECT_EQ(read.RenterName, written.RenterName);
  EXPECT_EQ(read.State, written.State);
  EXPECT_EQ(read.LeftTime, written.LeftTime);
  EXPECT_EQ(read.NeedGoodsId, written.NeedGoodsId);
  EXPECT_EQ(read.NeedGoodsCount, written.NeedGoodsCount);
  EXPECT_EQ(read.RoomId, written.RoomId);
  EXPECT_EQ(read.Price, written.Price);
  EXPECT_EQ(read.UniqueId, written.UniqueId);
}

TEST_F(DeliveryOrderTest, TheKeysAreNamedAfterTheOrderAndGoTogether) {
  DeliveryOrderInfo order = Sample();
  order.SaveInfo();
  EXPECT_EQ(Prefs::GetInt("DeliveryOrder_Career3_1042_5025"), 1059);
  EXPECT_EQ(Prefs::GetString("DeliveryOrder_Skin3_1042_5025"), "2");
  EXPECT_EQ(Prefs::GetInt("DeliveryOrder_UniqueId3_1042_5025"), 1042);

  // Taken at 40 seconds left: the stored time reads 0, the order in hand keeps its 40.
  order.RefreshLeftTime();
  EXPECT_EQ(Prefs::GetInt("DeliveryOrder_LeftTime3_1042_5025"), 0);
  EXPECT_EQ(order.LeftTime, 40);

  DeliveryOrderInfo read;
  read.OrderId = order.OrderId;
  read.GetInfo();
  // Only the stored time was zeroed, so the order in hand is brought down from 40 to 0 before the
  // two are compared.
  order.LeftTime = 0;
  ExpectSame(read, order);

  order.Clear();
  DeliveryOrderInfo gone;
  gone.OrderId = order.OrderId;
  gone.GetInfo();
  EXPECT_EQ(gone.RenterCareerType, 1001) << "absent keys read as defaults";
  EXPECT_EQ(gone.RenterSkinName, "1");
  EXPECT_FALSE(Prefs::HasKey("DeliveryOrder_Price3_1042_5025"));
}

TEST_F(DeliveryOrderTest, AWaitingOrderCountsDownBelowNothing) {
  DeliveryOrderInfo order = Sample();
  order.State = DeliveryOrderState::WaitingDelivery;
  // Starting at 0 shows that there is no floor: one refresh gives -1, in the field and under its
  // key alike, and only then does the timeout check change the state, which is stored as 2.
  order.LeftTime = 0;
  order.RefreshLeftTime();
  EXPECT_EQ(order.LeftTime, -1);
  EXPECT_EQ(Prefs::GetInt(order.leftTimeKey()), -1);
  EXPECT_TRUE(order.CheckOrderIsTimeOut());
  EXPECT_EQ(order.State, DeliveryOrderState::TimeOut);
  EXPECT_EQ(Prefs::GetInt(order.stateKey()), 2);
}

TEST_F(DeliveryOrderTest, TheCloudObjectLeadsWithTheCareerAndComesBackWhole) {
  DeliveryOrderInfoServerData record;
  record.FillSaveData(Sample());
  const Json written = record.WriteData();
  ASSERT_EQ(written.Members().size(), 10u);
  EXPECT_EQ(written.Members()[0].first, "DO_Career3_1042_5025");
  EXPECT_EQ(written.Members()[9].first, "DO_UniqueId3_1042_5025");

  DeliveryOrderInfoServerData read;
  // Going through text shows that the order of the members survives as well as their values, since
  // the id is taken from the first one.
  ASSERT_TRUE(read.ParseGameData(Json::Parse(written.Dump())));
  EXPECT_EQ(read.OrderId, "3_1042_5025") << "learnt from the first member";
  read.ApplyServerGameData();
  DeliveryOrderInfo local;
  local.OrderId = read.OrderId;
  local.GetInfo();
  ExpectSame(local, Sample());
}

// An object with no id to read by writes no keys at all, rather than keys of no order.
TEST_F(DeliveryOrderTest, ACloudOrderWithoutItsCareerFirstIsSkipped) {
  // In turn: no members, a skin ahead of the career, a career key with no id after it, and an
  // array in place of an object.
  for (const char* text :
       {"{}", R"({"DO_Skin1_2_3": "1", "DO_Career1_2_3": 1001})", R"({"DO_Career": 1001})", "[]"}) {
    DeliveryOrderInfoServerData read;
    EXPECT_FALSE(read.ParseGameData(Json::Parse(text))) << text;
    EXPECT_TRUE(read.OrderId.empty()) << text;
    // Applied in spite of the failed parse: with an empty id the keys would be the bare prefixes
    // looked for below.
    read.ApplyServerGameData();
  }
  EXPECT_FALSE(Prefs::HasKey("DeliveryOrder_Career"));
  EXPECT_FALSE(Prefs::HasKey("DeliveryOrder_State"));

  // A member missing halfway: logged, and what came before it kept.
  DeliveryOrderInfoServerData partial;
  // The object ends after the name, so the room is not reached and keeps its 0, while the skin
  // read before it stays.
  EXPECT_FALSE(partial.ParseGameData(
      Json::Parse(R"({"DO_Career1_2_3": 1060, "DO_Skin1_2_3": "3", "DO_Name1_2_3": 5})")));
  EXPECT_EQ(partial.RenterSkinName, "3");
  EXPECT_EQ(partial.RoomId, 0);
}

}  // namespace
}  // namespace doorstep
