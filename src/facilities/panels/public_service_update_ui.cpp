/*
 * Lists an amenity's pieces as cells, shows the chosen one with its next level, and sells that
 * level. Each level of a piece is a table row of its own that names its successor, so
 * public_service_furniture_list_ holds the row ids now owned, and a purchase swaps one id for the
 * next. InitUI fills that list, the cells and the level totals; every choice then goes through
 * ShowPublicServiceInfo, which sets the row that the button state and the purchase work on. A
 * purchase may also reach a new stage, which is saved at once but put on the building only when
 * the player confirms it.
 */
#include "facilities/panels/public_service_update_ui.h"

#include <cmath>

#include "city/prosperity/prosperity_level_manager.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/up/up_activity_model.h"
#include "events/missions/mission_manager.h"
#include "facilities/facility_types.h"
#include "facilities/panels/facility_panel_rules.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/staff/employee_manager.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "rooms/panels/furniture_item.h"
#include "save/scene/facilities.h"

namespace doorstep {

REGISTER_COMPONENT(PublicServiceUpdateUI);

namespace {

// Seconds to two decimals, halves to the even neighbour.
std::string SecondsText(float hundredths) { return ToString(std::nearbyint(hundredths) / 100.f); }

std::string_view PlacesKey(EPublicServiceType type) {
  switch (type) {
    case EPublicServiceType::SquareDance:
      return "PublicServiceUpdateUI_TWPos";
    case EPublicServiceType::Gym:
      return "PublicServiceUpdateUI_JSPos";
    case EPublicServiceType::Park:
      return "PublicServiceUpdateUI_GSPos";
    case EPublicServiceType::SwimmingPool:
      return "PublicServiceUpdateUI_YYPos";
    case EPublicServiceType::SecretBase:
      return "PublicServiceUpdateUI_TXPos";
    case EPublicServiceType::Cinema:
      return "PublicServiceUpdateUI_GYPos";
    default:
      // Types without a text of their own share the general one that InitUI shows at first.
      return "PublicServiceUpdateUI_HDPos";
  }
}

// The level of a chain's last row.
int TopLevelOf(PublicServiceFurnitureRow row) {
  // The guard ends the walk after 100 steps, so rows that point back at each other cannot hang the
  // panel. For levels 1, 2 and 3 in a chain the result is 3; if a successor is not in the table,
  // the last row found counts as the top, and an empty row gives 0.
  for (int guard = 0; row && row.NextLevel() != 0 && guard < 100; ++guard) {
    const PublicServiceFurnitureRow next = PublicServiceFurnitureReps().GetByPK(row.NextLevel());
    if (!next) break;
    row = next;
  }
  return row ? row.Level() : 0;
}

}  // namespace

// Meant to run once on a fresh panel: the level totals are added to and never reset, so a second
// run would count the pieces twice. The build must not be null, as it is read straight away.
void PublicServiceUpdateUI::InitUI(Ref<PublicServiceSlot> slot, Ref<PublicServiceBuild> build) {
  owner_slot_ = slot;
  owner_build_ = build;
  public_service_id_ = build->PublicServiceId();
  cur_public_service_cfg_ = PublicServiceReps().GetByPK(public_service_id_);
  Follow(build->ObjectRef());
  // The camera already follows the building at this point, but without a table row no cells or
  // totals are made.
  if (!cur_public_service_cfg_) return;

  public_service_interactive_pos_->SetContent(
      Tr("PublicServiceUpdateUI_HDPos", build->InteractivePosCount()));
  queue_count_text_->SetContent(Tr("FacilityUpdateUI_QueuePos", build->QueueCount()));
  effect_text_->SetContent(
      Tr("FacilityUpdateUI_Effect", SecondsText(static_cast<float>(build->ServerTime()))));

  const std::string saved = CommonSceneData::GetPublicServiceFurnitureInfo(public_service_id_);
  // The word "null" is what the save returns for an amenity with no stored list; the table's
  // starting pieces are used then. Otherwise the save holds row ids parted by '|', in the order of
  // the cells.
  if (saved == "null") {
    for (int id : cur_public_service_cfg_.FurnitureList())
      public_service_furniture_list_.push_back(id);
  } else {
    public_service_furniture_list_ = SplitValidInts(saved, '|');
  }
  for (int id : public_service_furniture_list_) {
    if (const PublicServiceFurnitureRow row = PublicServiceFurnitureReps().GetByPK(id)) {
      now_total_furniture_level_ += row.Level();
      // The walk starts at the owned row and ends at the same top whatever level is owned, so the
      // maximum stays fixed while pieces are bought.
      max_total_furniture_level_ += TopLevelOf(row);
    }
    const Ref<FurnitureItem> cell =
        Instantiate<FurnitureItem>(FurnitureItem::kTemplate, furniture_item_root_);
    cell->GetObject().SetName(ToString(id));
    cell->selected_call_back = [this](FurnitureItem& tapped) { SetChooseItem(tapped); };
    cell->RefreshPublicServiceItem(id, first_select_type, false);
    // Opens the card of the piece whose type was asked for. If no cell matches, nothing is chosen
    // and OnUpdateFurnitureClick does nothing until a cell is tapped.
    if (cell->CurPublicServiceUpgradeType() == first_select_type) {
      cur_public_service_upgrade_item_ = cell;
      ShowPublicServiceInfo(id);
    }
  }
  RefreshBuildProgress();
  RefreshUI();
  PlayClickSound();
  UpActivityModel::ShowUpActivitySchedule(true);
}

// Undoes the last call of InitUI, so the schedule does not outlast the panel.
void PublicServiceUpdateUI::OnDestroy() { UpActivityModel::ShowUpActivitySchedule(false); }

void PublicServiceUpdateUI::RefreshUI() {
  name_->SetContent(Tr(cur_public_service_cfg_.Name()));
  icon_->SetSprite(
      GetPublicServiceTypeSmallIcon(static_cast<int>(cur_public_service_cfg_.PSType()), true));
}

void PublicServiceUpdateUI::RefreshBuildProgress() {
  // The floor of 1 prevents a division by zero when no piece has a row. With 7 levels of 20 the
  // bar gets 35 percent and the fraction 0.35.
  const int total = std::max(max_total_furniture_level_, 1);
  ShowCompletion(now_total_furniture_level_ * 100 / total,
                 static_cast<float>(now_total_furniture_level_) / total);
}

void PublicServiceUpdateUI::SetChooseItem(FurnitureItem& cell) {
  SoundManager::PlaySound("UI/UI_click_normal");
  const PublicServiceUpgradeType chosen = cell.CurPublicServiceUpgradeType();
  // The cell left behind is redrawn with the newly tapped type, just as InitUI gives every cell
  // the opening type. This has to happen before the reference moves on to the tapped cell; a
  // second tap on the same cell skips it.
  if (cur_public_service_upgrade_item_ && cur_public_service_upgrade_item_.Get() != &cell) {
    cur_public_service_upgrade_item_->RefreshPublicServiceItem(
        cur_public_service_upgrade_item_->CurFurnitureID(), chosen, false);
  }
  cur_public_service_upgrade_item_ = Ref<FurnitureItem>(&cell);
  cell.RefreshPublicServiceItem(cell.CurFurnitureID(), chosen, false);
  ShowPublicServiceInfo(cell.CurFurnitureID());
}

void PublicServiceUpdateUI::ShowPublicServiceInfo(int furniture_id) {
  const PublicServiceFurnitureRow row = PublicServiceFurnitureReps().GetByPK(furniture_id);
  // Stored even when empty: the button refresh and the purchase test this field and then do
  // nothing, rather than act on the piece shown before.
  cur_public_service_furniture_cfg_ = row;
  if (!row) return;
  const PublicServiceFurnitureRow next = row.NextLevel() != 0
                                             ? PublicServiceFurnitureReps().GetByPK(row.NextLevel())
                                             : PublicServiceFurnitureRow{};
  // The card receives the next level's price, or no price at the top, before RefreshUpdateBtnState
  // compares the coins with need_coin_.
  ShowPieceCard(row.Name(), row.Describe(), row.ServiceFurnitureIcon(),
                next ? std::optional(static_cast<float>(next.NeedNum())) : std::nullopt);
  RefreshUpdateBtnState();
  RefreshPublicServiceProperty(furniture_id);
  // The camera goes to what the piece changes. A queue comes first; a piece with places, say a
  // capacity of 4 and no queue, leads to the places if the building offers a point for them; all
  // else shows the building.
  if (row.QueueCount() > 0) {
    Follow(owner_build_->GetCameraFollowQueue());
  } else if (row.Capacity() > 0 && owner_build_->GetCameraFollowInteractiveTrans()) {
    Follow(owner_build_->GetCameraFollowInteractiveTrans());
  } else {
    Follow(owner_build_->ObjectRef());
  }
}

void PublicServiceUpdateUI::RefreshUpdateBtnState() {
  const PublicServiceFurnitureRow row = cur_public_service_furniture_cfg_;
  if (!row) return;
  const PublicServiceFurnitureRow next = row.NextLevel() != 0
                                             ? PublicServiceFurnitureReps().GetByPK(row.NextLevel())
                                             : PublicServiceFurnitureRow{};
  const int prosperity = ProsperityLevelManager::Instance()->CurProsperityLevel();
  // At the top there is no next row, so the lock never shows there. With prosperity 3 and a next
  // level that needs 5, the lock text replaces the upgrade button, and coins are not looked at.
  const bool locked = next && prosperity < next.NeedProsperityLv();
  prosperity_level_strict_state_->SetActive(locked);
  upgrade_btn_state_->SetActive(!locked);
  if (locked) {
    prosperity_level_strict_text_->SetContent(
        Tr("RoomUpdateUI_LevelUpStrict", next.NeedProsperityLv()));
    upgrade_btn_->SetInteractable(false);
    return;
  }
  ShowAffordable(GameManager::Instance()->GetCoin() >= need_coin_);
}

// Writes the present value to the summary and, on the card, the present value with the gain of the
// next level. It also runs after a purchase, through ShowPublicServiceInfo, which keeps the
// summary up to date.
void PublicServiceUpdateUI::RefreshPublicServiceProperty(int furniture_id) {
  const PublicServiceFurnitureRow row = PublicServiceFurnitureReps().GetByPK(furniture_id);
  if (!row) return;
  const PublicServiceFurnitureRow next = row.NextLevel() != 0
                                             ? PublicServiceFurnitureReps().GetByPK(row.NextLevel())
                                             : PublicServiceFurnitureRow{};
  switch (PublicServiceUpgradeType{row.ServiceUpgradeType()}) {
    case PublicServiceUpgradeType::InteractivePos: {
      const std::string_view key = PlacesKey(cur_public_service_cfg_.PSType());
      public_service_interactive_pos_->SetContent(Tr(key, row.Capacity()));
      // The gain is the difference, not the new total: from 4 places to 6 the card shows 4 and a
      // green +2.
      furniture_property_->SetContent(
          next ? Tr(key, row.Capacity()) +
                     Concat("<color=#6BD018>+", next.Capacity() - row.Capacity(), "</color>")
               : Tr(key, row.Capacity()));
      break;
    }
    case PublicServiceUpgradeType::QueueCount:
      queue_count_text_->SetContent(Tr("FacilityUpdateUI_QueuePos", row.QueueCount()));
      furniture_property_->SetContent(next ? Tr("FacilityUpdateUI_QueuePos2", row.QueueCount(),
                                                next.QueueCount() - row.QueueCount())
                                           : Tr("FacilityUpdateUI_QueuePos", row.QueueCount()));
      break;
    case PublicServiceUpgradeType::Efficent: {
      const std::string now = SecondsText(static_cast<float>(row.ServerTime()));
      effect_text_->SetContent(Tr("FacilityUpdateUI_Effect", now));
      // Service time falls as the level rises, so the subtraction is the other way round: from
      // 1200 to 1000 the card shows 12 seconds and a gain of 2.
      furniture_property_->SetContent(
          next ? Tr("FacilityUpdateUI_Effect2", now,
                    SecondsText(static_cast<float>(row.ServerTime() - next.ServerTime())))
               : Tr("FacilityUpdateUI_Effect", now));
      break;
    }
  }
  // Both calls are made for every type of piece, outside the switch, so that moving to a piece
  // without a queue or places passes false and the earlier preview does not linger. At the top
  // level the second condition is false as well.
  owner_build_->SetRenterQueueVisibleState(row.QueueCount() > 0, row.NextLevel() > 0);
  owner_build_->RefreshPreviewState(row.Capacity() > 0 && row.NextLevel() > 0);
}

void PublicServiceUpdateUI::OnUpdateFurnitureClick() {
  const PublicServiceFurnitureRow row = cur_public_service_furniture_cfg_;
  if (!cur_public_service_upgrade_item_ || !row) return;
  // Nothing is sold, and no level counted, past the top.
  const PublicServiceFurnitureRow next = row.NextLevel() > 0
                                             ? PublicServiceFurnitureReps().GetByPK(row.NextLevel())
                                             : PublicServiceFurnitureRow{};
  // All checks come before the payment, so a refused tap changes nothing. Having exactly the price
  // is enough.
  if (!next || GameManager::Instance()->GetCoin() < need_coin_) return;
  if (ProsperityLevelManager::Instance()->CurProsperityLevel() < next.NeedProsperityLv()) return;
  GameManager::Instance()->RefreshCoin(-need_coin_, GoldReason::Mission);

  // The new id takes the place of the old one, which keeps the order of the list; the whole list
  // is then saved, not just this piece.
  const auto shown = std::ranges::find(public_service_furniture_list_, row.Id());
  if (shown != public_service_furniture_list_.end()) *shown = next.Id();
  PublicServiceManager::Instance()->SavePublicServiceFurnitureInfo(public_service_furniture_list_,
                                                                   public_service_id_);
  cur_public_service_upgrade_item_->GetObject().SetName(ToString(next.Id()));
  cur_public_service_upgrade_item_->RefreshPublicServiceItem(
      next.Id(), cur_public_service_upgrade_item_->CurPublicServiceUpgradeType(), false);
  // Makes the bought level the current row and shows the price of the level after it, so another
  // tap buys onward from there.
  ShowPublicServiceInfo(next.Id());
  if (next.Capacity() > 0) owner_build_->RefreshInteractiveObj();
  if (const auto missions = MissionManager::Instance()) missions->ShowMissionCompleteState();

  // Counts one level per purchase, which agrees with the sum made in InitUI as long as each row is
  // one level above the row before it.
  const int before = now_total_furniture_level_++;
  // The test takes the count from before this purchase. An empty result means no new stage, and
  // both the notice and the saved stage are left alone.
  if (const std::optional<int> stage =
          PublicServiceStageReached(before, max_total_furniture_level_)) {
    stage_change_ui_->SetActive(true);
    PublicServiceManager::SavePublicServiceStageInfo(public_service_id_, *stage);
  }
  RefreshBuildProgress();
  // More places change the points where visitors are served, so the building's list of them is
  // rebuilt for this type only.
  if (cur_public_service_upgrade_item_->CurPublicServiceUpgradeType() ==
      PublicServiceUpgradeType::InteractivePos) {
    owner_build_->RefreshConsumePointList();
  }
  CloudActivityManager::Instance()->AddUpNum();
  SoundManager::PlaySound("UI/UI_click_upgrade");
}

// Only here does the building take on the stage that the purchase saved.
void PublicServiceUpdateUI::OnClickComfirmUpgradeStage() {
  SoundManager::PlaySound("UI/UI_click_normal");
  stage_change_ui_->SetActive(false);
  RefreshPublicServiceStage();
}

void PublicServiceUpdateUI::RefreshPublicServiceStage() {
  // The stage is read back from the scene data, so OnUpdateFurnitureClick must have saved it
  // before the notice is confirmed. The building gets it before its points are rebuilt, and the
  // staff hear of it last.
  const int stage = CommonSceneData::GetPublicServiceStageInfo(public_service_id_);
  owner_build_->SetPublicServiceStage(stage);
  owner_build_->RefreshConsumePointList();
  EmployeeManager::Instance()->OnPublicServiceStageChanged(public_service_id_, stage);
}

void PublicServiceUpdateUI::OnCloseUIClick() {
  // The local reference keeps the building at hand after ReleaseSheet, when the panel's own
  // members should no longer be relied on.
  const Ref<PublicServiceBuild> build = owner_build_;
  ReleaseSheet();
  if (build) build->OnClosePublicServiceUpdateUI();
}

}  // namespace doorstep
