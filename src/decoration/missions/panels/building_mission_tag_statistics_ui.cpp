/*
 * Groups the furniture placed on the mission's map by tag and lets the player jump to a piece.
 * InitUI turns the map's placed objects into TagRows, then makes a TagStatisticsItem for each
 * listed tag, which in turn makes a TagStatisticsFurnitureItem for each entry. The references to
 * the placed objects travel down that path, so a tapped cell can move the camera to its own piece.
 * The tap then selects the piece on the map and closes the panel.
 */
#include "decoration/missions/panels/building_mission_tag_statistics_ui.h"

#include "core/camera/camera_move_controller.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "decoration/editor/building_ghost.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "platform/canvas/button.h"
#include "platform/scene/template.h"
#include "tables/building_system_furniture_tag.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(TagStatisticsFurnitureItem);
REGISTER_COMPONENT(TagStatisticsItem);
REGISTER_COMPONENT(BuildingMissionTagStatisticsUI);

namespace {

constexpr float kIconFit = 0.6f;

// Adds a piece to a tag's row, with BuyCount deciding about repeats. Two placed pieces of one id
// with a BuyCount of -1 get two cells; with a BuyCount of 1 they share one, which leads to the
// piece met first. The first piece of a tag goes in whatever its BuyCount.
void AddTagStatisticsFurniture(BuildingMissionTagStatisticsUI::TagRows& rows,
                               const BuildingSystemFurnitureRow& cfg,
                               const TagStatisticsFurniture& entry, int tag) {
  std::vector<TagStatisticsFurniture>* list = rows.Find(tag);
  if (!list) {
    rows[tag].push_back(entry);
  } else if (cfg.BuyCount() == -1) {
    list->push_back(entry);
  } else if (cfg.BuyCount() == 1 &&
             std::ranges::none_of(*list, [&](const TagStatisticsFurniture& listed) {
               return listed.FurnitureId == entry.FurnitureId;
             })) {
    list->push_back(entry);
  }
}

}  // namespace

// Builds the rows without touching the panel, so it can be called without opening one. A piece
// tagged 3 and 7 goes into both rows, and repeats are judged within each row separately.
BuildingMissionTagStatisticsUI::TagRows BuildingMissionTagStatisticsUI::CreateTagStatisticsDic(
    const std::vector<Ref<PlacedObject>>& placed) {
  TagRows rows;
  for (const Ref<PlacedObject>& piece : placed) {
    if (!piece) continue;
    const BuildingSystemFurnitureRow& cfg = piece->CurItemCfg();
    if (!cfg || LC_Helper::CheckFurnitureIsFriendClassType(cfg)) continue;
    const TagStatisticsFurniture entry{cfg.Id(), piece};
    const auto tags = cfg.FurnitureTag();
    // An untagged piece goes under kNoTag, and the loop below then has nothing to do for it.
    if (tags.size() == 0) AddTagStatisticsFurniture(rows, cfg, entry, kNoTag);
    for (const int tag : tags) AddTagStatisticsFurniture(rows, cfg, entry, tag);
  }
  return rows;
}

void BuildingMissionTagStatisticsUI::OnCreate() { tag_statistics_item_prefab_->SetActive(false); }

void BuildingMissionTagStatisticsUI::InitUI() {
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  const TagRows rows = map ? CreateTagStatisticsDic(map->GetAllPlacedObjectList()) : TagRows();
  // The empty notice depends on the grouped rows, so a map holding nothing but skipped pieces
  // shows it too.
  null_go_->SetActive(rows.empty());
  InitTagStatisticsItemList(rows);
  SoundManager::PlaySound("UI/UI_click_normal");
}

void BuildingMissionTagStatisticsUI::InitTagStatisticsItemList(const TagRows& rows) {
  const auto add = [&](int tag, const std::vector<TagStatisticsFurniture>& list) {
    const Ref<TagStatisticsItem> row =
        Clone(tag_statistics_item_prefab_, tag_statistics_item_trans_);
    row->SetActive(true);
    row->InitItem(tag, list);
  };
  // kNoTag is negative, so the test passes over it here; it is added after the loop to come last,
  // even if an untagged piece was met first.
  for (const auto& [tag, list] : rows) {
    if (tag > 0) add(tag, list);
  }
  if (const auto* untagged = rows.Find(kNoTag)) add(kNoTag, *untagged);
}

void BuildingMissionTagStatisticsUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  DestroyObject();
}

void BuildingMissionTagStatisticsUI::OnPhysicsExitClick() {
  if (!TutorialShowing()) OnCloseButtonClick();
}

// Fills one row. A tag without a table entry, as kNoTag is meant to be, gets the "no tag" title.
void TagStatisticsItem::InitItem(int tag_id, const std::vector<TagStatisticsFurniture>& list) {
  tag_id_ = tag_id;
  // Each cloned row carries its own cell template, which is hidden here before the cells are
  // cloned from it.
  tag_statistics_furniture_item_prefab_->SetActive(false);
  const BuildingSystemFurnitureTagRow tag = BuildingSystemFurnitureTagReps().GetByPK(tag_id);
  tag_name_->SetContent(tag ? Tr(tag.Language()) : Tr("TagStatisticsItem_NoTag"));
  for (const TagStatisticsFurniture& entry : list) InitFurnitureItem(entry);
}

void TagStatisticsItem::InitFurnitureItem(const TagStatisticsFurniture& entry) {
  const Ref<TagStatisticsFurnitureItem> cell =
      Clone(tag_statistics_furniture_item_prefab_, tag_statistics_furniture_item_trans_);
  cell->SetActive(true);
  cell->InitUI(entry.FurnitureId, entry.PlacedObj);
}

void TagStatisticsFurnitureItem::OnCreate() {
  GetObject().Get<Button>()->OnClick(this, &TagStatisticsFurnitureItem::OnItemClick);
}

void TagStatisticsFurnitureItem::InitUI(int furniture_id, Ref<PlacedObject> placed_object) {
  furniture_id_ = furniture_id;
  // Kept before the table is read, so a cell whose row is missing has no icon set but still leads
  // to its piece.
  place_obj_ = placed_object;
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  if (!row) return;
  furniture_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
  // Takes the new sprite's own size first, since the scale below is relative to it.
  furniture_icon_->SetNativeSize();
  // Icons are drawn to fit 200 units; the cell holds a smaller one.
  furniture_icon_->GetObject().SetLocalScale(row.FurnitureIconScaler() * 0.01f * kIconFit);
}

// Moves to the piece in any state, but takes it up for editing only during Decoration; in other
// states it is just selected. The ghost's grid is recoloured after the edit has begun, if there is
// a ghost.
void TagStatisticsFurnitureItem::OnItemClick() {
  if (!place_obj_) return;
  const Vec2 at = place_obj_->Root()->Position();
  CameraMoveController::Instance()->MoveToPos(at, {}, true, false);
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  if (map) {
    map->SetCurClickPlaceObject(place_obj_);
    if (map->CurMissionState() == MissionState::Decoration) {
      map->EnterReEditorState(place_obj_);
      if (const Ref<BuildingGhost> ghost = BuildingGhost::Instance()) ghost->RefreshGridColor();
    }
  }
  // Closing comes last because this cell belongs to the panel being destroyed.
  if (!BuildingMissionTagStatisticsUI::InstanceIsNull()) {
    BuildingMissionTagStatisticsUI::Instance()->OnCloseButtonClick();
  }
}

}  // namespace doorstep
