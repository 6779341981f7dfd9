#pragma once

#include <vector>

#include "city/power/power_rules.h"
#include "core/framework/guide_target.h"
#include "platform/render/collider.h"
#include "platform/scene/parts.h"

namespace doorstep {

class ParticleSystem;

// One machine of the power plant, made from its model's template. Its parts give it its output,
// its maintenance fee and its life; it wears a unit of life at each tick, runs low below a fifth of
// its life and stops at none. A tap opens its panel.
//
// Parts of the template: CameraFollowTargetTrans, BrokenObj, LessPowerObj, MaskLight (lit while the
// district has power), Effect_Broken and Effect_New.
class PowerMachine final : public Component, public GuideTarget {
 public:
  void InitPowerMachine(int machine_id, int slot_id);
  // Sums the parts' output, fee and life, and sets the state from the life left.
  void RefreshPowerSystemAbilityData(const std::vector<int>& part_ids);

  int PowerMachineID() const { return machine_id_; }
  int SlotID() const { return slot_id_; }
  int ElectricCount() const { return electric_count_; }
  int RepairPrice() const { return repair_price_; }
  int MaxLifeCount() const { return max_life_count_; }
  int RemainLifeCount() const;
  void SetRemainLifeCount(int life) const;
  int NowTotalFurnitureLevel() const { return now_total_level_; }
  int MaxTotalFurnitureLevel() const { return max_total_level_; }
  float BuildProgress() const { return build_progress_; }
  void SetBuildProgress(float percent) { build_progress_ = percent; }
  Ref<Object> CameraFollowTargetTrans() const;

  PowerMachineState GetPowerMachineState() const { return state_; }
  void SetPowerMachineState(PowerMachineState state);
  // Life back to the full, and working again.
  void RepairPowerMachine();
  // One tick of wear.
  void OnWear();
  void PowerSystemChange(bool has_power);
  void OpenUpdatePowerMachineUI();
  void OnGuideTargetClick(int /*step*/) override { OpenUpdatePowerMachineUI(); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void AddPartLevels(int part_id);
  void OnPress();
  void OnRelease();

  Link<Object> camera_target_{this, "CameraFollowTargetTrans"};
  Link<Object> broken_obj_{this, "BrokenObj"};
  Link<Object> less_power_obj_{this, "LessPowerObj"};
  Link<Object> mask_light_{this, "MaskLight"};
  Link<ParticleSystem> effect_broken_{this, "Effect_Broken"};
  Link<ParticleSystem> effect_new_{this, "Effect_New"};
  OptionalChild<Collider> collider_{this, "."};

  int machine_id_ = 0;
  int slot_id_ = 0;
  int electric_count_ = 0;
  int repair_price_ = 0;
  int max_life_count_ = 0;
  int now_total_level_ = 0;
  int max_total_level_ = 0;
  float build_progress_ = 0;
  PowerMachineState state_ = PowerMachineState::Normal;
  bool state_shown_ = false;
  Vec2 press_position_{0};
};

// A place for a machine in the power plant.
//
// Attributes: SlotId, and the object PowerMachineParent under which its machine stands.
class PowerMachineSlot final : public Component {
 public:
  int SlotId() const { return slot_id_; }
  Ref<PowerMachine> CurPowerMachine() const { return machine_; }
  int PowerMachineId() const { return machine_id_; }
  // Takes the machine away and puts up this model, if the tables have it.
  void RefreshPowerMachine(int machine_id);
  void ShowPowerMachineUI() const;
  void OnWear() const;

 private:
  void OnStart() override;

  Value<int> slot_id_{this, "SlotId"};
  Link<Object> machine_parent_{this, "PowerMachineParent"};
  Ref<PowerMachine> machine_;
  int machine_id_ = 0;
};

}  // namespace doorstep
