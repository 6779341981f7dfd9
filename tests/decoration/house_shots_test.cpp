// `./check --shots`: the landlord's house empty, furnished and with a piece carried, in both
// languages, into the folder that DOORSTEP_SHOTS names. Without it the test is skipped.

#include <cstdlib>
#include <filesystem>

#include "core/language/language_manager.h"
#include "core/lc_helper.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/placed_object.h"
#include "decoration/schemes/building_scheme_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "decoration/shop/scheme_shop_item.h"
#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "platform/render/pixels.h"
#include "platform/render/sprite_data.h"
#include "save/values/decoration.h"
#include "save/values/tutorial.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/shot_language.h"
#include "support/shots_folder.h"
#include "tables/building_system_furniture.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

class HouseShotsTest : public DistrictTest {
 protected:
  void SetUp() override {
    const fs::path shots = ShotsFolder();
    if (shots.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
    folder_ = shots / "house";
    fs::create_directories(folder_);
  }

  static GridBuildingSystem& Editor() { return *GridBuildingSystem::Instance(); }

  // Starts the district in the language and goes into the house; gives the language's name for
  // the pictures. A figure put down here plays no tutorial over them.
  std::string EnterHouse(LanguageType language) {
    options_.language = language;
    Start();
    GameDataManager::PlaceRenterGuideInfo.Set(1);
    WalkIntoHouse();
    return ShotLanguage(language);
  }

  void Shot(const std::string& name) {
    Play("wait 1 \n shot " + (folder_ / (name + ".png")).string());
  }

  // A piece as the backpack hands it over, put down at a cell, turned if asked.
  static void Put(int id, Vec2i cell, bool turned = false) {
    GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(id, 1);
    Editor().HoldingOnUI(id);
    Editor().SetState(GridBuildingSystem::BuildingStateType::InEditor);
    Editor().SetPlacedObjTargetPosition(Editor().CurrentMapGrid().GetCellCenterWorld(cell));
    Editor().OnInEditorState(nullptr, true);
    if (turned) Editor().ChangeDir();
    ASSERT_TRUE(Editor().PlacedCurItem()) << id << " at " << cell.x << "," << cell.y;
  }

  fs::path folder_;
};

constexpr LanguageType kLanguages[] = {LanguageType::Chinese_CHS, LanguageType::English};

TEST_F(HouseShotsTest, EmptyFurnishedAndMidDrag) {
  for (const LanguageType language : kLanguages) {
    const std::string name = EnterHouse(language);
    Shot(name + "-first");

    Editor().ClearAllPlacedObj(false);
    Shot(name + "-empty");

    Put(22, {0, 0});
    Editor().BrushCurBlockObject();
    Play("wait 2");
    Put(24, {3, 0});  // a wall covering on the left wall, brushed over the wall
    Editor().BrushCurBlockObject();
    Play("wait 2");
    Put(4, {6, 16});
    Put(5, {4, 18});
    Put(6, {10, 18});
    Put(1, {6, 6});
    Put(18, {7, 9});
    Put(3, {12, 10});
    Put(2, {4, 8}, true);
    Put(12, {17, 18});
    Put(11, {13, 19});
    Put(8, {18, 14}, true);
    Put(7, {18, 9}, true);
    Put(10, {14, 3});
    Put(13, {2, 12}, true);
    Put(19, {9, 4});
    Put(14, {8 + 3, 3});
    Put(15, {14 + 4, 4});
    Put(17, {5 + 4, 4});
    Editor().SetPlacedGridType(EPlacedGridType::RightWall);
    Shot(name + "-furnished");

    // A sofa carried over the room, on a cell that the bed takes.
    GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(1, 1);
    Editor().HoldingOnUI(1);
    Editor().SetState(GridBuildingSystem::BuildingStateType::InEditor);
    Editor().SetPlacedObjTargetPosition(Editor().CurrentMapGrid().GetCellCenterWorld({6, 15}));
    Editor().OnInEditorState(nullptr, true);
    Shot(name + "-carrying");
    Editor().Back2Backpack();

    Play("tap BuildingSystemMainUI/Backpack");
    Shot(name + "-backpack");
    Play("tap BackpackUI/ClearAll");
    Shot(name + "-clear-all");
    Play("tap ClearAllFurnitureComfirm/Cancel \n tap BackpackUI/Close");
  }
}

// The filter: the dialog with a type and two tags, the third refused, and the bar over the list.
TEST_F(HouseShotsTest, TheFilter) {
  for (const LanguageType language : kLanguages) {
    const std::string name = EnterHouse(language);
    for (int id = 1; id <= 13; ++id)
      GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(id, 2);
    Play(
        "tap BuildingSystemMainUI/Backpack \n wait 0.7 \n tap BackpackUI/StartRetrieval \n"
        "wait-for FurnitureRetrievalUI \n tap FurnitureRetrievalUI/TypeParent/*[0]/TagTypeToggle \n"
        "tap FurnitureRetrievalUI/TagParent/*[0]/TagTypeToggle \n"
        "tap FurnitureRetrievalUI/TagParent/*[4]/TagTypeToggle");
    Shot(name + "-filter");
    Play("tap FurnitureRetrievalUI/TagParent/*[1]/TagTypeToggle \n wait-for NormalNoticeUI");
    Shot(name + "-filter-third-tag");
    Play(
        "tap NormalNoticeUI/Confirm \n tap FurnitureRetrievalUI/Confirm \n wait-gone "
        "FurnitureRetrievalUI");
    Shot(name + "-filtered");
    Play("tap BackpackUI/Chip0/ClearBtn \n tap BackpackUI/Chip1/ClearBtn \n wait 0.3");
    Shot(name + "-filtered-by-tag");
    Play(
        "tap BackpackUI/BackpackItemParent/*[0] \n wait-for FurnitureDescriptionBackpackUI \n"
        "tap FurnitureDescriptionBackpackUI/AddNumBtn");
    Shot(name + "-description");
    Play("tap FurnitureDescriptionBackpackUI/DeleteBtn \n wait-for SecondConfirmDeleteUI");
    Shot(name + "-throw-away");
    Play("back \n wait-gone SecondConfirmDeleteUI \n tap FurnitureDescriptionBackpackUI/CloseBtn");
  }
}

// The shop: the catalogue, the buy view with three chosen, the success, and a locked figure.
TEST_F(HouseShotsTest, TheShop) {
  for (const LanguageType language : kLanguages) {
    const std::string name = EnterHouse(language);
    GameDataManager::GetBackpackLoadData().SetDecorationCoin(500);
    Play("tap BuildingSystemMainUI/Shop \n wait-for FurnitureShopUI \n wait 0.6");
    Shot(name + "-shop-theme");
    Play(
        "tap FurnitureShopUI/ThemeItemParent/*[0] \n wait-for FurnitureShopUI/ThemeCheckUI \n wait "
        "0.4");
    Shot(name + "-shop-theme-set");
    Play("tap FurnitureShopUI/ThemeFurnitureCheckParent/*[3] \n wait-for FurnitureDescriptionUI");
    Shot(name + "-shop-theme-piece");
    Play(
        "back \n wait-gone FurnitureDescriptionUI \n back \n wait-gone "
        "FurnitureShopUI/ThemeCheckUI");
    Play("tap FurnitureShopUI/NormalTabBtn \n wait 0.3");
    Shot(name + "-shop");
    Play("tap FurnitureShopUI/Class2 \n wait 0.3");
    Shot(name + "-shop-living");
    Play(
        "tap FurnitureShopUI/NormalFurnitureUI/Content/*[0] \n wait-for FurnitureShopUI/BuyUI \n"
        "wait 0.4 \n tap FurnitureShopUI/AddButton \n tap FurnitureShopUI/AddButton");
    Shot(name + "-shop-buy");
    Play("tap FurnitureShopUI/BuyButton \n wait-for FurnitureShopUI/BuySuccessUI");
    Shot(name + "-shop-bought");
    Play("tap FurnitureShopUI/BuySuccessUI/Close \n tap FurnitureShopUI/FriendTabBtn \n wait 0.3");
    Shot(name + "-shop-figures");
    Play("tap FurnitureShopUI/FriendFurnitureUI/Content/*[0] \n wait-for NormalNoticeUI_Close");
    Shot(name + "-shop-locked-figure");
    Play("tap NormalNoticeUI_Close/Confirm \n wait-for SecondConfirmUI");
    Shot(name + "-shop-to-collection");
    Play(
        "tap SecondConfirmUI/Cancel \n wait-gone SecondConfirmUI \n back \n wait-gone "
        "FurnitureShopUI");
  }
}

// The schemes: the backpack's slots and the rename view, the shop's page before the first scheme,
// a scheme's detail, its order, the slot choice and its fee.
TEST_F(HouseShotsTest, TheSchemes) {
  for (const LanguageType language : kLanguages) {
    const std::string name = EnterHouse(language);
    GameDataManager::GetBackpackLoadData().SetDecorationCoin(2000);
    Play("tap BuildingSystemMainUI/Backpack \n wait 0.7 \n tap BackpackUI/SchemeBtn");
    Shot(name + "-schemes");
    Play(
        "tap BackpackUI/SchemeContentRect/*[0]/ChangeNameBtnObj \n tap BackpackUI/SchemeNameField");
    Play("type Sunny");
    Shot(name + "-scheme-rename");
    Play("back \n tap BackpackUI/Close \n wait-gone BackpackUI");
    Play("tap BuildingSystemMainUI/Shop \n wait-for FurnitureShopUI \n wait 0.6");
    // Below the level of the first scheme the page says when they come; the journey of the
    // schemes shows the page filled.
    Play("tap FurnitureShopUI/SchemeTabBtn \n wait 0.3");
    Shot(name + "-shop-no-schemes");
    SchemeDescriptionUI::Instance()->InitUI(2);
    Play("wait-for SchemeDescriptionUI");
    Shot(name + "-scheme-detail");
    Play("tap SchemeDescriptionUI/StartConstruction \n wait-for FurnitureOrderUI");
    Shot(name + "-scheme-order-short");
    Wallet::Instance().SetDiamond(300);
    Play("wait 0.2");
    Shot(name + "-scheme-order");
    Play("tap FurnitureOrderUI/OrderButton \n wait-for ReplaceSchemeUI");
    Shot(name + "-scheme-slots");
    Play("tap ReplaceSchemeUI/SchemeContentRect/*[1]/DecorationBtn");
    Shot(name + "-scheme-fee");
    Play("tap ReplaceSchemeUI/ComfirmDecorationBtn \n wait-gone WaitUI 10 \n wait 1");
    Shot(name + "-scheme-applied");
  }
}

}  // namespace
}  // namespace doorstep

namespace doorstep {
namespace {

// Lays `icon` over `page` with its top left corner at (x, y); both premultiplied.
void Over(Pixels& page, const Pixels& icon, int x, int y) {
  for (int row = 0; row < icon.height; ++row) {
    for (int col = 0; col < icon.width; ++col) {
      const uint32_t src = icon.At(col, row);
      uint32_t& dst = page.At(x + col, y + row);
      const uint32_t keep = 255 - (src >> 24);
      uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t channel = ((src >> shift) & 255) + ((dst >> shift) & 255) * keep / 255;
        out |= std::min(channel, 255u) << shift;
      }
      dst = out;
    }
  }
}

// The contact sheet: every piece's icon as the backpack shows it, eight to a row in id order, 64 to
// a page; then every piece in room 1, nine floor pieces to a page and the wall's along it.
TEST_F(HouseShotsTest, TheCatalogue) {
  const fs::path folder = folder_ / "catalogue";
  fs::create_directories(folder);
  constexpr int kSide = 120, kGap = 8, kColumns = 8, kPerPage = 64;
  std::vector<BuildingSystemFurnitureRow> pieces(BuildingSystemFurnitureReps().begin(),
                                                 BuildingSystemFurnitureReps().end());
  std::vector<int> ids;
  for (const BuildingSystemFurnitureRow& piece : pieces) ids.push_back(piece.Id());
  for (size_t first = 0; first < pieces.size(); first += kPerPage) {
    const size_t count = std::min<size_t>(kPerPage, pieces.size() - first);
    const int rows = int((count + kColumns - 1) / kColumns);
    Pixels page(kColumns * (kSide + kGap) + kGap, rows * (kSide + kGap) + kGap);
    std::ranges::fill(page.data, 0xFFF3E9D8u);
    for (size_t i = 0; i < count; ++i) {
      const std::string path = LC_Helper::GetFurnitureShopItemIconPath(pieces[first + i]) + ".svg";
      const std::optional<std::string> svg = Assets::Read(path);
      ASSERT_TRUE(svg) << path;
      const int x = kGap + int(i % kColumns) * (kSide + kGap);
      const int y = kGap + int(i / kColumns) * (kSide + kGap);
      Pixels cell(kSide, kSide);
      std::ranges::fill(cell.data, 0xFFFFFFFFu);
      Over(page, cell, x, y);
      Over(page, RasteriseDrawing(*svg, kSide), x, y);
    }
    const std::string name =
        fmt::format("icons-{:03}-{:03}.png", pieces[first].Id(), pieces[first + count - 1].Id());
    ASSERT_TRUE(page.SavePng(folder / name));
  }

  EnterHouse(LanguageType::English);
  // A fresh start loads the tables again: the rows read above are gone.
  pieces.clear();
  for (const int id : ids) pieces.push_back(BuildingSystemFurnitureReps().GetByPK(id));
  size_t next = 0;
  while (next < pieces.size()) {
    Editor().ClearAllPlacedObj(false);
    const int first = pieces[next].Id();
    int slot = 0, along = 0, last = first;
    for (; next < pieces.size(); ++next) {
      const BuildingSystemFurnitureRow& piece = pieces[next];
      // A covering is shown as a patch of its tiles: four on the floor, three by four on a wall.
      const bool covering = piece.PlacedLayer() == EPlacedLayerType::Low;
      if (piece.PlacedGrid() == EPlacedGridType::Floor) {
        if (slot == 9) break;
        const Vec2i at(1 + slot % 3 * 6, 1 + slot / 3 * 6);
        for (const Vec2i step : covering ? std::vector<Vec2i>{{0, 0}, {2, 0}, {0, 2}, {2, 2}}
                                         : std::vector<Vec2i>{{0, 0}}) {
          Put(piece.Id(), at + step);
        }
        ++slot;
      } else {
        const int width = covering ? 3 : piece.Width();
        if (3 + along + width > 20) break;
        for (int up = 0; up < (covering ? 8 : 1); up += 2) {
          for (int i = 0; i < (covering ? 3 : 1); ++i) {
            Put(piece.Id(), {3 + along + i + (covering ? up : 2), covering ? up : 2});
          }
        }
        along += width + 1;
      }
      Editor().Back2Backpack();  // what is laid one after another leaves the next in the hand
      last = piece.Id();
    }
    Editor().SetPlacedGridType(EPlacedGridType::RightWall);
    Shot(fmt::format("catalogue/room-{:03}-{:03}", first, last));
  }
}

}  // namespace
}  // namespace doorstep
