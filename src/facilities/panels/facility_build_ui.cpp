/*
 * Fills the panel that lists the kinds of shop an empty plot can take. InitBuildUI asks
 * CanBuildFacilities for the kinds and the ids of their shops, then clones one FacilityTypeItemUI
 * cell for each kind. The cell makes a row for each shop that the current prosperity level allows,
 * and shows its lock when it made none. Prosperity is thus judged in the cell and not in the list.
 */
#include "facilities/panels/facility_build_ui.h"

#include <algorithm>

#include "city/prosperity/prosperity_level_manager.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "facilities/facility_types.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "platform/scene/template.h"
#include "tables/facility.h"

namespace doorstep {

REGISTER_COMPONENT(FacilityBuildUI);
REGISTER_COMPONENT(FacilityTypeItemUI);

std::string FacilityBuildUI::GetSlotTypeName(ESlotType type) {
  return Tr(type == ESlotType::Medium ? "SlotBuildUI_Big" : "SlotBuildUI_Small");
}

// Groups the table's shops by kind. A kind is left out if it lies outside the zones from the
// scene's first to the last one opened, has no slot type, or has been built already. Without a
// FacilityManager the last test is passed over.
std::vector<BuildFacilityInfoData> FacilityBuildUI::CanBuildFacilities(ESlotType slot_type) {
  const Ref<GameManager> game = GameManager::Instance();
  const Ref<FacilityManager> shops = FacilityManager::Instance();
  std::vector<BuildFacilityInfoData> list;
  for (FacilityRow row : FacilityReps()) {
    if (row.ZoneLevel() > game->CurSceneOpenedZoneID() ||
        row.ZoneLevel() < game->GetFirstZoneIdForScene() ||
        static_cast<int>(row.MinSlotTyps()) <= 0 ||
        (shops && shops->IsExitSpecificTypeFacility(row.FType()))) {
      continue;
    }
    // The zone and prosperity of a record come from the first row met of its kind and serve for
    // sorting; later rows add only their ids.
    auto record = std::ranges::find(list, row.FType(), &BuildFacilityInfoData::FType);
    if (record == list.end()) {
      list.push_back({.FType = row.FType(),
                      .ZoneLevel = row.ZoneLevel(),
                      .ProsperityLevel = row.NeedProsperityLv()});
      // The iterator is taken anew because push_back may move the vector's storage.
      record = list.end() - 1;
    }
    // A shop fits its smallest slot type and any larger one, so this relies on the order of
    // ESlotType.
    if (slot_type >= row.MinSlotTyps() &&
        std::ranges::find(record->IdList, row.Id()) == record->IdList.end()) {
      record->IdList.push_back(row.Id());
    }
  }
  // Zone 1 with prosperity 5 comes before zone 2 with prosperity 1. Kinds equal in both stay in
  // table order.
  std::ranges::stable_sort(
      list, [](const BuildFacilityInfoData& a, const BuildFacilityInfoData& b) {
        return std::tie(a.ZoneLevel, a.ProsperityLevel) < std::tie(b.ZoneLevel, b.ProsperityLevel);
      });
  return list;
}

void FacilityBuildUI::InitBuildUI(Ref<FacilitySlot> slot) {
  PlayClickSound();
  building_slot_ = slot;
  title_->SetContent(GetSlotTypeName(slot->CurSlotType()));
  slot_type_item_prefab_->SetActive(false);
  can_build_facility_list_ = CanBuildFacilities(slot->CurSlotType());
  for (const BuildFacilityInfoData& record : can_build_facility_list_) {
    const Ref<Object> cell = Clone(*slot_type_item_prefab_, content_parent_);
    // The template has just been hidden, so its clone must be switched on by itself.
    cell->SetActive(true);
    cell->Get<FacilityTypeItemUI>()->InitUI(record.FType, record.IdList);
  }
}

// A tap outside does not close the panel while a tutorial is showing.
void FacilityBuildUI::OnPhysicsExitClick() {
  if (!TutorialShowing()) OnCloseButtonClick();
}

void FacilityTypeItemUI::InitUI(EFacilityType type, const std::vector<int>& ids) {
  facility_type_text_->SetContent(GetFacilityTypeName(static_cast<int>(type)));
  type_icon_img_->SetSprite(GetFacilityTypeSmallIcon(static_cast<int>(type), false));
  facility_item_prefab_->SetActive(false);
  const int prosperity = ProsperityLevelManager::Instance()->CurProsperityLevel();
  int lock_level = 0;
  rows_ = 0;
  for (int id : ids) {
    const FacilityRow row = FacilityReps().GetByPK(id);
    if (!row) continue;
    if (row.NeedProsperityLv() > prosperity) {
      lock_level = row.NeedProsperityLv();
      continue;
    }
    const Ref<Object> shop = Clone(*facility_item_prefab_, item_parent_trans_);
    shop->SetActive(true);
    // The rows are left for a later way of building to fill; for now they name the shop.
    if (const Ref<Text> name = shop->GetInChildren<Text>()) name->SetContent(Tr(row.Name()));
    ++rows_;
  }
  // At prosperity 3, shops that need 2 and 5 give one row and no lock; the dearer one is just not
  // listed.
  facility_lock_obj_->SetActive(rows_ == 0);
  if (rows_ == 0) lock_text_->SetContent(Tr("Common_Prosperity_Lock", lock_level));
}

}  // namespace doorstep
