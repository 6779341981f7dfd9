/*
 * Draws a tile for a piece of furniture or for a facility's stage. The Refresh methods differ in
 * the table they read and in what can hold an upgrade back; each notes the upgrade type and
 * reduces its findings to a Look, which Show alone turns into sprites, scale and signs. If an id
 * has no row, the tile keeps its former drawing, although the id is already stored. A tap hands
 * the tile to selected_call_back.
 */
#include "rooms/panels/furniture_item.h"

#include "rooms/district_state.h"
#include "rooms/furniture/furniture_list.h"
#include "save/scene/facilities.h"
#include "tables/facility_furniture.h"
#include "tables/facility_furniture_activity.h"
#include "tables/power_system_furniture.h"
#include "tables/public_service_furniture.h"

namespace doorstep {
namespace {

// The two scales multiply, so a small tile that is chosen gets 0.8 * 1.18 = 0.944.
constexpr float kChosenScale = 1.18f;
constexpr float kSmallScale = 0.8f;

std::string TypeIcon(std::string_view name) { return Concat("Common/FurnitureTypeIcon/", name); }

template <class Row>
Row NextLevelOf(Row row, const PoRepository<Row>& table) {
  // The last level has no next id. The empty row returned for it tests as false, which the callers
  // rely on.
  return row.NextLevel() > 0 ? table.GetByPK(row.NextLevel()) : Row();
}

template <class Row>
bool NeedsMoreProsperity(Row next) {
  // Without a next level there is nothing to lock, so a tile at its top level does not count as
  // locked.
  return next && CurrentProsperityLevel() < next.NeedProsperityLv();
}

// The order decides: a tile that could be built now reads New even when chosen, and Chosen hides
// both Built and Locked. A built tile stays Built when its next level is locked, since Show has
// another sign for that.
std::string_view BadgeName(bool built, bool locked, bool chosen) {
  if (!built && !locked) return "New";
  if (chosen) return "Chosen";
  return built ? "Built" : "Locked";
}

}  // namespace

REGISTER_COMPONENT(FurnitureItem, Button);

void FurnitureItem::OnFurnitureItemClick() {
  // The callback is copied first, so the handler may replace selected_call_back while it runs.
  if (const auto callback = selected_call_back) callback(*this);
}

void FurnitureItem::RefreshItem(int furniture_id, FurnitureType choose_type, bool small) {
  cur_furniture_id_ = furniture_id;
  if (furniture_id == kFurniturePlaceholder) {
    // Must be set before RefreshNull, which compares it with the chosen type.
    cur_furnite_type_ = FurnitureType::Null1;
    return RefreshNull(choose_type);
  }
  const FurnitureRow row = FindFurniture(furniture_id);
  if (!row) return;
  cur_furnite_type_ = TypeOf(row);
  Show({.icon = TypeIcon(row.ImageIcon()),
        .level = row.Level(),
        .has_next = row.NextLevel() > 0,
        .locked = NeedsMoreProsperity(FindFurniture(row.NextLevel())),
        .chosen = choose_type == cur_furnite_type_,
        .small = small});
}

void FurnitureItem::RefreshNull(FurnitureType choose_type) {
  Show({.icon = "UI/Icons/Plus", .has_next = true, .chosen = choose_type == cur_furnite_type_});
}

void FurnitureItem::RefreshFacilityItem(int furniture_id, int facility_id,
                                        FacilityUpgradeType choose_type, bool small) {
  cur_furniture_id_ = furniture_id;
  // The same id is looked up in another table here, so is_activity has to be set before this call.
  if (is_activity) return RefreshFacilityItem_Activity(furniture_id, choose_type, small);
  const FacilityFurnitureRow row = FacilityFurnitureReps().GetByPK(furniture_id);
  if (!row) return;
  cur_facility_upgrade_type_ = FacilityUpgradeType{row.FacilityUpgradeType()};
  const FacilityFurnitureRow next = NextLevelOf(row, FacilityFurnitureReps());
  // The saved stage is one lower than the table's numbering. A saved 1 counts as stage 2, so a
  // next level that needs stage 3 is held back.
  const int stage = CommonSceneData::GetFacilityStageInfo(facility_id) + 1;
  Show({.icon = TypeIcon(row.ImageIcon()),
        .level = row.Level(),
        .has_next = row.NextLevel() > 0,
        .locked = NeedsMoreProsperity(next),
        .held_back = next && stage < next.FacilityStageLv(),
        .chosen = choose_type == cur_facility_upgrade_type_,
        .small = small});
}

void FurnitureItem::RefreshFacilityItem_Activity(int furniture_id, FacilityUpgradeType choose_type,
                                                 bool small) {
  const FacilityFurnitureActivityRow row = FacilityFurnitureActivityReps().GetByPK(furniture_id);
  if (!row) return;
  // The type is fixed rather than read from the row, and neither prosperity nor the facility's
  // stage holds these upgrades back.
  cur_facility_upgrade_type_ = FacilityUpgradeType::Activity;
  Show({.icon = TypeIcon(row.ImageIcon()),
        .level = row.Level(),
        .has_next = row.NextLevel() > 0,
        .chosen = choose_type == cur_facility_upgrade_type_,
        .small = small});
}

// The tile for the facility's stage itself, which has no furniture row. The progress is in per
// cent, and the next stage is held back until it reaches 100.
void FurnitureItem::RefreshFacilityStageItem(int facility_id, bool has_next_stage,
                                             float build_progress, bool selected) {
  cur_facility_upgrade_type_ = FacilityUpgradeType::Stage;
  Show({.icon = TypeIcon("tb_mmjd_1"),
        .level = CommonSceneData::GetFacilityStageInfo(facility_id) + 1,
        .has_next = has_next_stage,
        .held_back = has_next_stage && build_progress < 100,
        .chosen = selected});
  // Show hides the level while an upgrade is held back, but the stage number is wanted even then,
  // so this has to follow it.
  furniture_level_->SetActive(true);
}

void FurnitureItem::RefreshPublicServiceItem(int furniture_id, PublicServiceUpgradeType choose_type,
                                             bool small) {
  cur_furniture_id_ = furniture_id;
  const PublicServiceFurnitureRow row = PublicServiceFurnitureReps().GetByPK(furniture_id);
  if (!row) return;
  cur_service_upgrade_type_ = PublicServiceUpgradeType{row.ServiceUpgradeType()};
  Show({.icon = TypeIcon(row.ImageIcon()),
        .level = row.Level(),
        .has_next = row.NextLevel() > 0,
        .locked = NeedsMoreProsperity(NextLevelOf(row, PublicServiceFurnitureReps())),
        .chosen = choose_type == cur_service_upgrade_type_,
        .small = small});
}

void FurnitureItem::RefreshPowerSystemItem(int furniture_id, PowerMachineUpgradeType choose_type,
                                           bool small) {
  cur_furniture_id_ = furniture_id;
  // Id 0 would find the table's first row.
  if (furniture_id <= 0) return;
  const PowerSystemFurnitureRow row = PowerSystemFurnitureReps().GetByPK(furniture_id);
  if (!row) return;
  cur_machine_upgrade_type_ = PowerMachineUpgradeType{row.UpgradeType()};
  // These icons are kept by district: in district 3 the path starts with Scene3/PowerSystemIcon/.
  Show({.icon = Concat("Scene", CurrentDistrictID(), "/PowerSystemIcon/", row.ImageIcon()),
        .level = row.Level(),
        .has_next = row.NextLevel() > 0,
        .chosen = choose_type == cur_machine_upgrade_type_,
        .small = small});
}

void FurnitureItem::Show(const Look& look) {
  const bool built = look.level > 0;
  // A locked next level counts as a blocked upgrade only once something is built; before that the
  // build tip below says so. Being held back counts in either case.
  const bool cant_upgrade = (built && look.locked) || look.held_back;
  bg_img_->SetSprite(Concat("UI/Rooms/Tile", look.chosen ? "Chosen" : built ? "Built" : "New"));
  // The face is scaled, since the press feedback has the tile's own scale.
  bg_img_->GetObject().SetLocalScale((look.small ? kSmallScale : 1) *
                                     (look.chosen ? kChosenScale : 1));
  furniture_icon_->SetSprite(look.icon);
  front_img_->SetSprite(Concat("UI/Rooms/Badge", BadgeName(built, look.locked, look.chosen)));
  // The badge invites a further step, so it is hidden at the top level, where the mark below
  // replaces it, and on small tiles, which have no such replacement.
  front_img_->SetActive(look.has_next && !look.small);
  top_level_->SetActive(!look.has_next);
  furniture_level_->SetContent(ToString(look.level));
  // The level and the blocked sign are not shown together: a built tile at level 3 shows 3 until
  // its upgrade is blocked, and then the sign instead.
  furniture_level_->SetActive(built && !cant_upgrade);
  cant_upgrade_img_->SetActive(cant_upgrade);
  cant_build_tip_img_->SetActive(!built && look.locked);
}

}  // namespace doorstep
