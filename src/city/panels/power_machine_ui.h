/*
 * Holds the panel state for one machine at a time: machine_ is the machine on show, selected_ the
 * part picked in its list, and the need_ fields the prices of the actions. PowerMachine opens it
 * by passing itself to InitUI, from a tap or a guide step, and the plant does so through a slot.
 * While the panel exists, a machine that breaks calls RefreshLifeCount from its wear tick. The
 * click handlers are public, while the Refresh methods that redraw single areas stay private,
 * apart from RefreshLifeCount.
 */
#pragma once

#include <vector>

#include "city/power/power_machine_upgrade_type.h"
#include "core/framework/guide_target.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/panel.h"

namespace doorstep {

class AudioEmitter;
class FurnitureItem;
class PowerMachine;

// The sheet of one machine of the power plant: its output, fee and life, its parts, and the
// player's five actions: upgrade a part, repair, replace a broken machine, upgrade the model, and
// go to the next or previous slot. Prices follow the coins, rooms and rent once a second.
class PowerMachineUI final : public ABaseSingletonFloatCanvas<PowerMachineUI>, public GuideTarget {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/PowerMachineUI"};
  // The part that is chosen on opening.
  static constexpr PowerMachineUpgradeType kFirstSelectType =
      PowerMachineUpgradeType::ElectricCount;

  void InitUI(Ref<PowerMachine> machine);
  // PowerMachine::OnWear calls this for whichever machine has just broken, which need not be the
  // one on show. At that moment the broken machine already has the state Broken, but the plant has
  // not yet recounted its supply.
  void RefreshLifeCount();
  void Switch(int offset);

  void OnUpdateFurnitureClick();
  void OnRepairBtnClick();
  void OnReplaceNewBtnClick();
  void OnUpgradePowerMachineClick();
  void OnCancelUpgradeBtnClick();
  void OnComfirmUpgradeBtnClick();
  void OnCloseUIClick();
  // The framework's close button takes the same way out as the panel's own, so closing work
  // belongs in OnCloseUIClick.
  void OnCloseButtonClick() override { OnCloseUIClick(); }
  void OnPhysicsExitClick() override;
  void OnGuideTargetClick(int step) override;

  Ref<PowerMachine> Machine() const { return machine_; }
  // This and ReplaceCost return the stored price without working it out, so they are as fresh as
  // the last refresh and 0 before the first.
  float RepairCost() const { return need_repair_coin_; }
  float ReplaceCost() const { return need_replace_new_coin_; }
  bool MachineUpgradeShown() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void UninitUI();
  void SetChooseItem(FurnitureItem& cell);
  void ShowPowerMachineFurnitureInfo(int part_id);
  void RefreshFurnitureProperty(int part_id);
  void RefreshBuildProgress();
  void RefreshButtons();
  void RefreshUpdateBtnState();
  void RefreshRepairBtnAndRepairPrice();
  void RefreshReplaceNewBtnAndReplaceNewPrice();
  void RefreshUpgradeBtn();
  void ShowUpgradeUIInfo();
  void OnMachineRefillLife(float cost, std::string_view reason);
  void HideFlagIfPowered(int balance_before) const;
  static float Coins();

  // The strings are object paths inside the prefab at kPath, so a rename in the prefab has to be
  // matched here.
  Child<Text> machine_name_{this, "Title"};
  Child<Text> electric_count_{this, "PowerMachineElectricCount"};
  Child<Text> repair_price_line_{this, "PowerMachineRepairPrice"};
  Child<Text> life_count_line_{this, "PowerMachineLifeCount"};
  Child<Text> progress_txt_{this, "Completion/Value"};
  Child<Image> progress_img_{this, "Completion/Fill"};
  Child<Object> item_root_{this, "Pieces/Content"};
  Child<Text> furniture_name_{this, "Piece/Name"};
  Child<Text> furniture_des_{this, "Piece/About"};
  Child<Image> furniture_icon_{this, "Piece/Portrait/Icon"};
  Child<Text> furniture_property_{this, "FurnitureProperty"};
  Child<Button> update_btn_{this, "Piece/Upgrade"};
  Child<Object> top_level_{this, "Piece/TopLevel"};
  Child<Text> update_need_coin_{this, "Upgrade/Offer/Price"};
  Child<Object> upgrade_machine_btn_obj_{this, "UpgradeMachineBtnObj"};
  Child<Button> upgrade_machine_btn_{this, "UpgradeMachineBtn"};
  Child<Text> now_room_count_{this, "NowRoomCount"};
  Child<Object> repair_state_{this, "RepairState"};
  Child<Object> replace_new_state_{this, "ReplaceNewState"};
  Child<Button> repair_btn_{this, "RepairBtn"};
  Child<Text> repair_price_{this, "RepairBtn/Price"};
  Child<Button> replace_new_btn_{this, "ReplaceNewBtn"};
  Child<Text> replace_new_price_{this, "ReplaceNewBtn/Price"};
  Child<Image> life_progress_{this, "LifeProgress/Fill"};
  Child<Text> life_count_rate_{this, "LifeCountRate"};
  Child<Object> upgrade_ui_{this, "UpgradeUI"};
  Child<Text> upgrade_electric_info_{this, "UpgradeElectricInfo/Value"};
  Child<Text> upgrade_life_count_info_{this, "UpgradeLifeCountInfo/Value"};
  Child<Text> upgrade_repair_price_info_{this, "UpgradeRepairPriceInfo"};
  Child<Button> comfirm_upgrade_btn_{this, "ComfirmUpgradeBtn"};
  Child<Text> upgrade_need_coin_{this, "ComfirmUpgradeBtn/Price"};
  Child<Button> upgrade_close_{this, "UpgradeUI/Close"};
  Child<Button> pre_button_{this, "PreButton"};
  Child<Button> next_button_{this, "NextButton"};
  Child<AudioEmitter> event_emitter_{this, "Hum"};

  // PowerMachineSlot::RefreshPowerMachine destroys the slot's machine and makes another, so after
  // a change of model a Ref taken earlier no longer names the machine in the slot.
  Ref<PowerMachine> machine_;
  Ref<FurnitureItem> selected_;
  std::vector<int> furniture_list_;
  int now_total_level_ = 0;
  int max_total_level_ = 0;
  // Prices are floats, like the results of RepairPrice and ReplacePrice in the power rules: a fee
  // of 12 with 10 rooms gives 120, and a rent of 500 an hour gives 1500.
  float need_update_furniture_coin_ = 0;
  float need_repair_coin_ = 0;
  float need_replace_new_coin_ = 0;
  float need_upgrade_coin_ = 0;
  float update_time_ = 0;
};

}  // namespace doorstep
