// A shopkeeper put to work by taps in a shop's tab: its figure at the shop, its buff on the
// takings, and taking it off again; the assignment and figure come back after a restart.
#include <cstdlib>

#include "facilities/building/facility_build.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/leader_display.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/canvas/text.h"
#include "support/district_test.h"
#include "support/venues.h"
#include "tables/facility.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr int kCornerShop = 10003;  // daily goods

class LeaderAtTheShopTest : public DistrictTest {
 protected:
  LeaderAtTheShopTest() {
    options_.prefs = {{"scene1open_zone_id", 2}, {"scene13FacilityId", kCornerShop}};
  }

  static LeaderModel& Model() { return *LeaderManager::Instance().GetModel<LeaderModel>(); }
  static LeaderDisplaySystem& Display() {
    return *LeaderManager::Instance().GetSystem<LeaderDisplaySystem>();
  }
  static Ref<FacilityBuild> Shop() {
    return FacilityManager::Instance()->GetFacilityBuildByFacilityId(kCornerShop);
  }
  // Sister Wang (takings +5 %) and Liu the Runner, both of daily goods.
  static void Hire() {
    for (int id : {107, 106}) Model().AddLeader(id, 0, LeaderGetType::Debug);
  }
  // By the button of an empty shop, or the one that swaps its shopkeeper.
  void OpenTheList(bool is_empty) {
    Play(
        "look Shop10003_left \n tap Shop10003_left \n wait-for FacilityUpdateUI 2 \n wait 1 \n"
        "tap FacilityUpdateUI/LeaderTab \n wait 0.5");
    Play(is_empty ? "tap FacilityUpdateUI/LeaderPage/UnLockContent/MainContent/EmptyClone/"
                    "BtnOpenListPanel2 \n wait 0.5"
                  : "tap FacilityUpdateUI/LeaderPage/UnLockContent/MainContent/TurnOnClone/"
                    "BtnOpenListPanel \n wait 0.5");
  }
};

TEST_F(LeaderAtTheShopTest, PutToWorkItStandsAtTheShopAndRaisesTheTakings) {
  Start();
  StaffEveryVenue();  // a shop without staff is shut, and its shopkeeper off work
  Hire();
  ASSERT_TRUE(LeaderCollectionSystem::IsOpen());
  const int base = Shop()->GetBaseConsumeGold();
  OpenTheList(true);
  // The newest id first: Sister Wang.
  Play("tap FacilityUpdateUI/LeaderPage/UnLockContent/ListPanel/ListParent/Content/*[0]/BtnTurnOn");
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(kCornerShop), 107);
  EXPECT_TRUE(Display().IsShowingAnim()) << "it is walking on";
  Play("wait 3");
  EXPECT_FALSE(Display().IsShowingAnim()) << "the walk ends by itself";
  ASSERT_TRUE(Display().GetView(107));
  EXPECT_EQ(Display().GetView(107)->MyFacilityBuild(), Shop());
  EXPECT_TRUE(Shop()->IsHaveBuff(ELeaderBuff::IncomeAdd));
  EXPECT_EQ(Shop()->GetConsumeGold(), ApplyLeaderBuff(ELeaderBuff::IncomeAdd, 5, base));
  EXPECT_GT(Shop()->GetConsumeGold(), base);
  if (const char* folder = std::getenv("DOORSTEP_SHOTS")) {
    Play(std::string("tap FacilityUpdateUI/Close \n wait 1 \n look Shop10003_left/Leader \n zoom 6 "
                     "\n wait 2 \n shot ") +
         folder + "/shopkeeper-at-work.png");
  }

  // A restart finds it at work, and its figure back on the stand.
  Restart(60);
  Play("wait 3");
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(kCornerShop), 107);
  ASSERT_TRUE(Display().GetView(107));
  EXPECT_TRUE(Shop()->IsHaveBuff(ELeaderBuff::IncomeAdd));

  // Taken off, it walks off, and the shop charges its own price again.
  OpenTheList(false);
  Play(
      "tap FacilityUpdateUI/LeaderPage/UnLockContent/ListPanel/ListParent/Content/*[0]/BtnTurnOff "
      "\n wait 3");
  EXPECT_EQ(Model().GetLeader(107)->FacilityId, 0);
  EXPECT_FALSE(Display().GetView(107));
  EXPECT_EQ(Shop()->GetConsumeGold(), base);
}

// Moving Sister Wang from the parcel post to the corner shop asks first, naming both shops; the
// parcel post then has nobody and no mark.
TEST_F(LeaderAtTheShopTest, MovingOneHereAsksAndTheOldShopLosesItsMark) {
  options_.prefs.emplace_back("scene12FacilityId", 10002);
  Start();
  StaffEveryVenue();
  Hire();
  LeaderManager::Instance().SendCommand(TurnOnLeaderCommond(107, 10002));
  Play("wait 3");
  const Ref<FacilityBuild> parcel_post =
      FacilityManager::Instance()->GetFacilityBuildByFacilityId(10002);
  ASSERT_TRUE(parcel_post);
  const Ref<Object> old_mark = parcel_post->GetObject().Search("Buff")->ChildAt(0);
  EXPECT_TRUE(old_mark->Active());

  OpenTheList(true);
  Play(
      "tap FacilityUpdateUI/LeaderPage/UnLockContent/ListPanel/ListParent/Content/107/BtnTurnOn \n"
      "wait-for SecondConfirmUI 2");
  EXPECT_EQ(Model().GetLeader(107)->FacilityId, 10002) << "not before the answer";
  const std::string question = Find("SecondConfirmUI/Desc")->Get<Text>()->Content();
  EXPECT_EQ(question, Tr("LeaderChangeTips", Tr(FacilityReps().GetByPK(10002).Name()),
                         Tr(FacilityReps().GetByPK(kCornerShop).Name())));
  Play("tap SecondConfirmUI/Confirm \n wait 4");
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(kCornerShop), 107);
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(10002), 0);
  EXPECT_FALSE(old_mark->Active());
  ASSERT_TRUE(Display().GetView(107));
  EXPECT_EQ(Display().GetView(107)->MyFacilityBuild(), Shop());
}

// What the keeper at the corner shop is doing: its body's clip, or "" with no keeper there.
std::string KeeperClip(const Ref<FacilityBuild>& shop) {
  const Ref<Object> stand = shop->LeaderParentTrans();
  if (!stand || stand->ChildCount() != 1) return "";
  return stand->ChildAt(0)->Search("Body")->Get<SkeletonAnimation>()->AnimationName();
}

// At closing the keeper goes off and its dais stays; at opening it comes back and works again.
TEST_F(LeaderAtTheShopTest, AtClosingItGoesOffAndAtOpeningItReturns) {
  Start();
  StaffEveryVenue();
  Hire();
  LeaderManager::Instance().SendCommand(TurnOnLeaderCommond(107, kCornerShop));
  Play("wait 3");
  ASSERT_TRUE(Shop()->IsFacilityOpen());
  EXPECT_NE(KeeperClip(Shop()), "tc");

  ASSERT_TRUE(Within(24 * 60, [] { return !Shop()->IsFacilityOpen(); }));
  Play("wait 3");
  EXPECT_EQ(KeeperClip(Shop()), "tc") << "off work, on its dais";
  ASSERT_TRUE(Display().GetView(107));
  // Still assigned: its mark is there, grey while the shop is shut.
  const Ref<SkeletonAnimation> mark =
      Shop()->GetObject().Search("Buff")->ChildAt(0)->Get<SkeletonAnimation>();
  EXPECT_LT(mark->GetColor().r, 1.f);

  ASSERT_TRUE(Within(24 * 60, [] { return Shop()->IsFacilityOpen(); }));
  Play("wait 3");
  const std::string clip = KeeperClip(Shop());
  EXPECT_TRUE(clip.starts_with("mr_") || clip.starts_with("yr_")) << clip;
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(kCornerShop), 107);
  EXPECT_EQ(mark->GetColor().r, 1.f);
}

// A restart in the middle of a walk on or off leaves the shop with the keeper it should have, at
// work or gone, and the cards answering taps.
TEST_F(LeaderAtTheShopTest, ARestartMidWalkLeavesNoFigureStuck) {
  Start();
  StaffEveryVenue();
  Hire();
  LeaderManager::Instance().SendCommand(TurnOnLeaderCommond(107, kCornerShop));
  Play("wait 0.3");
  ASSERT_TRUE(Display().IsShowingAnim());
  Restart();
  Play("wait 4");
  EXPECT_FALSE(Display().IsShowingAnim());
  const std::string clip = KeeperClip(Shop());
  EXPECT_TRUE(clip.starts_with("mr_") || clip.starts_with("yr_")) << clip;

  LeaderManager::Instance().SendCommand(TurnOffLeaderCommond(107, kCornerShop));
  Play("wait 0.3");
  Restart();
  Play("wait 4");
  EXPECT_FALSE(Display().IsShowingAnim());
  EXPECT_FALSE(Display().GetView(107));
  EXPECT_EQ(Shop()->LeaderParentTrans()->ChildCount(), 0) << "no figure left on the stand";
  EXPECT_FALSE(Shop()->IsHaveBuff(ELeaderBuff::IncomeAdd));
}

// Off to Neon Heights and back: the shopkeeper stays at work, its figure is back on the stand, and
// the walk that was under way when the district was left does not keep the cards waiting.
TEST_F(LeaderAtTheShopTest, ADistrictSwitchKeepsItAtWork) {
  options_.prefs.emplace_back("GetMaxSceneIDKey", 2);
  options_.prefs.emplace_back("GuideInfo", -1);
  options_.prefs.emplace_back("LeaderUnlockGuideInfo", 1);  // the album's chain seen
  Start();
  StaffEveryVenue();
  Hire();
  LeaderManager::Instance().SendCommand(TurnOnLeaderCommond(107, kCornerShop));
  const int coins = Model().LeaderCoinNum();
  Play(
      "wait 0.2 \n tap MainUI/Districts \n wait 1 \n tap ChangeSceneUI/NextButton \n wait 1 \n"
      "tap ChangeSceneUI/ChangeSceneBtn \n wait-gone LoadingUI 10 \n wait 2");
  EXPECT_FALSE(Display().GetView(107)) << "its figure went with the first district";
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(kCornerShop), 107);
  Play(
      "wait-for GuideUI 10 \n follow-guide \n back \n wait 2 \n tap MainUI/Districts \n wait 1 \n "
      "tap ChangeSceneUI/PreButton \n"
      "wait 1 \n tap ChangeSceneUI/ChangeSceneBtn \n wait-gone LoadingUI 10 \n wait 3");
  EXPECT_FALSE(Display().IsShowingAnim());
  EXPECT_EQ(Model().GetLeaderIdByFacilityId(kCornerShop), 107);
  EXPECT_EQ(Model().GetLeader(107)->Level, 1);
  EXPECT_EQ(Model().LeaderCoinNum(), coins);
  ASSERT_TRUE(Display().GetView(107));
  EXPECT_EQ(Display().GetView(107)->MyFacilityBuild(), Shop());
  EXPECT_TRUE(Shop()->IsHaveBuff(ELeaderBuff::IncomeAdd));
}

}  // namespace
}  // namespace doorstep
