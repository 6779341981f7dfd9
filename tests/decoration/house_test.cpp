// The landlord's house as the player meets it: entered from the district's HUD, furnished through
// the editor, left and entered again.

#include <fmt/format.h>

#include "decoration/backpack/back_pack_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/building_ghost.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/placed_object.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/panels/clear_all_furniture_comfirm.h"
#include "decoration/schemes/building_scheme_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "decoration/schemes/scheme_pictures.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/input.h"
#include "platform/scene/stage.h"
#include "shell/guide/arrow_ui.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

using enum EPlacedGridType;

constexpr int kSofa = 1, kBed = 4, kPainting = 14, kTenant = 20, kOak = 21, kParquet = 22;

class HouseTest : public DistrictTest {
 protected:
  static GridBuildingSystem& Editor() { return *GridBuildingSystem::Instance(); }
  static BackpackLocalData& Backpack() { return GameDataManager::GetBackpackLoadData(); }
  static int Held(int id) {
    const int* held = Backpack().AllBackpackFurniture().Find(id);
    return held ? *held : 0;
  }

  void EnterHouse() {
    Start();
    ASSERT_TRUE(WalkIntoHouse() && Editor().InitFinished());
  }

  // Takes a piece as the tutorial does, with its origin on a cell of its grid.
  static void Carry(int id, Vec2i cell) {
    Editor().HoldingOnUI(id);
    Editor().SetState(GridBuildingSystem::BuildingStateType::InEditor);
    Editor().SetPlacedObjTargetPosition(Editor().CurrentMapGrid().GetCellCenterWorld(cell));
    Editor().OnInEditorState(nullptr, true);
  }

  static std::vector<std::string> Layout() {
    std::vector<std::string> pieces;
    for (const Ref<PlacedObject>& placed : Editor().GetAllPlacedObjectList()) {
      pieces.push_back(fmt::format("{} {} {},{} {}", placed->CurItemCfg().Id(),
                                   int(placed->PlacedGridType()), placed->Origin().x,
                                   placed->Origin().y, int(placed->CurDir())));
    }
    std::ranges::sort(pieces);
    return pieces;
  }

  static std::string PixelOf(Vec2 world) {
    const Vec2 point = Camera::Main()->WorldToScreenPoint(world);
    return fmt::format("{},{}", int(point.x), int(Screen::Height() - point.y));
  }
};

// A district at its top opens the house: in by the HUD's entry, a piece lifted with a hold and put
// back with the layout buttons, and out by the HUD's exit to the district again.
TEST_F(HouseTest, TheHUDLeadsInAndTheExitLeadsBack) {
  Start();
  SaveFullDistrict();
  Restart();
  Play("wait 2");
  Play("tap MainUI/EnterBuildingSystem \n wait-for Editor 20 \n wait 1");
  ASSERT_TRUE(Editor().InitFinished());
  Ref<PlacedObject> bed;
  for (const Ref<PlacedObject>& placed : Editor().GetAllPlacedObjectList()) {
    if (placed->CurItemCfg().Id() == kBed) bed = placed;
  }
  const std::string at = PixelOf(bed->GetCenterWorldPos() + Vec2(0, 0.3f));
  Play(fmt::format("hold {} 0.7 \n wait-for BuildingLayoutController/Place", at));
  EXPECT_EQ(Editor().State(), GridBuildingSystem::BuildingStateType::InReEditor);
  Play("tap BuildingLayoutController/Place \n wait-gone BuildingLayoutController");
  EXPECT_EQ(Editor().State(), GridBuildingSystem::BuildingStateType::Idle);
  EXPECT_EQ(bed->Origin(), Vec2i(6, 16));
  Play("tap BuildingSystemMainUI/Back \n wait-for MainUI 20");
}

TEST_F(HouseTest, APieceTakesOneFromTheBackpackAndATakenCellRefusesIt) {
  EnterHouse();
  EXPECT_EQ(Editor().GetAllPlacedObjectList().size(), 105u);  // oak boards and five pieces
  const int first = Held(kSofa);

  // The bed stands at (6, 16) to (8, 19): the sofa cannot go there.
  Carry(kSofa, {7, 17});
  EXPECT_FALSE(Editor().PlacedCurItem());
  EXPECT_TRUE(BuildingGhost::Instance()->CurGhostPlacedObj());
  Play(fmt::format("wait-for \"text:{}\" 2", Tr("CommonTip_17")));

  Editor().SetPlacedObjTargetPosition(Editor().CurrentMapGrid().GetCellCenterWorld({10, 3}));
  if (first == 0) {
    // Without one in the backpack it stays in the hand.
    EXPECT_FALSE(Editor().PlacedCurItem());
    Backpack().AddFurnitureIntoBackPack(kSofa, 1);
  }
  const Ref<PlacedObject> sofa = Editor().PlacedCurItem();
  ASSERT_TRUE(sofa);
  EXPECT_EQ(Held(kSofa), std::max(first, 1) - 1);
  EXPECT_EQ(Editor().State(), GridBuildingSystem::BuildingStateType::Idle);
  EXPECT_EQ(sofa->LayerName(), "Floor3");
  EXPECT_EQ(sofa->BlockId(), 1);
}

TEST_F(HouseTest, AfterARestartTheRoomIsExactlyAsLeft) {
  EnterHouse();
  Backpack().AddFurnitureIntoBackPack(kSofa, 1);
  Carry(kSofa, {10, 3});
  Editor().ChangeDir();
  ASSERT_TRUE(Editor().PlacedCurItem());
  const std::vector<std::string> left = Layout();
  Restart();
  WalkIntoHouse();
  EXPECT_EQ(Layout(), left);
}

// A figure is nudged off its cell by whole steps, as far as eight each way, and keeps the nudge.
TEST_F(HouseTest, AFiguresNudgeStaysWithinItsRangeAndIsKept) {
  EnterHouse();
  Backpack().AddFurnitureIntoBackPack(kTenant, 1);
  Carry(kTenant, {10, 3});
  const Ref<PlacedObject> figure = Editor().PlacedCurItem();
  ASSERT_TRUE(figure);
  Play("wait 0.5");
  figure->SetFriendPoseOffset(2, -1, false);
  EXPECT_EQ(figure->Root()->LocalPosition(), Vec2(0.5f, -0.25f));
  const auto record_of = [&] {
    for (const auto& [idx, record] :
         Editor().GetCurrentBuildingSchemeData()->CurBuildingInfoDic()) {
      if (record.cfg_id == kTenant) return record;
    }
    return BuildingSaveData{};
  };
  EXPECT_EQ(record_of().pose_offset, Vec2i(2, -1));
  for (int step = 0; step < 6; ++step) figure->SetFriendPoseOffset(1, 0, false);
  EXPECT_FALSE(figure->CanDirectionOffset(1, 0));
  EXPECT_TRUE(figure->CanDirectionOffset(-1, 0));
  EXPECT_TRUE(figure->CanDirectionOffset(0, 1));
  figure->SetFriendPoseOffset(0, 0, true);
  EXPECT_EQ(figure->PoseOffset(), Vec2i(0));
  EXPECT_EQ(record_of().pose_offset, Vec2i(0));
}

TEST_F(HouseTest, APaintingDraggedPastTheCornerHangsMirroredOnTheOtherWall) {
  EnterHouse();
  Backpack().AddFurnitureIntoBackPack(kPainting, 1);
  Carry(kPainting, {20, 2});  // 18 cells along the left wall and 2 up: at the back corner
  ASSERT_EQ(Editor().PlacedGridType(), LeftWall);
  const Ref<PlacedObject> painting = BuildingGhost::Instance()->CurGhostPlacedObj();
  // Across the corner: the right wall's cells are right of it.
  Editor().SetPlacedObjTargetPosition(Editor().PlacedObjTargetPosition() + Vec2(1.5f, 0));
  BuildingGhost::Instance()->SetPosition(Editor().PlacedObjTargetPosition());
  ASSERT_TRUE(Editor().CheckChangeDirForWall());
  EXPECT_EQ(Editor().PlacedGridType(), RightWall);
  EXPECT_EQ(painting->GetObject().LocalScale().x, -1);
  const Ref<PlacedObject> hung = Editor().PlacedCurItem();
  ASSERT_TRUE(hung);
  EXPECT_EQ(hung->PlacedGridType(), RightWall);
  EXPECT_EQ(hung->FloorOriginIndex(), Vec2i(20, 2));  // beyond the door
  EXPECT_EQ(hung->GetSortWidth(), 18);
}

TEST_F(HouseTest, TheBrushReplacesARoomsCoveringAndNeedsOneRoom) {
  EnterHouse();
  Backpack().AddFurnitureIntoBackPack(kParquet, 1);
  Carry(kParquet, {6, 6});
  EXPECT_EQ(BuildingGhost::Instance()->TargetBlockId(), 1);
  Editor().BrushCurBlockObject();
  Play("wait 2");
  int oak = 0, parquet = 0;
  for (const Ref<PlacedObject>& placed : Editor().GetAllPlacedObjectList()) {
    oak += placed->CurItemCfg().Id() == kOak;
    parquet += placed->CurItemCfg().Id() == kParquet;
  }
  EXPECT_EQ(oak, 0);
  EXPECT_EQ(parquet, 100);
  EXPECT_EQ(Editor().State(), GridBuildingSystem::BuildingStateType::Idle);

  // Half off the floor, it cannot tell which room.
  Carry(kParquet, {19, 5});
  EXPECT_EQ(BuildingGhost::Instance()->TargetBlockId(), -1);
  Editor().BrushCurBlockObject();
  Play(fmt::format("wait-for \"text:{}\" 2", Tr("Tip_CanntBrush")));
}

TEST_F(HouseTest, AHoldLiftsAPieceAndAShortPressDoesNot) {
  EnterHouse();
  Ref<PlacedObject> lifted;
  for (const Ref<PlacedObject>& placed : Editor().GetAllPlacedObjectList()) {
    if (placed->CurItemCfg().Id() == kBed) lifted = placed;
  }
  const std::string at = PixelOf(lifted->GetCenterWorldPos() + Vec2(0, 0.3f));
  Play(fmt::format("hold {} 0.3", at));
  EXPECT_EQ(Editor().State(), GridBuildingSystem::BuildingStateType::Idle);
  EXPECT_TRUE(ArrowUI::InstanceIsNull());  // it rose, and went with the release

  // The arrow rises after 0.2 s and the piece lifts after 0.5 s of the same press.
  const Vec2 point =
      Camera::Main()->WorldToScreenPoint(lifted->GetCenterWorldPos() + Vec2(0, 0.3f));
  Input::FeedPress(point);
  Play("wait 0.15");
  EXPECT_TRUE(ArrowUI::InstanceIsNull());
  Play("wait 0.15");
  EXPECT_FALSE(ArrowUI::InstanceIsNull());
  Input::FeedMove(point + Vec2(11, 0));  // a pan, not a hold
  Play("wait 0.5");
  Input::FeedRelease(point + Vec2(11, 0));
  Play("wait 0.1");
  EXPECT_EQ(Editor().State(), GridBuildingSystem::BuildingStateType::Idle);
  const int held = Held(kBed);
  Play(fmt::format("hold {} 0.7", at));
  EXPECT_EQ(Editor().State(), GridBuildingSystem::BuildingStateType::InReEditor);
  EXPECT_EQ(Held(kBed), held + 1);  // its record went back with it
  Editor().ResetCurItem();
  EXPECT_EQ(Held(kBed), held);
}

// The backpack as the player uses it: a piece dragged out of a cell into the room and put down,
// lifted and put back, and the whole room cleared after the question.
TEST_F(HouseTest, TheBackpackBringsPiecesInAndTakesThemAllBack) {
  EnterHouse();
  Backpack().AddFurnitureIntoBackPack(kSofa, 2 - Held(kSofa));
  Play(
      "tap BuildingSystemMainUI/Backpack \n wait-for BackpackUI/BackpackItemParent/*[0] 2 \n wait "
      "0.7");
  const Ref<BackpackUI> panel = BackpackUI::Instance();
  ASSERT_EQ(panel->CurTab(), BackpackUI::TabType::Furniture);
  ASSERT_FALSE(panel->Items().empty());
  EXPECT_EQ(panel->Items().front().id, kSofa);
  EXPECT_EQ(panel->Items().front().count, 2);

  const std::string room = PixelOf(Editor().NormalGridMap().MapGrid().GetCellCenterWorld({11, 4}));
  Play(fmt::format("drag BackpackUI/BackpackItemParent/*[0] {} \n wait 0.5", room));
  ASSERT_EQ(Editor().State(), GridBuildingSystem::BuildingStateType::InEditor);
  EXPECT_EQ(Held(kSofa), 2);  // taken only once it is down
  Play("tap BuildingLayoutController/Place \n wait-gone BuildingLayoutController \n wait 0.5");
  EXPECT_EQ(Editor().State(), GridBuildingSystem::BuildingStateType::Idle);
  EXPECT_EQ(Held(kSofa), 1);
  EXPECT_EQ(panel->Items().front().count, 1);

  // Lifted with a hold, it goes back with the cross.
  Ref<PlacedObject> sofa = Editor().LastPlaceObject();
  ASSERT_TRUE(sofa);
  Play(fmt::format("hold {} 0.7 \n wait-for BuildingLayoutController/Back",
                   PixelOf(sofa->GetCenterWorldPos() + Vec2(0, 0.2f))));
  Play("tap BuildingLayoutController/Back \n wait-gone BuildingLayoutController \n wait 0.5");
  EXPECT_EQ(Held(kSofa), 2);
  EXPECT_EQ(panel->Items().front().count, 2);

  // Putting everything away asks first; the back key leaves the room as it was.
  const size_t standing = Editor().GetAllPlacedObjectList().size();
  const int beds = Held(kBed);
  Play("tap BackpackUI/ClearAll \n wait-for ClearAllFurnitureComfirm/Confirm \n back \n wait 0.5");
  EXPECT_TRUE(ClearAllFurnitureComfirm::InstanceIsNull());
  EXPECT_EQ(Editor().GetAllPlacedObjectList().size(), standing);
  Play(
      "tap BackpackUI/ClearAll \n tap ClearAllFurnitureComfirm/Confirm \n"
      "wait-gone ClearAllFurnitureComfirm 5");
  EXPECT_TRUE(Editor().GetAllPlacedObjectList().empty());
  EXPECT_EQ(Held(kBed), beds + 1);
  EXPECT_EQ(Held(kOak), 1);  // a covering is held once, however many cells it covered
  EXPECT_TRUE(Editor().GetCurrentBuildingSchemeData()->LoadSaveData().empty());

  Play("tap BackpackUI/Close \n wait-gone BackpackUI \n wait 0.6");
  EXPECT_FLOAT_EQ(Camera::Main()->GetObject().Position().y, 3);  // the room is down again
  Restart();
  WalkIntoHouse();
  EXPECT_TRUE(Editor().GetAllPlacedObjectList().empty());
}

// The scheme tab shows the layout in use as a picture of the room; a slot whose layout has changed
// since its picture shows the house again rather than a room it no longer is.
TEST_F(HouseTest, ASchemeSlotShowsAPictureOfItsLayoutAsItIsNow) {
  EnterHouse();
  const int room = Editor().GetCurrentBuildingSchemeData()->LandlordId();
  const int in_use = GameDataManager::GetUseSchemeIndex(room);
  EXPECT_FALSE(SchemePictures::Of(room, in_use));
  Play(
      "tap BuildingSystemMainUI/Backpack \n wait-for BackpackUI 2 \n wait 0.7 \n"
      "tap BackpackUI/SchemeBtn \n wait 0.4");
  const std::optional<Sprite> picture = SchemePictures::Of(room, in_use);
  ASSERT_TRUE(picture);
  EXPECT_GT(picture->Size().x, 100);
  Play(fmt::format("wait-for BackpackUI/SchemeContentRect/*[{}]/UseState/Layout 1", in_use));

  // Everything put away: the old picture no longer stands for the slot.
  Play(
      "tap BackpackUI/FurnitureBtn \n wait 0.4 \n tap BackpackUI/ClearAll \n tap "
      "ClearAllFurnitureComfirm/Confirm \n"
      "wait-gone ClearAllFurnitureComfirm 5");
  EXPECT_FALSE(SchemePictures::Of(room, in_use));
}

// Eight to a page; a refresh that leaves fewer pages moves back to the last one.
TEST_F(HouseTest, TheBackpackPagesByEight) {
  EnterHouse();
  for (int id = 1; BuildingSystemFurnitureReps().GetByPK(id); ++id) {
    Backpack().DeleteFurnitureFromBackPack(id, 1000);
  }
  Play("tap BuildingSystemMainUI/Backpack \n wait 0.5 \n wait-for BackpackUI/EmptyTip 1");
  const Ref<BackpackUI> panel = BackpackUI::Instance();
  EXPECT_EQ(panel->PageCount(), 0);
  EXPECT_EQ(panel->CurPage(), 0);
  EXPECT_FALSE(Stage::Get().Root().Search("PrePageBtn")->Active());
  EXPECT_FALSE(Stage::Get().Root().Search("NextPageBtn")->Active());

  std::vector<int> furniture;  // the furniture tab's pieces, in the order they go in
  for (const BuildingSystemFurnitureRow row : BuildingSystemFurnitureReps()) {
    if (row.ClassType() <= EBackpackFurnitureType::OutDoor) furniture.push_back(row.Id());
  }
  ASSERT_GT(furniture.size(), 8u);
  for (int id : furniture) Backpack().AddFurnitureIntoBackPack(id, 1);
  Backpack().AddFurnitureIntoBackPack(kOak, 1);  // another tab's
  panel->RefreshBackpackItems(true);
  const int pages = int(furniture.size() + 7) / 8;
  EXPECT_EQ(panel->Items().size(), furniture.size());
  EXPECT_EQ(panel->PageCount(), pages);
  for (int page = 1; page < pages; ++page) Play("tap BackpackUI/NextPageBtn");
  EXPECT_EQ(panel->CurPage(), pages);
  EXPECT_EQ(BackPackManager::Instance().backpack_page, pages);
  Play(fmt::format("wait-for \"BackpackUI/text:{0}/{0}\" 1 \n wait-for BackpackUI/PrePageBtn 1",
                   pages));
  EXPECT_FALSE(Stage::Get().Root().Search("NextPageBtn")->Active());

  // The last page's pieces go into the room: the page before it is shown, and remembered.
  for (size_t i = size_t(pages - 1) * 8; i < furniture.size(); ++i) {
    Backpack().RemoveFurnitureFromBackPack(furniture[i]);
  }
  panel->RefreshBackpackItems(false);
  EXPECT_EQ(panel->PageCount(), pages - 1);
  EXPECT_EQ(panel->CurPage(), pages - 1);
  EXPECT_EQ(BackPackManager::Instance().backpack_page, pages - 1);

  // Another tab starts at its first page, and the panel opens again where it was left.
  Play(
      "tap BackpackUI/BaseBtn \n tap BackpackUI/Close \n wait 0.5 \n tap "
      "BuildingSystemMainUI/Backpack"
      "\n wait 0.5");
  EXPECT_EQ(BackpackUI::Instance()->CurTab(), BackpackUI::TabType::Base);
  ASSERT_EQ(BackpackUI::Instance()->Items().size(), 1u);
  EXPECT_EQ(BackpackUI::Instance()->Items().front().id, kOak);
  Play("wait-for \"BackpackUI/text:∞\" 1");
}

// With the hammer on, a tap puts a piece away; carrying a piece turns the hammer off.
TEST_F(HouseTest, TheHammerPutsATappedPieceAway) {
  EnterHouse();
  Play("tap BuildingSystemMainUI/Backpack \n wait 0.7 \n tap BackpackUI/DestroyHammer");
  const Ref<BackpackUI> panel = BackpackUI::Instance();
  ASSERT_TRUE(panel->IsDestroyMode());
  Ref<PlacedObject> bed;
  for (const Ref<PlacedObject>& placed : Editor().GetAllPlacedObjectList()) {
    if (placed->CurItemCfg().Id() == kBed) bed = placed;
  }
  const int beds = Held(kBed);
  const size_t standing = Editor().GetAllPlacedObjectList().size();
  Play(fmt::format("tap {} \n wait 0.2", PixelOf(bed->GetCenterWorldPos() + Vec2(0, 0.3f))));
  EXPECT_EQ(Held(kBed), beds + 1);
  EXPECT_EQ(Editor().GetAllPlacedObjectList().size(), standing - 1);
  EXPECT_EQ(Editor().State(), GridBuildingSystem::BuildingStateType::Idle);

  Backpack().AddFurnitureIntoBackPack(kSofa, 1);
  Carry(kSofa, {10, 3});
  EXPECT_FALSE(panel->IsDestroyMode());
  EXPECT_FALSE(panel->IsToolButtonSelect(BackpackUI::ToolImageType::DestroyHammer));
}

// The photo's card keeps its close button clear of the tip that says where the picture went.
TEST_F(HouseTest, TheSavedPhotosTipLeavesTheCardsCloseButtonClear) {
  EnterHouse();
  Play(
      "tap BuildingSystemMainUI/DownMenu/Camera \n"
      "wait-for ShareBuildingSystemUI/Editor/Camera 2 \n wait 0.5 \n"
      "tap ShareBuildingSystemUI/Editor/Camera \n"
      "wait-for ShareBuildingSystemUI/Share/Top/Photo 2 \n wait 1 \n"
      "tap ShareBuildingSystemUI/Share/SaveBottom/Save \n wait-for CommonTipsUI 2");
  const auto rect = [](const Ref<Object>& object) {
    return object->Get<RectTransform>()->WorldRect();
  };
  const Rect close = rect(Find("ShareBuildingSystemUI/Share/Close"));
  const Ref<Object> tip = Find("CommonTipsUI");
  for (int frame = 0; frame < 300 && tip->Active(); ++frame) {
    EXPECT_FALSE(rect(tip->Search("Body")).Overlaps(close)) << frame;
    Play("wait 0.05");
  }
}

}  // namespace
}  // namespace doorstep
