// Every piece of the house's catalogue, not a sample: bought in the shop, put down on every cell
// of its grid that can hold it, turned, taken over to the other wall, stood on a rug, drawn in
// front of a piece of every class, lifted back into the backpack and thrown away.

#include <fmt/format.h>

#include <map>
#include <set>
#include <tuple>

#include "city/prosperity/prosperity_level_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/place_object_helper.h"
#include "decoration/editor/placed_object.h"
#include "decoration/shop/furniture_shop_ui.h"
#include "platform/base/fault.h"
#include "rooms/tenants/renter_star_manager.h"
#include "save/values/decoration.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "tables/building_system_furniture.h"
#include "tables/profession.h"

namespace doorstep {
namespace {

using enum EPlacedGridType;
using Row = BuildingSystemFurnitureRow;

constexpr int kRug = 18;          // a Middle piece of 3 x 2, for others to stand on
constexpr int kNeverSold = 9999;  // the level of a reward, which the shop never sells
#if __has_feature(address_sanitizer)
constexpr bool kUnderSanitizers = true;
#else
constexpr bool kUnderSanitizers = false;
#endif

class CatalogueTest : public DistrictTest {
 protected:
  static GridBuildingSystem& Editor() { return *GridBuildingSystem::Instance(); }
  static BackpackLocalData& Backpack() { return GameDataManager::GetBackpackLoadData(); }
  static int Held(int id) { return BackpackLocalData::GetBackpackFurnitureCountByID(id); }

  void EnterHouse() {
    Start();
    ASSERT_TRUE(WalkIntoHouse() && Editor().InitFinished());
    Editor().ClearAllPlacedObj(false);
    Backpack().ClearAllBackpack();
  }

  static BuildingGrid& GridOf(const Row& piece, EPlacedGridType side) {
    if (side != Floor) return Editor().WallGridMap(side).MapGrid();
    return piece.PlacedLayer() == EPlacedLayerType::Low ? Editor().FloorBaseGridMap().MapGrid()
                                                        : Editor().NormalGridMap().MapGrid();
  }

  // Puts one from the backpack down with its origin on a cell of a grid, as a drag does: it is
  // taken from the backpack only when it stands.
  static Ref<PlacedObject> Put(const Row& piece, EPlacedGridType side, Vec2i cell,
                               bool turned = false) {
    Editor().HoldingOnUI(piece.Id());
    Editor().SetPlacedGridType(side);
    Editor().SetState(GridBuildingSystem::BuildingStateType::InEditor);
    Editor().SetPlacedObjTargetPosition(GridOf(piece, side).GetCellCenterWorld(cell));
    Editor().OnInEditorState(nullptr, true);
    if (turned) Editor().ChangeDir();
    const Ref<PlacedObject> placed = Editor().PlacedCurItem();
    if (!placed) Editor().Back2Backpack();
    Editor().EnterIdleState();
    return placed;
  }

  // Puts a placed piece away, as the hammer does.
  static void Lift(const Ref<PlacedObject>& placed) {
    Editor().SetCurClickPlaceObject(placed);
    Editor().DeletePlacedObject();
    Editor().EnterIdleState();
  }

  // Whether every cell of the footprint lies on the grid.
  static bool Fits(const Row& piece, EPlacedGridType side, Vec2i cell, ePlacedObjectDir dir) {
    BuildingGrid& grid = GridOf(piece, side);
    for (Vec2i at : PlaceObjectHelper::GetGridPositionList(cell, dir, piece, side)) {
      if (!grid.IsValidRange(at) || !grid.GetNodeByIndexPos(at)) return false;
    }
    return true;
  }

  // Where a piece draws: its layer's rank, then its order within it.
  static std::pair<int, int> Drawn(const Ref<PlacedObject>& placed) {
    static const std::map<std::string, int> kRanks = {{"Floor0", 0}, {"Floor1", 1}, {"Floor3", 3}};
    return {kRanks.at(placed->LayerName()), placed->LastLayer()};
  }
};

TEST_F(CatalogueTest, EveryPieceIsBoughtPlacedTurnedStackedSortedLiftedAndSold) {
  EnterHouse();

  // The shop sells it, on its page, for coins or diamonds.
  Backpack().SetDecorationCoin(1'000'000);
  Wallet::Instance().SetDiamond(1'000'000);
  Play("tap BuildingSystemMainUI/Shop \n wait-for FurnitureShopUI 2 \n wait 0.6");
  const Ref<FurnitureShopUI> shop = FurnitureShopUI::Instance();
  for (const Row piece : BuildingSystemFurnitureReps()) {
    SCOPED_TRACE(fmt::format("piece {}", piece.Id()));
    if (piece.ClassType() == EBackpackFurnitureType::Renter ||
        piece.ClassType() == EBackpackFurnitureType::Pet) {
      const int career = std::stoi(piece.CustomParam());
      const int top = int(ProfessionReps().GetByPK(career).UpgradeExpArray().size());
      while (RenterStarManager::Instance().GetStarNumByRenterType(career) < top) {
        RenterStarManager::Instance().UpgradeRenterStar(career);
      }
    }
    const int64_t coins = BackpackLocalData::DecorationCoin();
    const int64_t diamonds = Wallet::Instance().GetDiamond();
    const int before = Held(piece.Id());
    shop->InitBuyUI(piece.Id(), nullptr);
    shop->OnBuyButtonClick();
    shop->OnBuySuccessCloseBtnClick();
    EXPECT_GT(Held(piece.Id()), before);
    if (piece.ThemeType() > 0) {
      EXPECT_EQ(Wallet::Instance().GetDiamond(), diamonds - piece.NeedDecorationCoins());
    } else {
      EXPECT_EQ(BackpackLocalData::DecorationCoin(), coins - piece.NeedDecorationCoins());
    }
    // The rewards are never sold: their level is one no district reaches.
    if (piece.NeedProsperityLv() != kNeverSold) EXPECT_LE(piece.NeedProsperityLv(), 16);
  }
  EXPECT_FALSE(HasFaults());
  shop->OnCloseButtonClick();
  // Enough of each to stand beside itself and on itself.
  for (const Row piece : BuildingSystemFurnitureReps()) {
    if (piece.BuyCount() == -1) Backpack().AddFurnitureIntoBackPack(piece.Id(), 2);
  }
  Play("wait-gone FurnitureShopUI 2");

  // One piece of each class to stand behind the piece under test.
  std::map<EBackpackFurnitureType, int> one_of_each;
  for (const Row piece : BuildingSystemFurnitureReps()) {
    if (piece.PlacedGrid() == Floor && piece.PlacedLayer() != EPlacedLayerType::Low)
      one_of_each.emplace(piece.ClassType(), piece.Id());
  }
  const Row rug = BuildingSystemFurnitureReps().GetByPK(kRug);
  // Every piece tries every cell. Under the sanitizers, which run the whole sweep too slowly, only
  // the first piece of each kind does (whether a piece stands on a cell depends only on its
  // footprint, its layer and its class), and the others every seventh cell, which still meets each
  // row and column of the grid and both sides of its edges.
  std::set<std::tuple<int, int, int, int, int>> kinds_tried;

  for (const Row piece : BuildingSystemFurnitureReps()) {
    SCOPED_TRACE(fmt::format("piece {}", piece.Id()));
    const int held = Held(piece.Id());
    const std::vector<EPlacedGridType> sides =
        piece.PlacedGrid() == Floor ? std::vector{Floor} : std::vector{LeftWall, RightWall};

    // Each cell tried: where its footprint fits it stands, on that cell and those cells; elsewhere
    // it is refused. Either way the backpack ends as it was.
    for (const EPlacedGridType side : sides) {
      BuildingGrid& grid = GridOf(piece, side);
      const bool every_cell =
          !kUnderSanitizers || kinds_tried
                                   .emplace(int(side), piece.Width(), piece.Height(),
                                            int(piece.PlacedLayer()), int(piece.ClassType()))
                                   .second;
      int stood = 0;
      for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
          if (!grid.GetNodeByIndexPos(x, y) || (!every_cell && (x + y) % 7 != 0)) continue;
          const bool fits = Fits(piece, side, {x, y}, ePlacedObjectDir::UpRight);
          const Ref<PlacedObject> placed = Put(piece, side, {x, y});
          ASSERT_EQ(bool(placed), fits) << "at " << x << "," << y << " on " << int(side);
          if (!placed) continue;
          ++stood;
          EXPECT_EQ(placed->PlacedGridType(), side);
          Lift(placed);
        }
      }
      EXPECT_GT(stood, 0) << "nowhere on grid " << int(side);
      EXPECT_EQ(Held(piece.Id()), held);
    }

    const Vec2i middle = piece.PlacedGrid() == Floor ? Vec2i(8, 8) : Vec2i(6, 1);
    if (piece.PlacedGrid() == Floor) {
      // Turned, it runs H along x and W along y.
      const Ref<PlacedObject> turned = Put(piece, Floor, middle, true);
      ASSERT_TRUE(turned);
      EXPECT_EQ(turned->CurDir(), ePlacedObjectDir::UpLeft);
      EXPECT_EQ(turned->GetGridPositionList(),
                PlaceObjectHelper::GetGridPositionList(middle, ePlacedObjectDir::UpLeft,
                                                       piece.Width(), piece.Height(), Floor));
      Lift(turned);
    }

    // What lies flat takes a small piece on it, and a small piece stands on a rug; two of one
    // layer never share a cell.
    if (piece.PlacedGrid() == Floor && piece.PlacedLayer() != EPlacedLayerType::Low &&
        piece.ClassType() != EBackpackFurnitureType::Renter &&
        piece.ClassType() != EBackpackFurnitureType::Pet && piece.Width() <= 2 &&
        piece.Height() <= 2 && piece.Id() != kRug) {
      if (Held(kRug) == 0) Backpack().AddFurnitureIntoBackPack(kRug, 1);
      const Ref<PlacedObject> under = Put(rug, Floor, middle);
      ASSERT_TRUE(under);
      const Ref<PlacedObject> on = Put(piece, Floor, middle);
      EXPECT_EQ(bool(on), piece.PlacedLayer() == EPlacedLayerType::Top);
      if (on) {
        EXPECT_GT(Drawn(on), Drawn(under));
        EXPECT_FALSE(Put(piece, Floor, middle)) << "two on one cell";
        Lift(on);
      }
      Lift(under);
    }

    // In front of a piece of every class it draws over it, and behind it under it.
    if (piece.PlacedGrid() == Floor && piece.PlacedLayer() == EPlacedLayerType::Top) {
      for (const auto& [kind, other_id] : one_of_each) {
        const Row other = BuildingSystemFurnitureReps().GetByPK(other_id);
        if (other.PlacedLayer() != EPlacedLayerType::Top) continue;
        SCOPED_TRACE(fmt::format("against {}", other_id));
        if (Held(other_id) == 0) Backpack().AddFurnitureIntoBackPack(other_id, 1);
        const Ref<PlacedObject> back = Put(other, Floor, {10, 12});
        ASSERT_TRUE(back);
        const Ref<PlacedObject> front = Put(piece, Floor, {10, 12 - piece.Height() - 2});
        ASSERT_TRUE(front);
        EXPECT_GT(Drawn(front), Drawn(back));
        Lift(front);
        Lift(back);
      }
    }

    // Thrown out of the backpack: a bought-once piece goes whole.
    EXPECT_TRUE(Backpack().DeleteFurnitureFromBackPack(
        piece.Id(), piece.BuyCount() == -1 ? Held(piece.Id()) : 0));
    EXPECT_EQ(Held(piece.Id()), 0);
    EXPECT_TRUE(Editor().GetAllPlacedObjectList().empty());
    EXPECT_FALSE(HasFaults());
  }
}

// The shop's pages list every piece that the level sells, each on its class's page, and a backpack
// that holds every piece at once keeps them all over a restart, whatever gaps the ids have.
TEST_F(CatalogueTest, TheShopListsAndTheBackpackKeepsEveryPiece) {
  EnterHouse();
  const int level = ProsperityLevelManager::Instance()->CurProsperityLevel();
  Play("tap BuildingSystemMainUI/Shop \n wait-for FurnitureShopUI 2 \n wait 0.6");
  const Ref<FurnitureShopUI> shop = FurnitureShopUI::Instance();
  std::map<int, int> listed;  // id, class
  Play("tap FurnitureShopUI/NormalTabBtn \n wait 0.3");
  for (int kind = 0; kind <= 6; ++kind) {
    Play(fmt::format("tap FurnitureShopUI/Class{} \n wait 0.1", kind));
    for (const int id : shop->NormalIds()) EXPECT_TRUE(listed.emplace(id, kind).second) << id;
  }
  Play("tap FurnitureShopUI/FriendTabBtn \n wait 0.3");
  for (int kind = 8; kind >= 7; --kind) {
    Play(fmt::format("tap FurnitureShopUI/Class{} \n wait 0.1", kind));
    for (const int id : shop->FriendIds()) EXPECT_TRUE(listed.emplace(id, kind).second) << id;
  }
  for (const Row piece : BuildingSystemFurnitureReps()) {
    const bool sold = piece.ThemeType() <= 0 && piece.NeedProsperityLv() <= level;
    const auto at = listed.find(piece.Id());
    EXPECT_EQ(at != listed.end(), sold) << piece.Id();
    if (at != listed.end()) EXPECT_EQ(at->second, int(piece.ClassType())) << piece.Id();
  }

  shop->OnCloseButtonClick();
  for (const Row piece : BuildingSystemFurnitureReps()) {
    Backpack().AddFurnitureIntoBackPack(piece.Id(), 1);
  }
  const size_t held = Backpack().AllBackpackFurniture().size();
  EXPECT_EQ(held, size_t(BuildingSystemFurnitureReps().Count()));
  Restart();
  EXPECT_EQ(Backpack().AllBackpackFurniture().size(), held);
}

}  // namespace
}  // namespace doorstep
