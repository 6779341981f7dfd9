/*
 * Runs the panel of one power machine: its parts and their upgrades, its repair or replacement,
 * and the step to the next model. InitUI builds everything from the machine and its part list;
 * UninitUI has to empty the panel before another machine is loaded, because the list and the level
 * totals are only added to. Choosing a part sets its upgrade price, and RefreshButtons repaints
 * the prices against the balance about once a second. The handlers that spend coins test the
 * balance themselves before they take anything.
 */
#include "city/panels/power_machine_ui.h"

#include "city/power/power_events.h"
#include "city/power/power_machine.h"
#include "city/power/power_rules.h"
#include "city/power/power_system_manager.h"
#include "config/guide_moments.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "events/missions/mission_manager.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "rooms/panels/furniture_item.h"
#include "rooms/room_manager.h"
#include "save/scene/power.h"
#include "save/values/tutorial.h"
#include "tables/power_system.h"
#include "tables/power_system_furniture.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {
namespace {

constexpr Color kAffordable = Color::Rgb(0x58AF0F);
constexpr Color kUnaffordable = Color::Rgb(0xAE1D24);
constexpr Color kAffordableReplacement = Color::Rgb(0xA51C9C);
constexpr float kRefreshSeconds = 1;

// An id that stands for no row gives an empty row, which tests false. Callers can therefore pass
// NextLevel() straight in and read an empty result as the end of the chain.
PowerSystemFurnitureRow PartRow(int id) {
  return IsNoRow(id) ? PowerSystemFurnitureRow() : PowerSystemFurnitureReps().GetByPK(id);
}

PowerSystemRow ModelRow(int id) {
  return IsNoRow(id) ? PowerSystemRow() : PowerSystemReps().GetByPK(id);
}

// Follows NextLevel() to the last row and returns its level: a part at level 2 whose chain ends at
// level 5 gives 5. The guard stops the walk after 100 steps, so rows that point in a circle cannot
// hang the game.
int TopLevelOf(PowerSystemFurnitureRow part) {
  int level = part.Level();
  for (int guard = 0; guard < 100; ++guard) {
    const PowerSystemFurnitureRow next = PartRow(part.NextLevel());
    if (!next) break;
    part = next;
    level = part.Level();
  }
  return level;
}

// A balance equal to the cost is enough. The button's state and the price's colour come from the
// same test, so they cannot disagree.
void ShowPrice(Button& button, Text& price, float cost, float coins, Color affordable) {
  const bool can = coins >= cost;
  button.SetInteractable(can);
  price.SetContent(ToString(cost, "N0"));
  price.SetColor(can ? affordable : kUnaffordable);
}

}  // namespace

void PowerMachineUI::OnCreate() {
  update_btn_->OnClick(this, &PowerMachineUI::OnUpdateFurnitureClick);
  repair_btn_->OnClick(this, &PowerMachineUI::OnRepairBtnClick);
  replace_new_btn_->OnClick(this, &PowerMachineUI::OnReplaceNewBtnClick);
  upgrade_machine_btn_->OnClick(this, &PowerMachineUI::OnUpgradePowerMachineClick);
  comfirm_upgrade_btn_->OnClick(this, &PowerMachineUI::OnComfirmUpgradeBtnClick);
  upgrade_close_->OnClick(this, &PowerMachineUI::OnCancelUpgradeBtnClick);
  pre_button_->OnClick(this, [this] { Switch(-1); });
  next_button_->OnClick(this, [this] { Switch(1); });
}

float PowerMachineUI::Coins() {
  const Ref<GameManager> session = GameManager::Instance();
  return session ? session->GetCoin() : 0;
}

void PowerMachineUI::InitUI(Ref<PowerMachine> machine) {
  if (!machine) return;
  event_emitter_->Play();
  machine_ = machine;
  if (const Ref<CameraMoveController> camera = CameraMoveController::Instance()) {
    camera->SetFollower(machine->CameraFollowTargetTrans());
  }
  const PowerSystemRow model = ModelRow(machine->PowerMachineID());
  electric_count_->SetContent(Tr("PowerSystemFurniture_ElectricNumber") +
                              ToString(machine->ElectricCount()));
  repair_price_line_->SetContent(Tr("PowerSystemFurniture_MaintainFee") +
                                 ToString(machine->RepairPrice(), "N0"));
  life_count_line_->SetContent(Tr("PowerSystemFurniture_Durable") +
                               ToString(machine->MaxLifeCount()));
  // The model's own parts are handed to ParseMachineParts beside the saved text. That text is
  // "null" without a plant, and OnComfirmUpgradeBtnClick saves the same word for a new model.
  std::vector<int> own_parts;
  if (model) {
    for (const int id : model.FurnitureList()) own_parts.push_back(id);
  }
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  const std::string saved =
      plant ? plant->GetPowerMachineFurnitureInfo(machine->PowerMachineID()) : "null";
  for (const int id : ParseMachineParts(saved, own_parts)) {
    // Ids without a row are kept in the list too, since an upgrade saves the whole list back. Only
    // parts with a row count towards the level totals.
    furniture_list_.push_back(id);
    if (const PowerSystemFurnitureRow part = PartRow(id)) {
      now_total_level_ += part.Level();
      max_total_level_ += TopLevelOf(part);
      RefreshBuildProgress();
    }
    const Ref<FurnitureItem> cell =
        Instantiate<FurnitureItem>(FurnitureItem::kTemplate, item_root_);
    cell->GetObject().SetName(ToString(id));
    cell->selected_call_back = [this](FurnitureItem& tapped) { SetChooseItem(tapped); };
    cell->RefreshPowerSystemItem(id, kFirstSelectType, false);
    // The first cell of the starting kind that has a row becomes the selection; the test of
    // selected_ keeps later ones from replacing it. This relies on UninitUI having cleared
    // selected_ when machines are switched.
    if (PartRow(id) && cell->CurPowerMachineUpgradeType() == kFirstSelectType && !selected_) {
      selected_ = cell;
      ShowPowerMachineFurnitureInfo(id);
    }
  }
  machine_name_->SetContent(model ? Tr(model.Name()) : "");
  // Needed even though choosing a part refreshes the buttons as well: with no cell of the starting
  // kind, nothing has been chosen above.
  RefreshButtons();
  SoundManager::PlaySound("UI/UI_click_normal");
}

// Returns the panel to the state InitUI expects. Totals left over would mix two machines in the
// progress bar, and an old furniture_list_ would be saved along with the next machine's parts.
void PowerMachineUI::UninitUI() {
  need_update_furniture_coin_ = need_repair_coin_ = need_replace_new_coin_ = need_upgrade_coin_ = 0;
  now_total_level_ = max_total_level_ = 0;
  furniture_list_.clear();
  machine_ = nullptr;
  selected_ = nullptr;
  event_emitter_->Stop();
  item_root_->DestroyChildren();
}

void PowerMachineUI::Switch(int offset) {
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  if (!plant || !machine_) return;
  const int target = NeighbourSlot(machine_->SlotID(), offset, plant->GetTotalCount());
  const Ref<PowerMachine> next = plant->GetPowerMachineBySlotID(target);
  // The neighbour is looked up before anything is cleared, so when there is none the present
  // machine stays on show.
  if (!next) return;
  UninitUI();
  InitUI(next);
}

void PowerMachineUI::RefreshBuildProgress() {
  // Multiplied before the division, as whole numbers would otherwise give 0 until the machine is
  // complete. With 5 of 12 levels, 500 / 12 gives 41 per cent, while the bar is filled to about
  // 0.417. The machine receives the whole number, 41.
  const int percent = max_total_level_ > 0 ? now_total_level_ * 100 / max_total_level_ : 0;
  progress_txt_->SetContent(ToString(percent) + "%");
  progress_img_->SetFillAmount(
      max_total_level_ > 0 ? static_cast<float>(now_total_level_) / max_total_level_ : 0);
  if (machine_) machine_->SetBuildProgress(static_cast<float>(percent));
}

void PowerMachineUI::SetChooseItem(FurnitureItem& cell) {
  SoundManager::PlaySound("UI/UI_click_normal");
  const PowerMachineUpgradeType type = cell.CurPowerMachineUpgradeType();
  // The old cell is redrawn with the tapped cell's kind and not its own, much as InitUI passes one
  // kind to all cells.
  if (selected_) selected_->RefreshPowerSystemItem(selected_->CurFurnitureID(), type, false);
  selected_ = Ref<FurnitureItem>(&cell);
  cell.RefreshPowerSystemItem(cell.CurFurnitureID(), type, false);
  ShowPowerMachineFurnitureInfo(cell.CurFurnitureID());
}

void PowerMachineUI::ShowPowerMachineFurnitureInfo(int part_id) {
  const PowerSystemFurnitureRow part = PartRow(part_id);
  if (!part) return;
  const PowerSystemFurnitureRow next = PartRow(part.NextLevel());
  furniture_name_->SetContent(Tr(part.Name()));
  furniture_des_->SetContent(Tr(part.Describe()));
  if (const Sprite icon = Sprite::Find(Concat("Scene", PowerSystemManager::SceneId(),
                                              "/PowerSystemIcon/", part.FurnitureIcon()))) {
    furniture_icon_->SetSprite(icon);
  }
  // A part at its top level has no price: the field is 0, the upgrade button is hidden and the
  // top-level mark takes its place. The price must be set before RefreshButtons, which paints the
  // button from it.
  need_update_furniture_coin_ = next ? static_cast<float>(next.NeedCoin()) : 0;
  update_need_coin_->SetContent(ToString(need_update_furniture_coin_, "N0"));
  update_btn_->SetActive(static_cast<bool>(next));
  top_level_->SetActive(!next);
  RefreshFurnitureProperty(part_id);
  RefreshButtons();
}

void PowerMachineUI::RefreshFurnitureProperty(int part_id) {
  const PowerSystemFurnitureRow part = PartRow(part_id);
  if (!part) return;
  const PowerSystemFurnitureRow next = PartRow(part.NextLevel());
  // The machine's line of the part's kind follows the part, which an upgrade has just raised.
  switch (PowerMachineUpgradeType{part.UpgradeType()}) {
    case PowerMachineUpgradeType::ElectricCount:
      electric_count_->SetContent(Tr("PowerSystemFurniture_ElectricNumber") +
                                  ToString(part.ElectricCount()));
      // With a next level, the text gets the present value and the gain: 10 now and 14 next gives
      // 10 and 4. At the top level only the present value is shown.
      furniture_property_->SetContent(
          next ? Tr("PowerMachineUI_ElectricNumber2", part.ElectricCount(),
                    next.ElectricCount() - part.ElectricCount())
               : Tr("PowerMachineUI_ElectricNumber", part.ElectricCount()));
      break;
    case PowerMachineUpgradeType::RepairPrice:
      repair_price_line_->SetContent(Tr("PowerSystemFurniture_MaintainFee") +
                                     ToString(part.RepairPrice(), "N0"));
      // Subtracted the other way round than output, because here a lower figure is the better one:
      // a fee of 50 that drops to 40 shows a saving of 10.
      furniture_property_->SetContent(next ? Tr("PowerMachineUI_MaintainFee2", part.RepairPrice(),
                                                part.RepairPrice() - next.RepairPrice())
                                           : Tr("PowerMachineUI_MaintainFee", part.RepairPrice()));
      break;
    case PowerMachineUpgradeType::LifeCount: {
      life_count_line_->SetContent(Tr("PowerSystemFurniture_Durable") + ToString(part.LifeCount()));
      // A next level that adds no durability uses a different text from one that adds at least 1.
      const int gain = next ? next.LifeCount() - part.LifeCount() : 0;
      furniture_property_->SetContent(
          next ? Tr(gain >= 1 ? "PowerMachineUI_Durable2" : "PowerMachineUI_Durable3",
                    part.LifeCount(), gain)
               : Tr("PowerMachineUI_Durable", part.LifeCount()));
      break;
    }
  }
  // Only an output part at its top level leads on to the next model, and only if there is one.
  const PowerSystemRow model = machine_ ? ModelRow(machine_->PowerMachineID()) : PowerSystemRow();
  upgrade_machine_btn_obj_->SetActive(PowerMachineUpgradeType{part.UpgradeType()} ==
                                          PowerMachineUpgradeType::ElectricCount &&
                                      !next && model && ModelRow(model.NextLevel()));
}

bool PowerMachineUI::MachineUpgradeShown() const { return upgrade_machine_btn_obj_->ActiveSelf(); }

// Repaints from the current balance, life, rooms and rent, which can change while the panel is
// open. The part's and the model's upgrade prices are not worked out here; they keep the value set
// when they were last shown.
void PowerMachineUI::RefreshButtons() {
  RefreshUpdateBtnState();
  RefreshLifeCount();
  RefreshRepairBtnAndRepairPrice();
  RefreshReplaceNewBtnAndReplaceNewPrice();
  RefreshUpgradeBtn();
}

void PowerMachineUI::RefreshUpdateBtnState() {
  ShowPrice(*update_btn_, *update_need_coin_, need_update_furniture_coin_, Coins(), kAffordable);
}

void PowerMachineUI::RefreshLifeCount() {
  if (!machine_) return;
  const int life = machine_->RemainLifeCount();
  const int max_life = machine_->MaxLifeCount();
  // A machine without a maximum shows an empty bar instead of dividing by 0.
  life_progress_->SetFillAmount(max_life > 0 ? static_cast<float>(life) / max_life : 0);
  life_count_rate_->SetContent(Concat(life, "/", max_life));
  // Exactly one of the two shows: repair while any life is left, replacement from 0 down.
  repair_state_->SetActive(life > 0);
  replace_new_state_->SetActive(life <= 0);
}

void PowerMachineUI::RefreshRepairBtnAndRepairPrice() {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  const int count = rooms ? rooms->GetOwnRoomCount() : 0;
  // The price depends on the machine's fee and on the number of rooms owned, so it is worked out
  // anew on each refresh.
  need_repair_coin_ = machine_ ? RepairPrice(machine_->RepairPrice(), count) : 0;
  now_room_count_->SetContent(Tr("PowerMachineUI_RoomCount", count));
  ShowPrice(*repair_btn_, *repair_price_, need_repair_coin_, Coins(), kAffordable);
}

void PowerMachineUI::RefreshReplaceNewBtnAndReplaceNewPrice() {
  const Ref<RoomManager> rooms = RoomManager::Instance();
  // Replacement is priced from the rent and not from the machine; without a room manager the rent
  // counts as 0.
  need_replace_new_coin_ = ReplacePrice(rooms ? rooms->GetRentCoin() : 0);
  ShowPrice(*replace_new_btn_, *replace_new_price_, need_replace_new_coin_, Coins(),
            kAffordableReplacement);
}

void PowerMachineUI::RefreshUpgradeBtn() {
  ShowPrice(*comfirm_upgrade_btn_, *upgrade_need_coin_, need_upgrade_coin_, Coins(), kAffordable);
}

void PowerMachineUI::OnUpdate() {
  update_time_ += Clock::Delta();
  if (update_time_ < kRefreshSeconds) return;
  // Starts again from 0 and drops the surplus: with frames of 0.4 seconds the refresh comes at
  // 1.2, and the next one 1.2 later.
  update_time_ = 0;
  RefreshButtons();
}

// Actions

void PowerMachineUI::OnUpdateFurnitureClick() {
  // The price tested is the one ShowPowerMachineFurnitureInfo stored for the chosen part, so the
  // selection and that field have to change together.
  if (!selected_ || !machine_ || Coins() < need_update_furniture_coin_) return;
  const int part_id = selected_->CurFurnitureID();
  const PowerSystemFurnitureRow part = PartRow(part_id);
  // A top part has no next level to pay for.
  if (!part || IsNoRow(part.NextLevel()) || !PartRow(part.NextLevel())) return;
  // Coins are taken only after all the checks, since nothing below gives them back.
  GameManager::Instance()->RefreshCoin(-need_update_furniture_coin_,
                                       "PowerMachineFurnitureUpdate_Consume");
  const int next_id = part.NextLevel();
  // Replaced in its place, so the saved list keeps its order. If the id occurs twice, only the
  // first one is raised.
  if (const auto found = std::ranges::find(furniture_list_, part_id);
      found != furniture_list_.end()) {
    *found = next_id;
  }
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  if (plant) {
    plant->SavePowerMachineFurnitureInfo(furniture_list_, machine_->SlotID(),
                                         machine_->PowerMachineID());
  }
  // The cell takes the new id here, and the next click reads it from there to find the part to
  // raise.
  selected_->RefreshPowerSystemItem(next_id, selected_->CurPowerMachineUpgradeType(), false);
  ShowPowerMachineFurnitureInfo(next_id);
  // Counts one step as one level. That agrees with the sums InitUI makes as long as each next row
  // is exactly one level higher.
  ++now_total_level_;
  RefreshBuildProgress();
  if (plant) plant->RefreshElectric();
  if (const Ref<MissionManager> missions = MissionManager::Instance()) {
    missions->ShowMissionCompleteState();
  }
  SoundManager::PlaySound("UI/UI_click_upgrade");
}

// Takes the balance from before the refill, where 0 still counts as enough. Broken machines are
// looked for after the refill, so the one just restored no longer holds the flag up, but another
// broken one does.
void PowerMachineUI::HideFlagIfPowered(int balance_before) const {
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  if (balance_before < 0 || (plant && plant->HasBrokenPowerMachine())) return;
  PowerEvents::FlagChanged().Emit(false, false);
}

void PowerMachineUI::OnRepairBtnClick() {
  if (!machine_) return;
  // A machine at full life gets a notice and costs nothing.
  if (machine_->RemainLifeCount() >= machine_->MaxLifeCount()) {
    NormalNoticeUI::Instance()->InitUI(Tr("Login_Title"), Tr("NormalNoticeUI_Content4"));
    return;
  }
  // The price on show can be up to a refresh old, so it is worked out again before it is compared
  // and charged.
  RefreshRepairBtnAndRepairPrice();
  if (Coins() < need_repair_coin_) return;
  // Has to be read before OnMachineRefillLife, which makes the plant refresh its electricity.
  const int before = GameManager::Instance()->GetElectric();
  OnMachineRefillLife(need_repair_coin_, "PowerMachineRepair_Consume");
  HideFlagIfPowered(before);
  SoundManager::PlaySound("UI/UI_click_normal");
  ActivityMissionManager::Report(ActivityMissionType::MaintainSleeplessCityPower,
                                 [](std::vector<int>& v) { v.push_back(1); });
}

void PowerMachineUI::OnReplaceNewBtnClick() {
  if (!machine_) return;
  // The rent may have changed since the last repaint, so the charge uses a fresh price.
  RefreshReplaceNewBtnAndReplaceNewPrice();
  if (Coins() < need_replace_new_coin_) return;
  const int before = GameManager::Instance()->GetElectric();
  OnMachineRefillLife(need_replace_new_coin_, "PowerMachineReplaceNew_Consume");
  SoundManager::PlaySound("Event/event_electric_recover");
  HideFlagIfPowered(before);
}

// The shared end of repair and replacement, which differ only in cost and reason. It tests neither
// machine_ nor the balance; the caller must have done both. The life is refilled before the plant
// refreshes its electricity, so the refresh runs with the machine already restored.
void PowerMachineUI::OnMachineRefillLife(float cost, std::string_view reason) {
  GameManager::Instance()->RefreshCoin(-cost, reason);
  machine_->RepairPowerMachine();
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  if (plant) plant->SetReduceTimer(machine_->SlotID(), 0);
  // Also swaps the replacement part of the panel back for the repair part once life is above 0.
  RefreshLifeCount();
  if (plant) plant->RefreshElectric();
}

void PowerMachineUI::OnUpgradePowerMachineClick() {
  upgrade_ui_->SetActive(true);
  ShowUpgradeUIInfo();
}

void PowerMachineUI::ShowUpgradeUIInfo() {
  if (!machine_) return;
  const PowerSystemRow model = ModelRow(machine_->PowerMachineID());
  const PowerSystemRow next = model ? ModelRow(model.NextLevel()) : PowerSystemRow();
  if (next) {
    // The next model's figures are the sums over the parts in its own list; parts without a row
    // add nothing. If those give 10, 0 and 5, a machine now at 12 shows "12→15".
    int output = 0;
    int fee = 0;
    int life = 0;
    for (const int id : next.FurnitureList()) {
      if (const PowerSystemFurnitureRow part = PartRow(id)) {
        output += part.ElectricCount();
        fee += part.RepairPrice();
        life += part.LifeCount();
      }
    }
    need_upgrade_coin_ = static_cast<float>(next.NeedMoney());
    upgrade_electric_info_->SetContent(Concat(machine_->ElectricCount(), "→", output));
    upgrade_life_count_info_->SetContent(Concat(machine_->MaxLifeCount(), "→", life));
    upgrade_repair_price_info_->SetContent(Tr("PowerMachineUI_MaintainFee", ToString(fee, "N0")));
  }
  // Runs without a next model too, and then repaints the price already stored.
  RefreshUpgradeBtn();
}

void PowerMachineUI::OnCancelUpgradeBtnClick() {
  upgrade_ui_->SetActive(false);
  SoundManager::PlaySound("UI/UI_click_normal");
}

void PowerMachineUI::OnComfirmUpgradeBtnClick() {
  if (!machine_) return;
  const PowerSystemRow model = ModelRow(machine_->PowerMachineID());
  const PowerSystemRow next = model ? ModelRow(model.NextLevel()) : PowerSystemRow();
  // Tests the price from the table and not need_upgrade_coin_, so the charge does not depend on
  // the window having been filled in.
  if (!next || Coins() < static_cast<float>(next.NeedMoney())) return;
  PowerEvents::FlagChanged().Emit(false, false);
  GameManager::Instance()->RefreshCoin(-static_cast<float>(next.NeedMoney()),
                                       "PowerMachineUpgrade_Consume");
  const int next_id = model.NextLevel();
  // The ids are copied out before the slot is given its new model, because machine_ still stands
  // for the old one.
  const int slot_id = machine_->SlotID();
  const int scene_id = PowerSystemManager::SceneId();
  CommonSceneData::SetPowerMachineId(scene_id, slot_id, next_id);
  // The new model starts without saved parts, so upgrades bought for the old model's parts do not
  // carry over. Both values are saved before the slot is refreshed.
  CommonSceneData::SetPowerMachineFurnitureInfo(scene_id, next_id, "null");
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  if (plant) {
    if (const Ref<PowerMachineSlot> slot = plant->GetPowerMachineSlotBySlotID(slot_id)) {
      slot->RefreshPowerMachine(next_id);
    }
    plant->RefreshElectric();
  }
  // The cells, totals and machine held here belong to the old model, so the panel closes instead
  // of redrawing.
  OnCloseUIClick();
}

void PowerMachineUI::OnCloseUIClick() {
  if (const Ref<CameraMoveController> camera = CameraMoveController::Instance()) {
    // Undoes the follow target that InitUI set; otherwise the camera would stay on the machine
    // after the panel has gone.
    camera->SetFollower(nullptr);
  }
  event_emitter_->Stop();
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void PowerMachineUI::OnPhysicsExitClick() {
  // While a tutorial shows, a tap outside does nothing. Otherwise it closes the innermost window
  // first: the upgrade window if that is open, else the whole panel.
  if (TutorialShowing()) return;
  upgrade_ui_->ActiveSelf() ? OnCancelUpgradeBtnClick() : OnCloseUIClick();
}

void PowerMachineUI::OnGuideTargetClick(int step) {
  if (!IsGuideMoment("TapRepairMachine", step)) return;
  // The guided tap goes through the ordinary handler, so the price and the balance test apply as
  // they do to a plain tap.
  OnRepairBtnClick();
  GameDataManager::Sleepless_CityPowerGuide.Set(1);
}

REGISTER_COMPONENT(PowerMachineUI);

}  // namespace doorstep
