// Placing, removing and loading: what changes the pieces that stand on the grids.

#include <deque>

#include "core/framework/timers.h"
#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "decoration/editor/building_ghost.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/place_object_helper.h"
#include "decoration/editor/placed_object.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/panels/building_layout_controller.h"
#include "decoration/schemes/building_scheme_data.h"
#include "platform/android/analytics.h"
#include "ui/dialogs/normal_notice_ui.h"
#include "ui/dialogs/wait_ui.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

namespace {

constexpr Vec2 kTipPosition{0, 650};
constexpr int kRecordsPerFrame = 30;
constexpr int kDeletionsPerFrame = 50;
constexpr int kPlacementsPerFrame = 30;

// Wall pieces sort with the Top layer whatever their own layer is; on the floor only Top pieces
// do. PlaceOneItem puts just these into the topology sorter.
bool SortsWithTopLayer(const BuildingSystemFurnitureRow& cfg) {
  return cfg.PlacedGrid() != EPlacedGridType::Floor || cfg.PlacedLayer() == EPlacedLayerType::Top;
}

void OpenWait() {
  if (WaitUI::InstanceIsNull()) WaitUI::Instance()->InitUI(false);
}

void CloseWait() {
  if (!WaitUI::InstanceIsNull()) WaitUI::Instance()->CloseWaitUI();
}

}  // namespace

// Puts the piece carried by the ghost down at target_ and returns it, or returns null with nothing
// changed on the grid. With init a stored layout is being shown: backpack and limits are not
// consulted, no new record is written and the render order is left for the caller. With brush the
// editor keeps its current piece and state, so the caller can place again at once.
Ref<PlacedObject> GridBuildingSystem::PlaceOneItem(bool init, bool show_failed_tips, bool brush) {
  if (!cur_cfg_) return nullptr;
  const Ref<BuildingGhost> ghost = BuildingGhost::Instance();
  // Chosen again because the floor has two maps and the right one depends on cur_cfg_; the origin
  // below is an index into whichever map is current.
  SetPlacedGridType(grid_type_);
  const Vec2i origin = CurrentMapGrid().GetGridNodeIndex(target_);
  if (!TestCanBuild(origin, init, cells_)) {
    if (!init && show_failed_tips) {
      SoundManager::PlaySound("UI/UI_furniture_fail");
      CommonTipsUIPool::Instance()->ShowAtPos(kTipPosition, Tr("CommonTip_17"));
    }
    return nullptr;
  }
  const Ref<PlacedObject> placed = ghost ? ghost->CurGhostPlacedObj() : nullptr;
  if (!placed) return nullptr;
  placed->GetObject().SetParent(PlacedObject::GetPlacedParentTrans());
  placed->SetPosition(target_);
  placed->Setup(cur_cfg_, origin);

  Vec2i floor_origin = origin;
  if (grid_type_ != EPlacedGridType::Floor) {
    // Wall pieces sort from the lowest row of their wall, and the sort width is the number of
    // cells from there to the corner. On the left wall, lowest (2, 0) and corner (7, 0) give 7 - 2
    // + 1 = 6.
    const Vec2i lowest = GetLowestOriginForWall(origin);
    const Vec2i corner = GetWallCornerIndex(lowest);
    placed->SetSortWidth(grid_type_ == EPlacedGridType::LeftWall ? corner.x - lowest.x + 1
                                                                 : corner.y - lowest.y + 1);
    // Each grid counts cells from its own left bottom tile, so the index goes through tile map
    // cells to reach the floor's numbering. Lowest (2, 0) on a wall grid starting at (5, 3), with
    // the floor starting at (1, 1), becomes (6, 2).
    floor_origin = lowest + CurrentMapGrid().LeftBottomCellPos() -
                   floor_base_map_->MapGrid().LeftBottomCellPos();
  }
  placed->OnPlaced(floor_origin, init);
  placed_.push_back(placed);
  OnAddOneObject(placed);
  const Ref<BuildingSchemeData> scheme = GetCurrentBuildingSchemeData();
  // Only a piece put down by the player gets a new record here. For a stored one, InitPlacedObj
  // links the instance to the record it came from.
  if (!init && scheme) {
    scheme->OnPlacedObject(placed->InstanceId(), {.cfg_id = cur_cfg_.Id(),
                                                  .grid_type = grid_type_,
                                                  .ori_pos_index = origin,
                                                  .dir = dir_,
                                                  .pose_idx = pose_index_,
                                                  .pose_offset = pose_offset_});
  }

  // The first cell found speaks for the whole piece: its block becomes the piece's block, and its
  // node is handed to SetRenderLayer.
  const BuildingGridNode* first = nullptr;
  const EPlacedLayerType layer = cur_cfg_.PlacedLayer();
  for (Vec2i cell : cells_) {
    if (BuildingGridNode* node = CurrentMapGrid().Item(cell.x, cell.y)) {
      node->SetPlacedObject(layer, placed);
      if (!first) first = node;
    }
  }
  if (first) placed->SetBlockId(first->BlockId());
  // Worked out before EnterIdleState or CheckContinueBuild below can clear cur_cfg_.
  const bool sorted = SortsWithTopLayer(cur_cfg_);
  placed->SetRenderLayer(TopologySortManager::kFirstOrder, sorted ? EPlacedLayerType::Top : layer,
                         first);

  if (sorted) sorter_.Add2TopologyMapGrid(placed);
  if (init) {
    if (ghost) ghost->CancelVisualObj(false);
    EnterIdleState();
    last_placed_ = placed;
    return placed;
  }
  // Only the piece's own sorting layer is put in order again. During a brush pass
  // ReorderItemRenderLayer ignores this call, and the pass orders the layer once at its end.
  if (sorted) ReorderItemRenderLayer(placed->OriLayerName());
  // The ghost is done with this piece before CheckContinueBuild runs, since that may call
  // RefreshVisual for the next piece, which a later cancel would hit instead.
  if (ghost) ghost->CancelVisualObj(false);
  if (!brush) {
    CheckContinueBuild(origin);
    SoundManager::PlaySound("UI/UI_furniture_confirm");
  }
  last_placed_ = placed;
  return placed;
}

bool GridBuildingSystem::HasPieceToPlace() const {
  const Ref<BuildingSchemeData> scheme = GetCurrentBuildingSchemeData();
  return !scheme || scheme->HasPieceToPlace(cur_cfg_.Id());
}

// Fills cells with the footprint at origin even when the answer is false. The count check can open
// a notice, so this is not a silent query outside of init.
bool GridBuildingSystem::TestCanBuild(Vec2i origin, bool init, std::vector<Vec2i>& cells) {
  PlaceObjectHelper::FillGridPositionList(origin, dir_, cur_cfg_.Width(), cur_cfg_.Height(),
                                          grid_type_, cells);
  if (!CheckTestBuildCount(init)) return false;
  // Each piece placed takes one from the backpack; a stored layout is shown whatever it holds.
  if (!init && !HasPieceToPlace()) return false;
  for (Vec2i cell : cells) {
    if (!CanBuildInGrid(CurrentMapGrid().Item(cell.x, cell.y))) return false;
  }
  return true;
}

bool GridBuildingSystem::CanBuildInGrid(const BuildingGridNode* node) const {
  // A null node means the footprint leaves the grid or covers a spot without a tile, so one such
  // cell rejects the whole piece.
  return node && cur_cfg_ && node->CanBuild(cur_cfg_.PlacedLayer());
}

// Takes a piece off the grid, the sorter and the list without destroying it. The current map must
// be the one the piece stands on, and cur_cfg_, if set, must share its layer, because both decide
// which nodes are cleared. Callers set them first. With change_scheme the scheme keeps its record,
// as the pieces go but the stored layout does not.
void GridBuildingSystem::OnUnPlacedObject(Ref<PlacedObject> placed, bool change_scheme) {
  if (!placed) return;
  std::erase(placed_, placed);
  if (!change_scheme) {
    if (const Ref<BuildingSchemeData> scheme = GetCurrentBuildingSchemeData()) {
      scheme->OnRemovePlacedObject(placed->InstanceId());
    }
    OnRemoveOneObject(placed);
  }
  const EPlacedLayerType layer =
      cur_cfg_ ? cur_cfg_.PlacedLayer() : placed->CurItemCfg().PlacedLayer();
  for (Vec2i cell : placed->GetGridPositionList()) {
    if (BuildingGridNode* node = CurrentMapGrid().Item(cell.x, cell.y)) {
      node->ClearPlacedObject(layer);
    }
  }
  sorter_.ClearFromTopologyMapGrid(placed);
}

void GridBuildingSystem::RemoveAndDestroy(Ref<PlacedObject> placed, bool change_scheme) {
  // Callers check for null first; placed is used again right after this call.
  OnUnPlacedObject(placed, change_scheme);
  placed->DestroyObject();
}

void GridBuildingSystem::ClearAllPlacedObj(bool change_scheme) {
  const Watcher watch("ClearAllPlacedObj");
  // A copy, because OnUnPlacedObject erases from placed_ on every round.
  const std::vector<Ref<PlacedObject>> all = placed_;
  for (auto each = all.rbegin(); each != all.rend(); ++each) {
    const Ref<PlacedObject>& placed = *each;
    if (!placed) continue;
    pressed_ = placed;
    // OnUnPlacedObject clears nodes by the current configuration and map, so both are switched to
    // this piece. The configuration comes first, as SetPlacedGridType reads it to choose between
    // the two floor maps.
    cur_cfg_ = placed->CurItemCfg();
    dir_ = pick_up_dir_ = placed->CurDir();
    SetPlacedGridType(placed->PlacedGridType());
    RemoveAndDestroy(placed, change_scheme);
    pressed_ = nullptr;
  }
  placed_.clear();
  EnterIdleState();
}

// The other wall

bool GridBuildingSystem::CheckShouldChangeWallDir() const {
  const Ref<BuildingGhost> ghost = BuildingGhost::Instance();
  if (!ghost || !ghost->CurGhostPlacedObj() || grid_type_ == EPlacedGridType::Floor) return false;
  const Vec2 centre = ghost->CurGhostPlacedObj()->GetCenterWorldPos();
  const EPlacedGridType other = grid_type_ == EPlacedGridType::LeftWall ? EPlacedGridType::RightWall
                                                                        : EPlacedGridType::LeftWall;
  // Both halves are needed: a centre that has left this wall but is not over the other one leaves
  // the piece where it is.
  return !CurrentMapGrid().GetNodeByWorldPos(centre) &&
         WallGridMap(other).MapGrid().GetNodeByWorldPos(centre);
}

bool GridBuildingSystem::CheckChangeDirForWall() {
  const Ref<BuildingGhost> ghost = BuildingGhost::Instance();
  if (!ghost || !ghost->CurGhostPlacedObj()) return false;
  // Remembers where the last test was made, so OnUpdate does not test again until the target has
  // moved on.
  wall_test_position_ = target_;
  if (grid_type_ == EPlacedGridType::Floor || !CheckShouldChangeWallDir()) return false;
  const bool to_right = grid_type_ == EPlacedGridType::LeftWall;
  grid_type_ = to_right ? EPlacedGridType::RightWall : EPlacedGridType::LeftWall;
  current_map_ = &WallGridMap(grid_type_);
  // Moves the target by half the piece's width in whole tiles, rounded down: a width of 5 shifts
  // it by 2 tiles, a width of 1 by none.
  const float step = normal_map_->GetTileMapSize().x * float(cur_cfg_.Width() / 2);
  target_.x += to_right ? step : -step;
  // Stored again after the shift, or the jump itself would count as a drag and start another test
  // in the next frame.
  wall_test_position_ = target_;
  ghost->OnChangedWallGrid();
  if (!BuildingLayoutController::InstanceIsNull()) {
    BuildingLayoutController::Instance()->RefreshSizeDelta();
  }
  return true;
}

Vec2i GridBuildingSystem::GetLowestOriginForWall(Vec2i cell) {
  BuildingGrid& grid = CurrentMapGrid();
  // Steps on while the next cell has a tile and returns the last one that had, so a start with no
  // neighbour in that direction comes back unchanged.
  const auto walk = [&grid](Vec2i from, Vec2i step) {
    while (grid.Item(from.x + step.x, from.y + step.y)) from += step;
    return from;
  };
  // Down a wall is one step back in both x and y; the second walk then runs along the bottom row
  // to its end, along y on the right wall and along x on the left.
  cell = walk(cell, {-1, -1});
  return walk(cell, grid_type_ == EPlacedGridType::RightWall ? Vec2i(0, -1) : Vec2i(-1, 0));
}

Vec2i GridBuildingSystem::GetWallCornerIndex(Vec2i cell) {
  const Vec2i step = grid_type_ == EPlacedGridType::RightWall ? Vec2i(0, 1) : Vec2i(1, 0);
  while (CurrentMapGrid().Item(cell.x + step.x, cell.y + step.y)) cell += step;
  return cell;
}

// Placing the next one

void GridBuildingSystem::FillinDirPosOffset(const BuildingSystemFurnitureRow& cfg,
                                            ePlacedObjectDir dir, EPlacedGridType grid_type) {
  // Offsets to the neighbouring origins at which a piece of the same size does not overlap this
  // one. A floor piece of 2 by 3 facing UpRight gives (2, 0), (-2, 0), (0, 3) and (0, -3); facing
  // another way the sides swap, giving (3, 0), (-3, 0), (0, 2) and (0, -2).
  const int w = cfg.Width(), h = cfg.Height();
  switch (grid_type) {
    case EPlacedGridType::Floor:
      candidate_offsets_ = dir == ePlacedObjectDir::UpRight
                               ? std::vector<Vec2i>{{w, 0}, {-w, 0}, {0, h}, {0, -h}}
                               : std::vector<Vec2i>{{h, 0}, {-h, 0}, {0, w}, {0, -w}};
      break;
    case EPlacedGridType::LeftWall:
      // A piece of 2 by 1 gives (2, 0), (-2, 0), (2, 1) and (-2, -1). The right wall mirrors this
      // with x and y exchanged.
      candidate_offsets_ = {{w, 0}, {-w, 0}, {w, h}, {-w, -h}};
      break;
    case EPlacedGridType::RightWall:
      candidate_offsets_ = {{0, w}, {0, -w}, {h, w}, {-h, -w}};
      break;
  }
}

void GridBuildingSystem::CheckContinueBuild(Vec2i origin) {
  // An ExitEditMode of 0 means one piece at a time: the editor goes idle after it.
  if (cur_cfg_.ExitEditMode() == 0) return EnterIdleState();
  FillinDirPosOffset(cur_cfg_, dir_, grid_type_);
  for (Vec2i offset : candidate_offsets_) {
    // The first offset that fits wins. The test also asks the backpack, so the run ends by itself
    // once no piece is left to place.
    if (!TestCanBuild(origin + offset, false, cells_)) continue;
    target_ = CurrentMapGrid().GetCellCenterWorld(origin + offset);
    state_ = BuildingStateType::InEditor;
    OnInEditorState(nullptr, true);
    EnterEditorMode();
    return;
  }
  EnterIdleState();
}

void GridBuildingSystem::ReorderItemRenderLayer(std::string_view layer) {
  if (!ignore_reorder_) sorter_.ReorderItemRenderLayer(layer);
}

// Loading a layout

Routine GridBuildingSystem::InitPlacedObj(std::vector<BuildingSaveData> records) {
  // Shows a stored layout over several frames. The records are taken by value because the routine
  // outlives the call that started it. OnUpdate handles no input until init_finished_ is set at
  // the end.
  placing_ = true;
  OpenWait();
  const Ref<BuildingSchemeData> scheme = GetCurrentBuildingSchemeData();
  const Ref<BuildingGhost> ghost = BuildingGhost::Instance();
  int done = 0;
  for (const BuildingSaveData& record : records) {
    // Set for every record, since a successful PlaceOneItem ends in EnterIdleState, which clears
    // the configuration, direction and pose. The order matters too: the configuration picks the
    // map, and the map turns the stored index into target_.
    cur_cfg_ = BuildingSystemFurnitureReps().GetByPK(record.cfg_id);
    if (cur_cfg_ && ghost) {
      SetPlacedGridType(record.grid_type);
      dir_ = record.dir;
      pose_index_ = record.pose_idx;
      pose_offset_ = record.pose_offset;
      target_ = CurrentMapGrid().GetCellCenterWorld(record.ori_pos_index);
      ghost->RefreshVisual(nullptr, true);
      if (const Ref<PlacedObject> placed = PlaceOneItem(true, true, false)) {
        if (scheme) scheme->OnPlacedObjForInit(placed->InstanceId(), record.idx);
      } else {
        ghost->CancelVisualObj(true);  // its record stays as it is
      }
    }
    // Skipped records count as well, so a frame handles at most 30 records, whatever they hold.
    if (++done % kRecordsPerFrame == 0) co_await NextFrame();
  }
  EnterIdleState();
  // Placing with init skips the ordering for each piece, so it is done here once for the whole
  // layout.
  ReorderItemRenderLayer("");
  init_finished_ = true;
  placing_ = false;
  CloseWait();
  OnInitFinish();
}

// The brush

void GridBuildingSystem::BrushCurBlockObject() {
  if (!cur_cfg_ || cur_cfg_.PlacedLayer() != EPlacedLayerType::Low) return;
  const Ref<BuildingGhost> ghost = BuildingGhost::Instance();
  if (!ghost || ghost->TargetBlockId() <= 0) {
    CommonTipsUIPool::Instance()->ShowAtPos(kTipPosition, Tr("Tip_CanntBrush"));
    return;
  }
  StartRoutine(StartBrushCurBlockObject());
}

Routine GridBuildingSystem::StartBrushCurBlockObject() {
  OpenWait();
  // Lets a frame pass with the wait window open before the heavy work begins.
  co_await NextFrame();
  const Ref<BuildingGhost> ghost = BuildingGhost::Instance();
  // The brushed piece is of the Low layer, so on the floor this selects floor_base_map_; the
  // removal, the search and the placing all work on that map.
  SetPlacedGridType(grid_type_);
  const int block = ghost->TargetBlockId();
  if (!BuildingLayoutController::InstanceIsNull()) BuildingLayoutController::Instance()->CloseUI();
  // The open backpack lists its pieces once after each pass, not after every piece.
  const auto hold_backpack = [](bool hold) {
    if (BackpackUI::InstanceIsNull()) return;
    BackpackUI::Instance()->SetIgnoreRefreshItems(hold);
    if (!hold) BackpackUI::Instance()->RefreshBackpackItems(false);
  };
  hold_backpack(true);
  {
    const Watcher watch("delete item");
    int deleted = 0;
    // A copy, because RemoveAndDestroy erases from placed_ while the loop runs, which it does
    // across frames.
    const std::vector<Ref<PlacedObject>> all = placed_;
    for (auto each = all.rbegin(); each != all.rend(); ++each) {
      const Ref<PlacedObject> placed = *each;
      // Only pieces of the same room, grid and layer give way; furniture standing on the floor
      // being brushed stays.
      if (!placed || placed->BlockId() != block || placed->PlacedGridType() != grid_type_ ||
          placed->CurItemCfg().PlacedLayer() != cur_cfg_.PlacedLayer()) {
        continue;
      }
      RemoveAndDestroy(placed, false);
      if (++deleted % kDeletionsPerFrame == 0) co_await NextFrame();
    }
  }
  hold_backpack(false);

  std::vector<Vec2i> found;
  {
    // A breadth-first search from the room's start, stepping by the size of the piece. With a 2 by
    // 2 piece and a start of (4, 4) it tries (6, 4), (2, 4), (4, 6) and (4, 2), so the origins
    // found share one pattern and the pieces do not overlap.
    const Watcher watch("findList");
    BuildingGrid& grid = CurrentMapGrid();
    std::vector<char> seen(size_t(grid.Width()) * grid.Height());
    const auto mark = [&](Vec2i cell) {
      // Out of range counts as seen, which keeps a start outside the grid from indexing past the
      // vector. Cells are stored row by row: (2, 3) in a grid 10 wide is entry 32.
      if (!grid.IsValidRange(cell)) return true;
      char& was = seen[size_t(cell.x) + size_t(cell.y) * grid.Width()];
      return std::exchange(was, 1) != 0;
    };
    const Vec2i start = current_map_->GetBlockStartPos(block);
    // The start joins the list untested; PlaceOneItem checks it later like the rest.
    std::deque<Vec2i> queue{start};
    mark(start);
    FillinDirPosOffset(cur_cfg_, dir_, grid_type_);
    std::vector<Vec2i> scratch;
    while (!queue.empty()) {
      const Vec2i cell = queue.front();
      queue.pop_front();
      found.push_back(cell);
      for (Vec2i offset : candidate_offsets_) {
        const Vec2i next = cell + offset;
        if (!grid.IsValidRange(next) || seen[size_t(next.x) + size_t(next.y) * grid.Width()]) {
          continue;
        }
        // A cell that fails is not marked, so it may be tested again from another neighbour, but
        // it never spreads the search.
        if (!TestCanBuild(next, false, scratch)) continue;
        mark(next);
        queue.push_back(next);
      }
    }
  }
  co_await NextFrame();

  {
    const Watcher watch("place item");
    // Without this the whole layer would be put in order again after each piece.
    ignore_reorder_ = true;
    hold_backpack(true);
    // Read before the loop, while the ghost still carries its piece; afterwards there may be none
    // to ask.
    const std::string layer =
        ghost->CurGhostPlacedObj() ? ghost->CurGhostPlacedObj()->OriLayerName() : std::string();
    int count = 0;
    for (auto cell = found.rbegin(); cell != found.rend(); ++cell) {
      target_ = CurrentMapGrid().GetCellCenterWorld(*cell);
      // The first round uses the piece already carried. Later rounds, and those after a failure,
      // need a new one.
      if (count > 0 || !ghost->CurGhostPlacedObj()) ghost->RefreshVisual(nullptr, true);
      // The search took nothing from the backpack, so pieces can run out here. The remaining cells
      // then fail one by one and their visuals are cancelled.
      if (!PlaceOneItem(false, false, true)) {
        ghost->CancelVisualObj(true);
      } else if (++count % kPlacementsPerFrame == 0) {
        co_await NextFrame();
      }
    }
    // Must be cleared before the call below, which would otherwise be ignored.
    ignore_reorder_ = false;
    hold_backpack(false);
    ReorderItemRenderLayer(layer);
  }
  // Placing with brush leaves the editor state alone, so the pass ends it here.
  EnterIdleState();
  CloseWait();
}

// The landlord's rooms

bool LandlordGridBuildingSystem::CheckTestBuildCount(bool init) {
  // A stored layout is shown in full whatever its size, and without a scheme there is nothing to
  // count.
  if (init) return true;
  const Ref<BuildingSchemeData> scheme = GetCurrentBuildingSchemeData();
  if (!scheme) return true;
  if (int(scheme->CurBuildingInfoDic().size()) > kMaxRecords) {
    NormalNoticeUI::Instance()->InitUI(Tr("Login_Title"), Tr("NormalNoticeUI_Content5"));
    Analytics::NewDesignEvent(Concat("BuildingSystem_", BuildingSystemId(), "_Full"));
    return false;
  }
  if (LC_Helper::CheckFurnitureIsFriendClassType(CurPlacedItemCfg()) &&
      scheme->GetCurFriendFurnitureCount() > kMaxFigures) {
    NormalNoticeUI::Instance()->InitUI(Tr("Login_Title"), Tr("NormalNoticeUI_Content7"));
    Analytics::NewDesignEvent(Concat("BuildingSystem_", BuildingSystemId(), "_FriendFull"));
    return false;
  }
  return true;
}

}  // namespace doorstep
