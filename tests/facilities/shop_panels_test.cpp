/*
 * Drives the shop, upgrade, build, delete and amenity panels through a running district and checks
 * what they do to coins, saved facilities and visible buttons. A test usually writes a facility
 * into the scene save, restarts so that the district is set up from it, fixes the balance, and
 * opens the panel through the building itself. From there it either plays scripted taps and waits,
 * which go through the real buttons, or calls the click handlers directly, which reaches a handler
 * even when its button is hidden or disabled. Results are read back from the game manager, the
 * scene save and the object tree, so the waits matter: panels need time to open, refresh and
 * close.
 */
#include "core/language/language_manager.h"
#include "core/session/game_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/panels/facility_build_ui.h"
#include "facilities/panels/facility_delete_confirm_ui.h"
#include "facilities/panels/facility_update_ui.h"
#include "facilities/panels/facility_upgrade_confirm_ui.h"
#include "facilities/panels/public_service_update_ui.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "platform/base/strings.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/text.h"
#include "save/scene/facilities.h"
#include "support/district_test.h"
#include "tables/facility.h"
#include "tables/facility_furniture.h"
#include "tables/public_service.h"
#include "tables/public_service_furniture.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {
namespace {

constexpr int kNoodleHouse = 10001;  // Plot 1.
constexpr int kCornerShop = 10003;   // Plot 3, in zone 2, with the supermarket as its next level.

// Holds the shared steps of the tests. Slot and Shop look their object up on every call, so after
// a restart or a removal they give the present state instead of a stale reference.
class ShopPanelsTest : public DistrictTest {
 protected:
  static Ref<FacilitySlot> Slot(int slot_id) {
    return FacilityManager::Instance()->GetFacilitySlotBySlotId(slot_id);
  }
  static Ref<FacilityBuild> Shop(int facility_id) {
    return FacilityManager::Instance()->GetFacilityBuildByFacilityId(facility_id);
  }
  // RefreshCoin takes a change, not a total, so the difference to the present balance is passed:
  // wanting 5000 with 1200 in hand adds 3800, and a lower target passes a negative amount.
  static void SetCoins(float coins) {
    const Ref<GameManager> game = GameManager::Instance();
    game->RefreshCoin(coins - game->GetCoin(), "Test");
  }
  // Every piece of the shop as high as the stage allows; with no stage, at its very top.
  static std::string TopPieces(int facility_id, int stage = 1000) {
    std::vector<int> ids;
    for (int id : FacilityReps().GetByPK(facility_id).FurnitureList()) {
      FacilityFurnitureRow row = FacilityFurnitureReps().GetByPK(id);
      // Follows the chain of levels until a row has no next one. The first row is kept whatever
      // stage it asks for; only steps upward are tested.
      while (row.NextLevel() > 0) {
        const FacilityFurnitureRow next = FacilityFurnitureReps().GetByPK(row.NextLevel());
        // The stage is a demand of the row being moved to, so it is read before moving. With stage
        // 1 and rows asking for stages 1, 1 and 2, the walk ends on the second row.
        if (next.FacilityStageLv() > stage) break;
        row = next;
      }
      ids.push_back(row.Id());
    }
    return FurnitureListText(ids);
  }
  // The first Start gives a session whose scene data can be written; the Restart then sets the
  // district up with the facility in it. Anything that looks the shop up has to come after this.
  void StartWith(int slot_id, int facility_id) {
    Start();
    CommonSceneData::SaveFacilityId(1, slot_id, facility_id);
    Restart();
  }
  // The shop must already stand, since the lookup is used unchecked. The wait lets the panel open
  // before its instance is handed out.
  Ref<FacilityUpdateUI> OpenPanel(int facility_id) {
    Shop(facility_id)->OpenUpdateFacilityUI();
    Play("wait 0.5");
    return FacilityUpdateUI::Instance();
  }
};

TEST_F(ShopPanelsTest, TheBuyButtonFollowsTheBalance) {
  StartWith(1, kNoodleHouse);
  SetCoins(5000);
  const Ref<FacilityUpdateUI> panel = OpenPanel(kNoodleHouse);
  const Ref<Button> buy = Find("FacilityUpdateUI/Piece/Upgrade")->Get<Button>();
  ASSERT_GT(panel->NeedCoin(), 0);
  EXPECT_TRUE(buy->Interactable());
  // The two balances sit on either side of the limit: one coin short must disable the button, and
  // exactly the price must enable it. The button follows with a delay, so each wait runs a little
  // longer than the second it is allowed.
  SetCoins(panel->NeedCoin() - 1);
  Play("wait 1.2");
  EXPECT_FALSE(buy->Interactable()) << "within a second of the change";
  SetCoins(panel->NeedCoin());
  Play("wait 1.2");
  EXPECT_TRUE(buy->Interactable());
  Play("tap FacilityUpdateUI/Piece/Upgrade \n wait 0.2");
  EXPECT_FLOAT_EQ(GameManager::Instance()->GetCoin(), 0);
}

TEST_F(ShopPanelsTest, OneFullBarGivesOneStageAndNothingIsSoldPastALock) {
  Start();
  CommonSceneData::SaveFacilityId(1, 1, kNoodleHouse);
  // Each piece stands on the last level open to stage 1, so a further purchase is held back by the
  // stage and not by money, of which there is plenty.
  CommonSceneData::SetFacilityFurnitureInfo(kNoodleHouse, TopPieces(kNoodleHouse, 1));
  Restart();
  SetCoins(5000);
  const Ref<FacilityUpdateUI> panel = OpenPanel(kNoodleHouse);
  // Called directly, so the handler itself has to refuse, whatever the button shows.
  panel->OnUpdateFurnitureClick();
  EXPECT_FLOAT_EQ(GameManager::Instance()->GetCoin(), 5000) << "the next level waits for a stage";

  ASSERT_GE(Shop(kNoodleHouse)->BuildProgress(), 100);
  Play("tap FacilityUpdateUI/Pieces/Stage \n wait 0.3");
  ASSERT_TRUE(Find("FacilityUpdateUI/Piece/StageUpgrade")->Get<Button>()->Interactable());
  // Two presses in a row: the first raises the stage and brings up the notice, the second must be
  // ignored while that notice is up. A saved stage of 2 would mean both had counted.
  panel->OnFacilityStageBtnClick();
  panel->OnFacilityStageBtnClick();
  EXPECT_EQ(CommonSceneData::GetFacilityStageInfo(kNoodleHouse), 1) << "the notice is still up";
  Play("tap FacilityUpdateUI/StageNotice/Confirm \n wait 0.3");
  // The new stage's bar starts again, so there is nothing to raise at once.
  panel->OnFacilityStageBtnClick();
  EXPECT_EQ(CommonSceneData::GetFacilityStageInfo(kNoodleHouse), 1);
  EXPECT_FLOAT_EQ(GameManager::Instance()->GetCoin(), 5000) << "a stage is free";
}

TEST_F(ShopPanelsTest, NothingIsSoldPastTheTop) {
  Start();
  CommonSceneData::SaveFacilityId(1, 1, kNoodleHouse);
  // Without a stage argument the limit is 1000, so each piece goes to the end of its chain.
  CommonSceneData::SetFacilityFurnitureInfo(kNoodleHouse, TopPieces(kNoodleHouse));
  Restart();
  SetCoins(5000);
  OpenPanel(kNoodleHouse)->OnUpdateFurnitureClick();
  EXPECT_FLOAT_EQ(GameManager::Instance()->GetCoin(), 5000);
  EXPECT_FALSE(Find("FacilityUpdateUI")->Find("Root/FurniturePage/Piece/Upgrade")->ActiveSelf());
}

TEST_F(ShopPanelsTest, StaffAndPointsAreHiredBuiltAndRemovedFromTheirCells) {
  StartWith(1, kNoodleHouse);
  SetCoins(5000);
  OpenPanel(kNoodleHouse);
  EXPECT_TRUE(Shop(kNoodleHouse)->NoEmployeeStateNew());
  Play(R"(tap FacilityUpdateUI/StaffTab
          wait 0.3
          tap FacilityUpdateUI/EmployeeItem(Clone)/AddBtn
          tap FacilityUpdateUI/ConsumePointItem(Clone)/AddBtn
          wait 0.3)");
  EXPECT_FALSE(Shop(kNoodleHouse)->NoEmployeeStateNew());
  EXPECT_TRUE(Find("FacilityUpdateUI/Business/HaveEmployee")->ActiveSelf());
  const float after_hiring = GameManager::Instance()->GetCoin();
  EXPECT_LT(after_hiring, 5000);
  // Asked first, since nothing is paid back: no keeps the table, yes removes it.
  Play(R"(tap FacilityUpdateUI/ConsumePointItem(Clone)/ReduceBtn
          wait-for SecondConfirmUI 1
          tap SecondConfirmUI/Cancel
          wait 0.3)");
  // Cancelling must leave the shop in working order, which here needs both the employee and the
  // table.
  EXPECT_FALSE(Shop(kNoodleHouse)->NoEmployeeStateNew());
  Play(R"(tap FacilityUpdateUI/ConsumePointItem(Clone)/ReduceBtn
          wait-for SecondConfirmUI 1
          tap SecondConfirmUI/Confirm
          wait 0.3)");
  EXPECT_FLOAT_EQ(GameManager::Instance()->GetCoin(), after_hiring) << "nothing is refunded";
  // The employee was never dismissed; losing the only table is enough to put the shop back into
  // this state.
  EXPECT_TRUE(Shop(kNoodleHouse)->NoEmployeeStateNew());
  EXPECT_TRUE(Find("FacilityUpdateUI/Business/NoEmployee")->ActiveSelf());
}

// A double tap on Hire or Build: the second lands where the first did, on the same button, never
// on a Dismiss or Remove that slid under the finger; nor once the last one is hired.
TEST_F(ShopPanelsTest, NoButtonOfACellMovesUnderTheFingerThatPressedIt) {
  StartWith(1, kNoodleHouse);
  SetCoins(100000);
  OpenPanel(kNoodleHouse);
  Play("tap FacilityUpdateUI/StaffTab \n wait 1");
  for (const std::string_view cell : {"EmployeeItem(Clone)", "ConsumePointItem(Clone)"}) {
    const Ref<Object> add = Find(Concat("FacilityUpdateUI/", cell, "/AddBtn"));
    const Ref<Object> reduce = Find(Concat("FacilityUpdateUI/", cell))->Search("ReduceBtn");
    // Taken before the first tap, this rectangle is the finger's position that all later layouts
    // are compared with.
    const Rect pressed = add->Get<RectTransform>()->WorldRect();
    int taps = 0;
    while (add->Active()) {
      // The loop ends when the add button disappears at the limit. The count stops it after 19
      // taps if that never happens.
      ASSERT_LT(++taps, 20) << cell;
      Play(Concat("tap FacilityUpdateUI/", cell, "/AddBtn \n wait 0.3"));
      // The remove button opens this dialog, so its presence would show that the tap had landed on
      // the wrong button.
      ASSERT_TRUE(SecondConfirmUI::InstanceIsNull()) << cell << ": asked to remove one";
      if (add->Active()) EXPECT_EQ(add->Get<RectTransform>()->WorldRect(), pressed) << cell;
      ASSERT_TRUE(reduce->Active()) << cell;
      // Also checked after the last hire, when the add button is gone and its neighbour could
      // otherwise spread into the free space.
      EXPECT_FALSE(reduce->Get<RectTransform>()->WorldRect().Contains(pressed.Center()))
          << cell << " after " << taps << " taps";
    }
    // With a single tap there would have been no second press to test.
    EXPECT_GE(taps, 2) << cell;
  }
}

// The tabs share one sheet: a page shorter than the others would move the title, the menu and the
// close button away from the finger that goes on to them; so would the staff warning as it goes.
TEST_F(ShopPanelsTest, TheSheetKeepsItsHeightAcrossItsTabsAndItsWarning) {
  StartWith(1, kNoodleHouse);
  SetCoins(5000);
  OpenPanel(kNoodleHouse);
  Play("wait 1");
  // Looks the menu up and measures it anew on each call, so every reading reflects the layout of
  // that moment.
  const auto menu = [] { return ScreenRectOf(*Find("FacilityUpdateUI/Menu")).value().min.y; };
  const float at_first = menu();
  for (const char* tab : {"LeaderTab", "StaffTab"}) {
    Play(Concat("tap FacilityUpdateUI/", tab, " \n wait 0.5"));
    EXPECT_NEAR(menu(), at_first, 1) << tab;
  }
  // Hiring and building remove the warning, and going back to the furniture tab puts the same page
  // on show as in the first reading, leaving the warning as the only difference in question.
  Play(R"(tap FacilityUpdateUI/EmployeeItem(Clone)/AddBtn
          tap FacilityUpdateUI/ConsumePointItem(Clone)/AddBtn
          tap FacilityUpdateUI/FurnitureTab
          wait 0.5)");
  ASSERT_FALSE(Find("FacilityUpdateUI")->Search("NoEmployeeTip")->Active());
  EXPECT_NEAR(menu(), at_first, 1) << "with the shop staffed";
}

// "Dismiss" is longer than "Hire", and "Remove" than "Build": the shorter word shrinks with it.
TEST_F(ShopPanelsTest, TheButtonsOfACellShareOneTextSize) {
  StartWith(1, kNoodleHouse);
  // Set before the panel opens, because the word lengths under test are the English ones.
  LanguageManager::Instance().SetLanguageType(LanguageType::English);
  SetCoins(5000);
  OpenPanel(kNoodleHouse);
  Play(R"(tap FacilityUpdateUI/StaffTab
          wait 0.3
          tap FacilityUpdateUI/EmployeeItem(Clone)/AddBtn
          tap FacilityUpdateUI/ConsumePointItem(Clone)/AddBtn
          wait 0.3)");
  for (const std::string_view cell : {"EmployeeItem(Clone)", "ConsumePointItem(Clone)"}) {
    const auto label = [&](std::string_view button) {
      return Find(Concat("FacilityUpdateUI/", cell, "/", button, "/Label"))->Get<Text>();
    };
    ASSERT_TRUE(label("AddBtn")->GetObject().Active()) << cell;
    ASSERT_TRUE(label("ReduceBtn")->GetObject().Active()) << cell;
    // Compares the sizes after fitting, so one label shrinking alone would fail even if both ask
    // for the same size.
    EXPECT_EQ(label("AddBtn")->FittedFontSize(), label("ReduceBtn")->FittedFontSize())
        << label("AddBtn")->Content() << " beside " << label("ReduceBtn")->Content();
  }
}

TEST_F(ShopPanelsTest, ConfirmingAnUpgradeChecksTheBalancesAgain) {
  StartWith(3, kCornerShop);
  ASSERT_TRUE(Shop(kCornerShop));
  SetCoins(100000);
  bool upgraded = false;
  const Ref<FacilityUpgradeConfirmUI> confirm = FacilityUpgradeConfirmUI::Instance();
  // The callback writes to a local by reference and is the only sign that the upgrade went
  // through. The price is affordable at this point, so the later refusal can only come from a
  // check made on confirming.
  confirm->InitUI([&] { upgraded = true; }, kCornerShop, Slot(3));
  ASSERT_TRUE(confirm->CanUpgradeHere());
  const float price = confirm->Price().coin;
  ASSERT_GT(price, 0);
  SetCoins(price - 1);  // spent while the question was up
  confirm->OnConfirmBtnClick();
  EXPECT_FALSE(upgraded);
  EXPECT_FLOAT_EQ(GameManager::Instance()->GetCoin(), price - 1);

  SetCoins(price);
  // The dialog is fetched and set up afresh, so this half does not depend on the first one
  // outlasting its refused confirmation.
  FacilityUpgradeConfirmUI::Instance()->InitUI([&] { upgraded = true; }, kCornerShop, Slot(3));
  FacilityUpgradeConfirmUI::Instance()->OnConfirmBtnClick();
  EXPECT_TRUE(upgraded);
  // The dialog takes the price itself; the callback here only sets a flag.
  EXPECT_FLOAT_EQ(GameManager::Instance()->GetCoin(), 0);
}

TEST_F(ShopPanelsTest, TheBuildPanelIsThereForWhatWillOpenIt) {
  StartWith(1, kNoodleHouse);
  // A small plot is offered the kinds of the open zone, less the kind that stands.
  const std::vector<BuildFacilityInfoData> offered =
      FacilityBuildUI::CanBuildFacilities(ESlotType::Medium);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(offered.empty());
  for (const BuildFacilityInfoData& kind : offered) EXPECT_NE(kind.FType, EFacilityType::Food);
  FacilityBuildUI::Instance()->InitBuildUI(Slot(2));
  Play("wait 0.3");
  // Ties the open panel to the static query by the number of offers; the entries themselves are
  // not compared.
  EXPECT_EQ(FacilityBuildUI::Instance()->CanBuildFacilityList().size(), offered.size());
  FacilityBuildUI::Instance()->OnCloseButtonClick();
}

TEST_F(ShopPanelsTest, TheShopsPanelPullsItDownForWhatItGivesBackOnce) {
  StartWith(1, kNoodleHouse);
  const Ref<GameManager> game = GameManager::Instance();
  const float coins = game->GetCoin();
  const int water = game->GetWater();
  // Read while the shop still stands, to be compared with what the removal really pays.
  const FacilityManager::Refund refund =
      FacilityManager::Instance()->GetFacilityBuildRefund(kNoodleHouse);
  // The lower bound is one percent of the building price, less one coin of slack: a price of 2000
  // asks for a refund above about 19.
  EXPECT_GT(refund.coin, FacilityReps().GetByPK(kNoodleHouse).NeedMoney() * 0.01f - 1);

  // Called off, nothing changes.
  OpenPanel(kNoodleHouse);
  Play("tap FacilityUpdateUI/RemoveFacility \n wait 0.3");
  Play("tap FacilityDeleteConfirmUI/Cancel \n wait 0.3");
  EXPECT_TRUE(FacilityDeleteConfirmUI::InstanceIsNull());
  EXPECT_TRUE(Shop(kNoodleHouse));
  EXPECT_FLOAT_EQ(game->GetCoin(), coins);

  Play("tap FacilityUpdateUI/RemoveFacility\nwait 0.3");
  ASSERT_TRUE(FacilityDeleteConfirmUI::InstanceIsActive());
  // A second tap in the same moment finds the dialog going and pays nothing more.
  const Ref<FacilityDeleteConfirmUI> dialog = FacilityDeleteConfirmUI::Instance();
  dialog->OnConfirmBtnClick();
  // The reference is tested first because the first confirmation may already have ended the
  // dialog.
  if (dialog) dialog->OnConfirmBtnClick();
  Play("wait 0.5");
  EXPECT_TRUE(FacilityDeleteConfirmUI::InstanceIsNull());
  EXPECT_TRUE(FacilityUpdateUI::InstanceIsNull());
  EXPECT_FALSE(Shop(kNoodleHouse));
  EXPECT_EQ(CommonSceneData::GetFacilityId(1, 1), 0);
  // One refund exactly: from 100 coins with a refund of 30, 130 passes and a double payment of 160
  // fails.
  EXPECT_FLOAT_EQ(game->GetCoin(), coins + refund.coin);
  EXPECT_EQ(game->GetWater(), water + refund.water);
}

}  // namespace
}  // namespace doorstep

namespace doorstep {
namespace {

// The same number as the noodle house, but a key into the public service tables, so the two must
// not be swapped.
constexpr int kDanceSquare = 10001;  // Amenity plot 1.

TEST_F(ShopPanelsTest, AnAmenitySellsNothingPastTheTopAndCountsNoLevelForIt) {
  // Preferences are handed over through the options, so they have to be in place before Start.
  options_.prefs = {{"scene11PublicServiceBuildFacilityEndTime", std::string("1")}};
  Start();
  std::vector<int> top;
  for (int id : PublicServiceReps().GetByPK(kDanceSquare).FurnitureList()) {
    // Unlike TopPieces, this walk ignores stages and runs to the end of each chain.
    PublicServiceFurnitureRow row = PublicServiceFurnitureReps().GetByPK(id);
    while (row.NextLevel() > 0) row = PublicServiceFurnitureReps().GetByPK(row.NextLevel());
    top.push_back(row.Id());
  }
  // Written with no restart afterwards, but before the panel opens; the first level comparison
  // below confirms that the panel sees these pieces.
  CommonSceneData::SetPublicServiceFurnitureInfo(kDanceSquare, FurnitureListText(top));
  SetCoins(100000);
  PublicServiceManager::Instance()
      ->GetPublicServiceBuildById(kDanceSquare)
      ->OpenPublicServiceUpdateUI();
  Play("wait 0.5");
  const Ref<PublicServiceUpdateUI> panel = PublicServiceUpdateUI::Instance();
  EXPECT_EQ(panel->NowTotalFurnitureLevel(), panel->MaxTotalFurnitureLevel());
  panel->OnUpdateFurnitureClick();
  EXPECT_FLOAT_EQ(GameManager::Instance()->GetCoin(), 100000);
  // The total is compared again after the refused purchase, since a level could be counted even
  // though no coins were taken.
  EXPECT_EQ(panel->NowTotalFurnitureLevel(), panel->MaxTotalFurnitureLevel());
  EXPECT_FALSE(Find("PublicServiceUpdateUI")->Search("StageNotice")->ActiveSelf());
}

}  // namespace
}  // namespace doorstep
