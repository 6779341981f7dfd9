/*
 * Runs the panel of one shop: its pieces, its stage, its staff and points, and its shopkeeper.
 * InitUI binds the panel to a slot and a building and creates the cells; from then on a tap
 * selects a cell, shows its details and works out the buy button. Purchases go back through the
 * selected cell and the ids in cur_furniture_id_ and cur_furniture_next_level_, so selection must
 * come before the details. Changes of staff reach the building's state through
 * RefreshTotalInteractionInfo. The saved stage counts from 0, while tables and texts count from 1,
 * hence the many SavedStage() + 1.
 */
#include "facilities/panels/facility_update_ui.h"

#include <algorithm>
#include <cmath>

#include "city/prosperity/prosperity_level_manager.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/up/up_activity_model.h"
#include "events/missions/mission_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/facility_types.h"
#include "facilities/panels/facility_delete_confirm_ui.h"
#include "facilities/panels/facility_menu_ui.h"
#include "facilities/panels/facility_unlock_item_ui.h"
#include "facilities/panels/facility_upgrade_confirm_ui.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/panels/leader_info_view.h"
#include "facilities/slots/facility_slot.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/template.h"
#include "rooms/panels/furniture_item.h"
#include "save/scene/facilities.h"
#include "save/values/game.h"
#include "save/values/settings.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "tables/facility_furniture.h"

namespace doorstep {

REGISTER_COMPONENT(FacilityUpdateUI);

namespace {

constexpr Color kUnstaffed = Color::Rgb(0x968F80);  // Greyed, yet still readable on the card.
constexpr Color kStaffed = Color::Rgb(0xD28A35);
constexpr Color kOpenNow = Color::Rgb(0x2ACA48);
constexpr Color kShutNow = Color::Rgb(0xD2580E);

// Halves go to the even neighbour.
std::string Rounded(float value, int decimals) {
  const float scale = decimals == 1 ? 10.f : 100.f;
  return ToString(std::nearbyint(value * scale) / scale);
}

// The tables hold times in hundredths of a second: 340 becomes 3.4.
std::string SecondsText(int hundredths, int decimals) {
  return Rounded(static_cast<float>(hundredths) * 0.01f, decimals);
}

// The shown figure and the tests for a full bar share this rounding, so a bar that reads 100% can
// be used: 99.5 gives 100, 99.4 gives 99.
int RoundedProgress(float progress) { return static_cast<int>(std::nearbyint(progress)); }

}  // namespace

void FacilityUpdateUI::OnCreate() {
  VenueUpdateUI::OnCreate();
  stage_upgrade_btn_->OnClick(this, &FacilityUpdateUI::OnFacilityStageBtnClick);
  upgrade_facility_btn_->OnClick(this, &FacilityUpdateUI::OnUpgradeFacilityClick);
  menu_btn_->OnClick(this, &FacilityUpdateUI::OnclickFacilityMemuBtn);
  remove_facility_btn_->OnClick(this, &FacilityUpdateUI::OnRemoveFacilityClick);
  // A toggle also reports being switched off; only the one switched on changes the tab, so one tap
  // makes one switch.
  furniture_tab_->OnChange(this, [this](bool on) {
    if (on) SwitchTab(TabType::FacilityFurniture);
  });
  interaction_tab_->OnChange(this, [this](bool on) {
    if (on) SwitchTab(TabType::InteractionPoint);
  });
  leader_tab_->OnChange(this, [this](bool on) {
    if (on) SwitchTab(TabType::Leader);
  });
  // A change made in the shopkeeper's view can alter the reputation buff, so the text outside that
  // view is renewed as well.
  leader_info_view_->on_changed = [this] {
    RefreshReputationText();
    RefreshUI();
  };
  // The templates stay hidden; RefreshInteractionPoints clones them and switches each clone on.
  employee_item_prefab_->SetActive(false);
  consume_point_item_prefab_->SetActive(false);
}

// Expects a panel that has not been filled before, since the cells and ids are appended to their
// lists without clearing them. The building must not be null. With `recruit` set the panel opens
// on the staff tab.
void FacilityUpdateUI::InitUI(Ref<FacilitySlot> slot, Ref<FacilityBuild> build, bool recruit) {
  RefreshTab(cur_selected_type_);
  RefreshTabContent(cur_selected_type_);
  owner_slot_ = slot;
  owner_build_ = build;
  facility_id_ = build->FacilityId();
  cur_facility_cfg_ = FacilityReps().GetByPK(facility_id_);
  // RefreshTab above moves the camera only when a building is already set, so the first move is
  // made here.
  Follow(build->CameraFollowTargetTrans());

  facility_income_->SetContent(
      Tr("FacilityUpdateUI_Income", ToString(build->CoinPerPerson(), "N0")));
  queue_count_text_->SetContent(Tr("FacilityUpdateUI_QueuePos", build->QueueCount()));
  effect_text_->SetContent(Tr("FacilityUpdateUI_Effect", SecondsText(build->ServerTime(), 1)));
  RefreshReputationText();
  if (cur_facility_cfg_) {
    electric_consume_->SetContent(ToString(cur_facility_cfg_.NeedElectric()));
    water_consume_->SetContent(ToString(cur_facility_cfg_.NeedWater()));
  }

  // The saved pieces are one string of ids divided by bars. Its order is kept in
  // facility_furniture_list_, which is written back whole after a purchase.
  for (int id : SplitValidInts(CommonSceneData::GetFacilityFurnitureInfo(facility_id_), '|')) {
    facility_furniture_list_.push_back(id);
    const Ref<FurnitureItem> cell =
        Instantiate<FurnitureItem>(FurnitureItem::kTemplate, furniture_item_root_);
    cell->GetObject().SetName(ToString(id));
    cell->selected_call_back = [this](FurnitureItem& tapped) { SetChooseItem(tapped); };
    cell->RefreshFacilityItem(id, facility_id_, first_select_type, false);
    // The cell whose kind matches first_select_type starts out selected; if several match, the
    // last one wins.
    if (cell->CurFacilityUpgradeType() == first_select_type) {
      cur_facility_upgrade_item_ = cell;
      ShowFacilityInfo(id);
    }
    all_furniture_item_.push_back(cell);
  }
  AddChristmasPieceItem();
  stage_upgrade_item_ = Instantiate<FurnitureItem>(FurnitureItem::kTemplate, furniture_item_root_);
  stage_upgrade_item_->GetObject().SetName("Stage");
  stage_upgrade_item_->selected_call_back = [this](FurnitureItem& tapped) {
    SetChooseFacilityStageItem(tapped);
  };
  stage_upgrade_item_->RefreshFacilityStageItem(
      facility_id_, build->HasNextFacilityStage(SavedStage() + 1), build->BuildProgress(), false);
  // Done once the stage cell exists, because the selection is compared with it. For a piece this
  // also hides the stage button.
  if (cur_facility_upgrade_item_) OnFurnitureItemSelected(*cur_facility_upgrade_item_);

  RefreshUI();
  RefreshTotalInteractionInfo();
  leader_info_view_->InitPanel(facility_id_);
  PlayClickSound();
  // The loop plays only in a shop that is open at this moment, and not when interaction sounds are
  // muted.
  if (!SoundManager::Instance()->InteractMute() &&
      build->CurShowState() == eFacilityShowStateType::OpenTime && cur_facility_cfg_) {
    event_emitter_->SetEvent(
        std::string(GetAmbientSoundEventPath(cur_facility_cfg_.FType(), SavedStage())));
    event_emitter_->Play();
    event_emitter_->SetVolume(GameDataManager::SoundVolumes());
  }
  UpActivityModel::ShowUpActivitySchedule(true);
  // Left until last, as the staff cards need the building, the facility id and the table row set
  // above.
  if (recruit) interaction_tab_->SetOn(true);
}

// Takes down the schedule that InitUI put up.
void FacilityUpdateUI::OnDestroy() { UpActivityModel::ShowUpActivitySchedule(false); }

void FacilityUpdateUI::RefreshUI() {
  if (!cur_facility_cfg_) return;
  name_->SetContent(Tr(cur_facility_cfg_.Name()));
  icon_->SetSprite(GetFacilityTypeSmallIcon(static_cast<int>(cur_facility_cfg_.FType()), true));
  // A shop whose row names no next level has nothing to be upgraded to, so the button goes.
  upgrade_facility_btn_obj_->SetActive(cur_facility_cfg_.NextLevel() > 0);
  RefreshBuildProgress();
}

void FacilityUpdateUI::RefreshBuildProgress() {
  // Progress can pass 100; the cap holds the figure at 100 and the bar at 1. Dividing by a float
  // keeps the fraction: 45 gives 0.45, not 0.
  const int progress = std::min(RoundedProgress(owner_build_->BuildProgress()), 100);
  ShowCompletion(progress, progress / 100.f);
}

int FacilityUpdateUI::SavedStage() const {
  return CommonSceneData::GetFacilityStageInfo(facility_id_);
}

bool FacilityUpdateUI::StageCellSelected() const {
  // The first test keeps an empty selection from matching a stage cell that has not been created
  // yet.
  return cur_facility_upgrade_item_ && cur_facility_upgrade_item_ == stage_upgrade_item_;
}

// The pieces

void FacilityUpdateUI::SetChooseItem(FurnitureItem& cell) {
  SoundManager::PlaySound("UI/UI_click_normal");
  // Selection first: the details end in RefreshUpdateBtnState, which asks what kind of cell is
  // selected.
  OnFurnitureItemSelected(cell);
  cell.is_activity ? ShowChristmasPieceInfo(cell.CurFurnitureID())
                   : ShowFacilityInfo(cell.CurFurnitureID());
}

void FacilityUpdateUI::SetChooseFacilityStageItem(FurnitureItem& cell) {
  SoundManager::PlaySound("UI/UI_click_normal");
  OnFurnitureItemSelected(cell);
  ShowFacilityStageInfo();
}

// Redraws a cell as not chosen. The stage cell has its own fill method and no furniture id, so it
// must be told apart from the pieces.
void FacilityUpdateUI::RefillUnselected(FurnitureItem& cell, FacilityUpgradeType chosen) {
  if (&cell == stage_upgrade_item_.Get()) {
    cell.RefreshFacilityStageItem(facility_id_,
                                  owner_build_->HasNextFacilityStage(SavedStage() + 1),
                                  owner_build_->BuildProgress(), false);
  } else {
    cell.RefreshFacilityItem(cell.CurFurnitureID(), facility_id_, chosen, false);
  }
}

void FacilityUpdateUI::OnFurnitureItemSelected(FurnitureItem& cell) {
  const bool stage = &cell == stage_upgrade_item_.Get();
  const FacilityUpgradeType chosen =
      stage ? FacilityUpgradeType::Stage : cell.CurFacilityUpgradeType();
  // The old cell is redrawn only if another was tapped; tapping the same one again just refreshes
  // it.
  if (cur_facility_upgrade_item_ && cur_facility_upgrade_item_.Get() != &cell) {
    RefillUnselected(*cur_facility_upgrade_item_, chosen);
  }
  cur_facility_upgrade_item_ = Ref<FurnitureItem>(&cell);
  if (stage) {
    cell.RefreshFacilityStageItem(facility_id_,
                                  owner_build_->HasNextFacilityStage(SavedStage() + 1),
                                  owner_build_->BuildProgress(), true);
  } else {
    cell.RefreshFacilityItem(cell.CurFurnitureID(), facility_id_, chosen, false);
    // The stage button belongs to the stage cell alone. When that cell is chosen,
    // ShowFacilityStageInfo decides whether the button appears.
    stage_upgrade_btn_->SetActive(false);
  }
}

// Also used after a purchase, to move the card on to the level just bought. An id without a row
// changes nothing.
void FacilityUpdateUI::ShowFacilityInfo(int furniture_id) {
  const FacilityFurnitureRow row = FacilityFurnitureReps().GetByPK(furniture_id);
  if (!row) return;
  cur_furniture_id_ = furniture_id;
  cur_furniture_next_level_ = row.NextLevel();
  // A next level of 0 or below means the top: the row stays empty and the card gets no price.
  const FacilityFurnitureRow next = row.NextLevel() > 0
                                        ? FacilityFurnitureReps().GetByPK(row.NextLevel())
                                        : FacilityFurnitureRow{};
  ShowPieceCard(row.Name(), row.Describe(), row.FacilityFurnitureIcon(),
                next ? std::optional(static_cast<float>(next.NeedCoin())) : std::nullopt);
  ShowUpgradeState(UpgradeState::None);
  // Relies on cur_furniture_id_ and cur_furniture_next_level_ being set above, since it reads the
  // locks from the next level's row.
  RefreshUpdateBtnState();
  RefreshFacilityProperty(furniture_id);
  RefreshReputationText();
  // A piece that gives queue places turns the camera to the queue, others to the shop itself.
  Follow(row.QueueCount() > 0 ? owner_build_->GetCameraFollowQueue()
                              : owner_build_->CameraFollowTargetTrans());
}

// At most one of the three objects is visible; None hides them all.
void FacilityUpdateUI::ShowUpgradeState(UpgradeState state) {
  upgrade_state_ = state;
  prosperity_level_strict_state_->SetActive(state == UpgradeState::ProsperityLock);
  stage_strict_obj_->SetActive(state == UpgradeState::StageLock);
  upgrade_btn_state_->SetActive(state == UpgradeState::Buyable);
}

// Worked out afresh at every call, so that the button follows the balance as well as the locks.
void FacilityUpdateUI::RefreshUpdateBtnState() {
  // The stage view sets the id to 0 and has its own button, so neither case may bring the
  // furniture button back.
  if (StageCellSelected() || cur_furniture_id_ == 0) return;
  // The festive piece has no prosperity or stage lock; only the balance counts.
  if (ChristmasCellSelected()) {
    ShowUpgradeState(UpgradeState::Buyable);
    ShowAffordable(GameManager::Instance()->GetCoin() >= need_coin_);
    return;
  }
  const FacilityFurnitureRow next = cur_furniture_next_level_ > 0
                                        ? FacilityFurnitureReps().GetByPK(cur_furniture_next_level_)
                                        : FacilityFurnitureRow{};
  const int prosperity = ProsperityLevelManager::Instance()->CurProsperityLevel();
  // Prosperity is tested before the stage, so when both are missing the player sees the prosperity
  // level needed.
  if (next && prosperity < next.NeedProsperityLv()) {
    ShowUpgradeState(UpgradeState::ProsperityLock);
    prosperity_level_strict_text_->SetContent(
        Tr("RoomUpdateUI_LevelUpStrict", next.NeedProsperityLv()));
    upgrade_btn_->SetInteractable(false);
  } else if (next && SavedStage() + 1 < next.FacilityStageLv()) {
    ShowUpgradeState(UpgradeState::StageLock);
    upgrade_btn_->SetInteractable(false);
  } else {
    // A piece at its top level ends up here too; OnUpdateFurnitureClick refuses it by its missing
    // next row.
    ShowUpgradeState(UpgradeState::Buyable);
    ShowAffordable(GameManager::Instance()->GetCoin() >= need_coin_);
  }
}

void FacilityUpdateUI::RefreshFacilityProperty(int furniture_id) {
  const FacilityFurnitureRow row = FacilityFurnitureReps().GetByPK(furniture_id);
  if (!row) return;
  const FacilityFurnitureRow next = row.NextLevel() != 0
                                        ? FacilityFurnitureReps().GetByPK(row.NextLevel())
                                        : FacilityFurnitureRow{};
  switch (FacilityUpgradeType{row.FacilityUpgradeType()}) {
    case FacilityUpgradeType::Income: {
      const std::string now = ToString(row.CoinPerPeson(), "N0");
      facility_income_->SetContent(Tr("FacilityUpdateUI_Income", now));
      // With a next level the text gives the present value and the gain: from 120 to 150 it gets
      // 120 and 30. At the top it gives the value alone.
      furniture_property_->SetContent(
          next ? Tr("FacilityUpdateUI_Income2", now,
                    ToString(next.CoinPerPeson() - row.CoinPerPeson(), "N0"))
               : Tr("FacilityUpdateUI_Income", now));
      break;
    }
    case FacilityUpgradeType::QueueCount:
      queue_count_text_->SetContent(Tr("FacilityUpdateUI_QueuePos", row.QueueCount()));
      furniture_property_->SetContent(next ? Tr("FacilityUpdateUI_QueuePos2", row.QueueCount(),
                                                next.QueueCount() - row.QueueCount())
                                           : Tr("FacilityUpdateUI_QueuePos", row.QueueCount()));
      break;
    default: {
      // The shop's line takes the time from the building, whereas the card below compares the
      // levels of this one piece.
      effect_text_->SetContent(
          Tr("FacilityUpdateUI_Effect", SecondsText(owner_build_->ServerTime(), 1)));
      if (next) {
        // Less time is better, so the present value comes first: 340 against 300 gives 0.4 seconds
        // faster. Otherwise another text is used, and the sign is dropped because the wording
        // carries it.
        const float faster = static_cast<float>(row.ServerTime() - next.ServerTime()) * 0.01f;
        furniture_property_->SetContent(
            Tr(faster > 0 ? "FacilityUpdateUI_Effect2" : "FacilityUpdateUI_Effect3",
               SecondsText(row.ServerTime(), 2), Rounded(std::abs(faster), 2)));
      } else {
        furniture_property_->SetContent(
            Tr("FacilityUpdateUI_Effect", SecondsText(row.ServerTime(), 1)));
      }
      break;
    }
  }
  owner_build_->SetRenterQueueVisibleState(row.QueueCount() > 0, row.NextLevel() > 0);
}

void FacilityUpdateUI::RefreshReputationText() {
  const LeaderBuffSystem& buffs = LeaderBuffs();
  const bool has_buff = buffs.IsHaveBuff(facility_id_, ELeaderBuff::GoodReputation);
  reputation_text_->SetContent(GetRateText());
  reputation_buff_text_->SetContent(
      Tr("LeaderBuffShortDes3", buffs.GetBuffResult(facility_id_, ELeaderBuff::GoodReputation, 0)));
  // The two texts replace each other: the buff's result while there is one, the plain rate
  // otherwise.
  reputation_text_->SetActive(!has_buff);
  reputation_buff_text_->SetActive(has_buff);
}

std::string FacilityUpdateUI::GetRateText() const {
  const FacilityFurnitureRow income =
      FacilityFurnitureReps().GetByPK(owner_build_->GetFurnitureIdByUpdateType(1));
  int most = 0;
  int least = 100;
  if (income) {
    for (int rate : income.CommentRate()) {
      most = std::max(most, rate);
      least = std::min(least, rate);
    }
  }
  // Rates of 3, 4 and 5 read as a range from 3 to 5; when all are equal, a single figure is
  // enough.
  return most == least ? Tr("LeaderBuffShortDes3", most) : Tr("LeaderRateTips", least, most);
}

void FacilityUpdateUI::OnUpdateFurnitureClick() {
  if (!cur_facility_upgrade_item_ || StageCellSelected()) return;
  if (ChristmasCellSelected()) return RaiseChristmasPiece();
  // Nothing is sold past the top level.
  if (cur_furniture_next_level_ <= 0 ||
      !FacilityFurnitureReps().GetByPK(cur_furniture_next_level_)) {
    return;
  }
  // The locks and the balance are worked out again before paying, as they may have changed since
  // the card was drawn.
  RefreshUpdateBtnState();
  if (upgrade_state_ != UpgradeState::Buyable || GameManager::Instance()->GetCoin() < need_coin_) {
    return;
  }
  GameManager::Instance()->RefreshCoin(-need_coin_, GoldReason::Mission);

  const int next_id = cur_furniture_next_level_;
  const auto shown = std::ranges::find(facility_furniture_list_, cur_furniture_id_);
  // The new id takes the old one's place, which keeps the order of the list; it must be in before
  // the list is saved.
  if (shown != facility_furniture_list_.end()) *shown = next_id;
  FacilityManager::Instance()->SaveFacilityFurnitureInfo(facility_furniture_list_, facility_id_);
  cur_facility_upgrade_item_->RefreshFacilityItem(
      next_id, facility_id_, cur_facility_upgrade_item_->CurFacilityUpgradeType(), false);
  cur_facility_upgrade_item_->GetObject().SetName(ToString(next_id));
  // Moves cur_furniture_id_ and the next level on, so that the next tap buys the level after this
  // one.
  ShowFacilityInfo(next_id);
  RefreshBuildProgress();
  // A purchase can fill the bar, so the stage cell is drawn again to show it. It is not the
  // selected cell here, as the stage case returned at the top.
  if (RoundedProgress(owner_build_->BuildProgress()) >= 100 && stage_upgrade_item_) {
    RefillUnselected(*stage_upgrade_item_, cur_facility_upgrade_item_->CurFacilityUpgradeType());
  }
  if (const auto missions = MissionManager::Instance()) missions->ShowMissionCompleteState();
  CloudActivityManager::Instance()->AddUpNum();
  SoundManager::PlaySound("UI/UI_click_upgrade");
}

// The stage

void FacilityUpdateUI::ShowFacilityStageInfo() {
  const int stage = SavedStage() + 1;
  const bool has_next = owner_build_->HasNextFacilityStage(stage);
  furniture_name_->SetContent(Tr(Format("FacilityStageName_{0}", stage)));
  furniture_des_->SetContent(Tr(Format("FacilityStageDesc_{0}", stage)));
  if (const Sprite icon = Sprite::Find(Format("Common/FurnitureIcon/ui_tb_sssj_{0}", stage))) {
    furniture_icon_->SetSprite(icon);
  }
  // Clears what a piece left behind, so that a change of balance cannot act on the piece shown
  // before.
  need_coin_ = 0;
  cur_furniture_id_ = 0;
  upgrade_btn_->SetActive(false);
  ShowUpgradeState(UpgradeState::None);
  top_level_->SetActive(!has_next);
  stage_upgrade_btn_->SetActive(has_next);
  furniture_property_->SetContent("");
  // At the last stage there is no bar to fill; the top-level mark set above is all that remains.
  if (!has_next) return;
  const int progress = RoundedProgress(owner_build_->BuildProgress());
  stage_progress_text_->SetContent(ToString(std::min(progress, 100)) + "%");
  stage_progress_img_->SetFillAmount(progress / 100.f);
  // The two objects, the button and the title's colour all turn at the same 100.
  stage_can_upgrade_obj_->SetActive(progress >= 100);
  stage_cannt_upgrade_obj_->SetActive(progress < 100);
  stage_upgrade_btn_->SetInteractable(progress >= 100);
  stage_progress_title_text_->SetColor(progress >= 100 ? *stage_enabled_color_
                                                       : *stage_disabled_color_);
}

void FacilityUpdateUI::OnFacilityStageBtnClick() {
  // One full bar is one stage: a second tap before the notice is confirmed, or one on a bar that
  // is not full, raises nothing.
  if (stage_change_ui_->ActiveSelf()) return;
  const int stage = SavedStage();
  if (!owner_build_->HasNextFacilityStage(stage + 1) ||
      RoundedProgress(owner_build_->BuildProgress()) < 100) {
    return;
  }
  // The stage is saved before the notice appears. OnClickComfirmUpgradeStage then reads the raised
  // number: from a saved 0 it passes 1 to the building.
  CommonSceneData::SaveFacilityStageInfo(facility_id_, stage + 1);
  stage_change_ui_->SetActive(true);
  SoundManager::PlaySound("UI/UI_click_normal");
}

void FacilityUpdateUI::OnClickComfirmUpgradeStage() {
  stage_change_ui_->SetActive(false);
  // The building takes on the new stage first, because the cell, the details and the progress
  // below are all read from it.
  owner_build_->OnFacilityStageUpgrade(SavedStage());
  if (stage_upgrade_item_) OnFurnitureItemSelected(*stage_upgrade_item_);
  ShowFacilityStageInfo();
  RefreshBuildProgress();
  RefreshAllFurnitureItem();
  SoundManager::PlaySound("UI/UI_Decorate_Upgrade");
}

// Covers the shop's pieces and the festive one; the stage cell is not in this list and is refilled
// by its own method.
void FacilityUpdateUI::RefreshAllFurnitureItem() {
  const FacilityUpgradeType chosen = cur_facility_upgrade_item_
                                         ? cur_facility_upgrade_item_->CurFacilityUpgradeType()
                                         : first_select_type;
  for (const Ref<FurnitureItem>& cell : all_furniture_item_) {
    cell->RefreshFacilityItem(cell->CurFurnitureID(), facility_id_, chosen, false);
  }
}

// Staff and points

void FacilityUpdateUI::RefreshInteractionPoints() {
  // Builds the cards at the first visit to the tab and does nothing later, which keeps them from
  // being doubled. After that each card refreshes itself.
  if (std::exchange(init_interaction_, true) || !cur_facility_cfg_) return;
  for (int id : cur_facility_cfg_.EmployeeList()) {
    const CommonQueueEmployeeRow row = CommonQueueEmployeeReps().GetByPK(id);
    // Only kinds marked with 1 are offered here; the others, and ids without a row, get no card.
    if (!row || row.NeedUnlock() != 1) continue;
    const Ref<FacilityEmployeeItemUI> cell =
        Clone(employee_item_prefab_, interaction_point_item_parent_trans_)
            ->Get<FacilityEmployeeItemUI>();
    cell->SetActive(true);
    cell->Init(this, owner_build_, id);
  }
  for (int id : cur_facility_cfg_.ConsumeList()) {
    const CommonQueueConsumeRow row = CommonQueueConsumeReps().GetByPK(id);
    if (!row || row.NeedUnlock() != 1) continue;
    const Ref<FacilityConsumePointItemUI> cell =
        Clone(consume_point_item_prefab_, interaction_point_item_parent_trans_)
            ->Get<FacilityConsumePointItemUI>();
    cell->SetActive(true);
    cell->Init(this, owner_build_, id);
  }
}

// Does more than fill texts: it also sets the building's show state. The cards call it from Show,
// so hiring the first employee or dismissing the last takes effect on the shop at once.
void FacilityUpdateUI::RefreshTotalInteractionInfo() {
  if (!owner_build_ || !cur_facility_cfg_) return;
  const float cost = owner_build_->GetMaintainPayNew() + owner_build_->GetSalaryPayNew();
  total_salary_->SetContent(Tr("FacilityUpdateUI_Salary", ToString(std::nearbyint(cost), "N0")));
  const bool unstaffed = owner_build_->NoEmployeeStateNew();
  const Color figures = unstaffed ? kUnstaffed : kStaffed;
  facility_income_->SetColor(figures);
  queue_count_text_->SetColor(figures);
  effect_text_->SetColor(figures);
  open_time_->SetColor(figures);
  const std::string hours = cur_facility_cfg_.ShowBusinessTime();
  if (unstaffed) {
    open_time_->SetContent(Tr("FacilityUpdateUI_OpenTime", hours));
    owner_build_->RefreshFacilityShowState(eFacilityShowStateType::NoEmployee, true);
    is_open_time_text_->SetActive(false);
  } else {
    open_time_->SetContent(Tr("FacilityUpdateUI_OpenTime2", hours));
    // The clock matters only for a staffed shop; an unstaffed one counts as NoEmployee at any
    // hour.
    const bool open = owner_build_->IsFacilityInOpenTime();
    owner_build_->RefreshFacilityShowState(
        open ? eFacilityShowStateType::OpenTime : eFacilityShowStateType::CloseTime, true);
    // The shopkeeper's tab hides this line, so a refresh while that tab is open must not bring it
    // back.
    is_open_time_text_->SetActive(cur_selected_type_ != TabType::Leader);
    is_open_time_text_->SetContent(Tr(open ? "FacilityUpdateUI_Tip2" : "FacilityUpdateUI_Tip3"));
    is_open_time_text_->SetColor(open ? kOpenNow : kShutNow);
  }
  no_employee_go_->SetActive(unstaffed);
  have_employee_go_->SetActive(!unstaffed);
  no_employee_tip_->SetActive(unstaffed && cur_selected_type_ == TabType::FacilityFurniture);
}

// Tabs

void FacilityUpdateUI::RefreshTab(TabType tab) {
  cur_selected_type_ = tab;
  const Ref<Toggle> toggles[] = {furniture_tab_, interaction_tab_, leader_tab_};
  // The array must follow the order of TabType, whose value is the index. The toggle is set
  // quietly because SwitchTab is itself run by the toggles' change handlers.
  toggles[static_cast<int>(tab)]->SetOnQuietly(true);
  if (owner_build_) {
    // On the shopkeeper's tab the camera looks at the counter where it stands.
    Follow(tab == TabType::Leader && owner_build_->LeaderParentTrans()
               ? owner_build_->LeaderParentTrans()
               : owner_build_->CameraFollowTargetTrans());
  }
}

void FacilityUpdateUI::RefreshTabContent(TabType tab) {
  // The cards are made only when their tab is asked for.
  if (tab == TabType::InteractionPoint) RefreshInteractionPoints();
  furniture_go_->SetActive(tab == TabType::FacilityFurniture);
  interaction_point_go_->SetActive(tab == TabType::InteractionPoint);
  leader_go_->SetActive(tab == TabType::Leader);
  is_open_time_text_->SetActive(tab != TabType::Leader);
}

// The tab is recorded first, since the totals at the end choose what to show by
// cur_selected_type_.
void FacilityUpdateUI::SwitchTab(TabType tab) {
  RefreshTab(tab);
  RefreshTabContent(tab);
  SoundManager::PlaySound("UI/UI_tab_switch");
  if (tab == TabType::Leader) {
    leader_info_view_->RefreshPanel();
    no_employee_tip_->SetActive(false);
  }
  RefreshTotalInteractionInfo();
}

// Elsewhere

void FacilityUpdateUI::OnUpgradeFacilityClick() {
  FacilityUpgradeConfirmUI::Instance()->InitUI(
      [self = Ref<FacilityUpdateUI>(this)] {
        // The panel may be gone by the time the player answers, so it is tested before use.
        if (self) self->OnConfirmUpdate();
      },
      facility_id_, owner_slot_);
}

void FacilityUpdateUI::OnConfirmUpdate() {
  // The slot and the next level are taken before closing, which lets go of the panel; the upgrade
  // then runs with the panel already closed.
  const Ref<FacilitySlot> slot = owner_slot_;
  const int next = cur_facility_cfg_ ? cur_facility_cfg_.NextLevel() : 0;
  OnCloseUIClick();
  if (slot && next > 0) slot->OnUpgradeFacility(next);
}

void FacilityUpdateUI::OnRemoveFacilityClick() {
  FacilityDeleteConfirmUI::Instance()->InitUI(
      [self = Ref<FacilityUpdateUI>(this)] {
        if (self) self->OnConfirmRemove();
      },
      facility_id_);
}

void FacilityUpdateUI::OnConfirmRemove() {
  // As with an upgrade, the slot is kept in a local so that it outlasts the closing of the panel.
  const Ref<FacilitySlot> slot = owner_slot_;
  OnCloseUIClick();
  if (slot) slot->OnRemoveFacility();
}

void FacilityUpdateUI::OnclickFacilityMemuBtn() {
  if (cur_facility_cfg_) FacilityMenuUI::Instance()->Init(cur_facility_cfg_.FType(), facility_id_);
}

void FacilityUpdateUI::OnCloseUIClick() {
  // The building hears of the closing while the panel still holds it; only then is the sheet
  // released.
  if (owner_build_) owner_build_->OnCloseFacilityUpdateUI();
  ReleaseSheet();
}

}  // namespace doorstep
