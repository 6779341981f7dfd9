// The house's scheme slots and ready-made schemes: which cells a room shows, the balances read at
// the tap, and a replacement that a quit cuts short.

#include "core/language/language_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/building_system_manager.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/panels/replace_scheme_ui.h"
#include "decoration/schemes/building_system_local_data.h"
#include "decoration/shop/furniture_order_ui.h"
#include "decoration/shop/scheme_shop_item.h"
#include "save/values/decoration.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "ui/dialogs/wait_ui.h"

namespace doorstep {
namespace {

using enum SchemeState;

TEST(SchemeSlots, CellsStatesAndPages) {
  const struct {
    int unlocked, in_use, cells, pages;
    std::vector<SchemeState> states;
  } kCases[] = {{2, 0, 3, 1, {Use, Unuse, Lock}},
                {2, 1, 3, 1, {Unuse, Use, Lock}},
                {4, 3, 5, 2, {Unuse, Unuse, Unuse, Use, Lock}},
                {5, 4, 5, 2, {Unuse, Unuse, Unuse, Unuse, Use}}};
  for (const auto& [unlocked, in_use, cells, pages, states] : kCases) {
    EXPECT_EQ(SchemeCellCount(unlocked), cells) << unlocked;
    EXPECT_EQ(SchemePageCount(unlocked), pages) << unlocked;
    std::vector<SchemeState> drawn;
    for (int i = 0; i < cells; ++i) drawn.push_back(SchemeStateOf(i, unlocked, in_use));
    EXPECT_EQ(drawn, states) << unlocked << " open, " << in_use << " in use";
  }
  EXPECT_EQ(SchemePageOf(2), 1);
  EXPECT_EQ(SchemePageOf(3), 2);
  EXPECT_FLOAT_EQ(SchemeStripX(2, 24), -(3 * 24 + 896.1f));
}

TEST(SchemeSlots, TheLastRowOfAnOrderHasNoLine) {
  const struct {
    int count;
    std::vector<bool> lines;
  } kCases[] = {{7, {true, true, true, true, true, true, false}},
                {6, {true, true, true, false, false, false}},
                {3, {false, false, false}},
                {1, {false}}};
  for (const auto& [count, lines] : kCases) {
    std::vector<bool> kept;
    for (int i = 0; i < count; ++i) kept.push_back(OrderCellKeepsLine(i, count));
    EXPECT_EQ(kept, lines) << count;
  }
}

class HouseSchemesTest : public DistrictTest {
 protected:
  static constexpr int kReadingNook = 1;

  static BackpackLocalData& Backpack() { return GameDataManager::GetBackpackLoadData(); }
  static BuildingSystemLocalData& Room() { return GameDataManager::GetBuildingLocalData(1); }
  static std::map<int, int> Held() {
    return {Backpack().AllBackpackFurniture().begin(), Backpack().AllBackpackFurniture().end()};
  }

  void EnterHouse(int coins) {
    options_.language = LanguageType::English;
    Start();
    ASSERT_TRUE(WalkIntoHouse());
    Backpack().SetDecorationCoin(coins);
  }
};

// The slot's cell was drawn with 2000 coins; spent down to 100 since, the tap buys nothing, and
// with 600 it buys the slot for 500 and leaves 100, whatever the cell showed.
TEST_F(HouseSchemesTest, ASlotIsPaidWithTheBalanceOfTheTap) {
  EnterHouse(2000);
  Play("tap BuildingSystemMainUI/Backpack \n wait-for BackpackUI 2 \n wait 0.7");
  Play("tap BackpackUI/SchemeBtn \n wait 0.4");
  const Ref<SchemeItemUI> locked = BackpackUI::Instance()->SchemeItems().at(2);
  ASSERT_EQ(locked->State(), Lock);
  Backpack().SetDecorationCoin(100);
  locked->OnBuySchemeButtonClick();
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 100);
  EXPECT_EQ(GameDataManager::GetUnLockedSchemeCount(1), 2);
  EXPECT_EQ(locked->State(), Lock);

  Backpack().SetDecorationCoin(600);
  locked->OnBuySchemeButtonClick();
  Play("wait 1");
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 100);
  EXPECT_EQ(GameDataManager::GetUnLockedSchemeCount(1), 3);
  EXPECT_EQ(GameDataManager::GetUseSchemeIndex(1), 2);
  EXPECT_EQ(BackpackUI::Instance()->SchemeItems().size(), 4U);
}

// The third slot's cell was drawn locked, and the slot bought since by another panel: its tap pays
// nothing and opens no fourth slot at the third's price; the cell shows the slot as open.
TEST_F(HouseSchemesTest, ACellDrawnBeforeItsSlotWasBoughtBuysNothing) {
  EnterHouse(5000);
  Play("tap BuildingSystemMainUI/Backpack \n wait-for BackpackUI 2 \n wait 0.7");
  Play("tap BackpackUI/SchemeBtn \n wait 0.4");
  const Ref<SchemeItemUI> locked = BackpackUI::Instance()->SchemeItems().at(2);
  ASSERT_EQ(locked->State(), Lock);
  Room().AddUnlockSchemeCount();
  locked->OnBuySchemeButtonClick();
  Play("wait 0.3");
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 5000);
  EXPECT_EQ(GameDataManager::GetUnLockedSchemeCount(1), 3);
  EXPECT_EQ(locked->State(), Unuse);
}

// The order was opened with the coins for it, which were spent before the tap: nothing is bought,
// nothing paid, and no slot is asked for.
TEST_F(HouseSchemesTest, AnOrderIsPaidWithTheBalancesOfTheTap) {
  EnterHouse(2000);
  SchemeDescriptionUI::Instance()->InitUI(kReadingNook);
  const std::map<int, int> missing = SchemeDescriptionUI::Instance()->StillNeedFurniture();
  ASSERT_FALSE(missing.empty());
  const int total = BuildingSystemManager::CalculateSchemeDataCost(missing).decoration_coin;
  Play("tap SchemeDescriptionUI/StartConstruction \n wait-for FurnitureOrderUI 2");
  const std::map<int, int> held = Held();
  Backpack().SetDecorationCoin(100);
  FurnitureOrderUI::Instance()->OnOrderButtonClick();
  Play("wait 0.3");
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 100);
  EXPECT_EQ(Held(), held);
  EXPECT_TRUE(ReplaceSchemeUI::InstanceIsNull());
  EXPECT_FALSE(FurnitureOrderUI::InstanceIsNull());

  Backpack().SetDecorationCoin(2000);
  FurnitureOrderUI::Instance()->OnOrderButtonClick();
  Play("wait-for ReplaceSchemeUI 2");
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 2000 - total);
  for (const auto& [id, count] : missing)
    EXPECT_EQ(Held()[id], held.contains(id) ? held.at(id) + count : count);
}

// A quit in the middle of a replacement keeps the fee and the old layout; the same replacement
// left to finish takes the fee and the plan's pieces, and lays the plan out.
TEST_F(HouseSchemesTest, AReplacementIsAllOrNothing) {
  EnterHouse(2000);
  SchemeDescriptionUI::Instance()->InitUI(kReadingNook);
  const std::map<int, int> missing = SchemeDescriptionUI::Instance()->StillNeedFurniture();
  for (const auto& [id, count] : missing) Backpack().AddFurnitureIntoBackPack(id, count);
  SchemeDescriptionUI::Instance()->InitUI(kReadingNook);
  ASSERT_TRUE(SchemeDescriptionUI::Instance()->StillNeedFurniture().empty());
  const DecorationLayout before = Room().GetTargetBuildingSchemeData(0)->ReadSavedLayout();
  const int bookcases = BackpackLocalData::GetBackpackFurnitureCountByID(11);
  Play("tap SchemeDescriptionUI/StartConstruction \n wait-for ReplaceSchemeUI 2 \n wait 0.3");
  Play("tap ReplaceSchemeUI/SchemeContentRect/*[0]/DecorationBtn \n wait 0.2");
  Play("tap ReplaceSchemeUI/ComfirmDecorationBtn");
  ASSERT_FALSE(WaitUI::InstanceIsNull());  // still on its way
  Restart();
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 2000);
  EXPECT_EQ(BackpackLocalData::GetBackpackFurnitureCountByID(11), bookcases);
  EXPECT_EQ(Room().GetTargetBuildingSchemeData(0)->ReadSavedLayout(), before);

  WalkIntoHouse();
  SchemeDescriptionUI::Instance()->InitUI(kReadingNook);
  Play("tap SchemeDescriptionUI/StartConstruction \n wait-for ReplaceSchemeUI 2 \n wait 0.3");
  Play("tap ReplaceSchemeUI/SchemeContentRect/*[0]/DecorationBtn \n wait 0.2");
  Play(
      "tap ReplaceSchemeUI/ComfirmDecorationBtn \n wait-gone ReplaceSchemeUI \n wait-gone WaitUI "
      "10");
  Restart();
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 2000 - 200);
  EXPECT_EQ(BackpackLocalData::GetBackpackFurnitureCountByID(11), bookcases - 2);
  EXPECT_EQ(Room().GetTargetBuildingSchemeData(0)->ReadSavedLayout().size(), 110U);
}

}  // namespace
}  // namespace doorstep
