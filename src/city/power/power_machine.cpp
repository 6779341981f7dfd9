/*
 * Runs a machine from its set-up to its breakdown, and the slot that holds it. A starting slot
 * registers with the plant, picks the saved or default model, instantiates its template and calls
 * InitPowerMachine, which sums the parts and derives the state. The plant then sends wear ticks
 * through the slot; the machine takes off life, changes state and reports a breakdown or low life.
 * Life is kept in the save by machine id, not in the component, so each use reads it through the
 * plant.
 */
#include "city/power/power_machine.h"

#include "city/panels/power_machine_ui.h"
#include "city/power/power_events.h"
#include "city/power/power_system_manager.h"
#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "platform/base/log.h"
#include "platform/render/particle_system.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "save/scene/power.h"
#include "tables/power_system.h"
#include "tables/power_system_furniture.h"

namespace doorstep {
namespace {

// The level of a part's last row, following its chain.
int TopLevelOf(PowerSystemFurnitureRow part) {
  int level = part.Level();
  // A chain of next levels that came round would never end, so the walk stops after 100 steps. A
  // next id that the table lacks ends it at the last row found.
  for (int guard = 0; !IsNoRow(part.NextLevel()) && guard < 100; ++guard) {
    const PowerSystemFurnitureRow next = PowerSystemFurnitureReps().GetByPK(part.NextLevel());
    if (!next) break;
    part = next;
    level = part.Level();
  }
  return level;
}

}  // namespace

// PowerMachine

void PowerMachine::OnCreate() {
  // The collider is optional: a template without one makes a machine that cannot be tapped.
  if (collider_) {
    collider_->pressed.Add(this, &PowerMachine::OnPress);
    collider_->released.Add(this, &PowerMachine::OnRelease);
  }
}

void PowerMachine::OnStart() {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
    plant->RegisterElectricStateChangeHandle(this, &PowerMachine::PowerSystemChange);
  }
}

// Undoes the registration of OnStart, so that the plant's signal no longer reaches this machine.
void PowerMachine::OnDisable() {
  if (PowerSystemManager::IsNullInstance()) return;
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
    plant->UnRegisterElectricStateChangeHandle(this);
  }
}

Ref<Object> PowerMachine::CameraFollowTargetTrans() const {
  return camera_target_ ? Ref<Object>(camera_target_) : Ref<Object>(&GetObject());
}

void PowerMachine::InitPowerMachine(int machine_id, int slot_id) {
  machine_id_ = machine_id;
  slot_id_ = slot_id;
  const PowerSystemRow model =
      IsNoRow(machine_id) ? PowerSystemRow() : PowerSystemReps().GetByPK(machine_id);
  if (!model) {
    LogError("powerMachineId 为null， 是不应该的： {}", machine_id);
    return;
  }
  std::vector<int> own_parts;
  for (const int id : model.FurnitureList()) own_parts.push_back(id);
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  // Without a plant the text "null" makes ParseMachineParts fall back on the model's own parts.
  const std::string saved = plant ? plant->GetPowerMachineFurnitureInfo(machine_id) : "null";
  const std::vector<int> parts = ParseMachineParts(saved, own_parts);
  // AddPartLevels only adds, so both totals have to start from 0 here.
  now_total_level_ = max_total_level_ = 0;
  for (const int id : parts) AddPartLevels(id);
  RefreshPowerSystemAbilityData(parts);
}

void PowerMachine::AddPartLevels(int part_id) {
  if (IsNoRow(part_id)) return;
  const PowerSystemFurnitureRow part = PowerSystemFurnitureReps().GetByPK(part_id);
  if (!part) return;
  now_total_level_ += part.Level();
  max_total_level_ += TopLevelOf(part);
  // Whole-number division drops the fraction: 7 levels of 12 give 58 percent. It is worked out
  // again after each part, and the last one leaves the final value.
  build_progress_ = max_total_level_ > 0 ? now_total_level_ * 100 / max_total_level_ : 0;
}

// Leaves the level totals and the build progress alone; those are summed in InitPowerMachine.
void PowerMachine::RefreshPowerSystemAbilityData(const std::vector<int>& part_ids) {
  electric_count_ = repair_price_ = max_life_count_ = 0;
  for (const int id : part_ids) {
    if (IsNoRow(id)) continue;
    const PowerSystemFurnitureRow part = PowerSystemFurnitureReps().GetByPK(id);
    if (!part) continue;
    electric_count_ += part.ElectricCount();
    repair_price_ += part.RepairPrice();
    max_life_count_ += part.LifeCount();
  }
  // This has to follow the sums, since a machine with no saved life takes its default from the new
  // maximum. Writing the value back turns that default into a saved life. Machine 1001 with a
  // maximum of 500 starts at 100, which is exactly a fifth and so still Normal; its first tick
  // leaves 99 and makes it LowElectric. Saved life does not grow with the maximum, so a higher
  // maximum can by itself turn a Normal machine low.
  const int life = RemainLifeCount();
  SetRemainLifeCount(life);
  SetPowerMachineState(MachineStateFor(life, max_life_count_));
}

int PowerMachine::RemainLifeCount() const {
  const Ref<PowerSystemManager> plant = PowerSystemManager::Instance();
  return plant ? plant->GetRemainLifeCount(machine_id_, max_life_count_)
               : DefaultRemainLife(machine_id_, max_life_count_);
}

void PowerMachine::SetRemainLifeCount(int life) const {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
    plant->SetRemainLifeCount(machine_id_, life);
  }
}

void PowerMachine::SetPowerMachineState(PowerMachineState state) {
  // state_ starts as Normal before anything has been shown. Without state_shown_ a healthy
  // machine's first call would return here, and its objects and effects would never be set.
  if (state_shown_ && state == state_) return;
  const bool entering = !state_shown_ || state != state_;
  state_ = state;
  state_shown_ = true;
  const bool broken = state == PowerMachineState::Broken;
  if (broken_obj_) broken_obj_->SetActive(broken);
  if (less_power_obj_) less_power_obj_->SetActive(state == PowerMachineState::LowElectric);
  if (effect_broken_) {
    if (broken) {
      effect_broken_->GetObject().SetActive(true);
      effect_broken_->Play();
    } else {
      effect_broken_->Stop();
    }
  }
  if (effect_new_) {
    effect_new_->GetObject().SetActive(state == PowerMachineState::Normal);
    if (state == PowerMachineState::Normal && entering) effect_new_->Play();
  }
  if (broken && entering) SoundManager::PlaySound("Event/event_electric_broken");
}

// Restores life and looks, but does not recount the district's supply; that happens when
// PowerSystemManager::RefreshElectric is called.
void PowerMachine::RepairPowerMachine() {
  SetRemainLifeCount(max_life_count_);
  SetPowerMachineState(PowerMachineState::Normal);
}

void PowerMachine::OnWear() {
  const int life = RemainLifeCount();
  // A machine already at 0 stops here, so its breakdown is handled once and not again at each
  // later tick.
  if (life <= 0) return;
  const int left = WornLife(life);
  SetRemainLifeCount(left);
  // The state has to be Broken before RefreshElectric runs, because the supply count leaves
  // machines out by their state, not by their life.
  if (left == 0) {
    SetPowerMachineState(PowerMachineState::Broken);
    if (!PowerMachineUI::InstanceIsNull()) PowerMachineUI::Instance()->RefreshLifeCount();
    if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
      plant->RefreshElectric();
    }
  } else if (MachineStateFor(left, max_life_count_) == PowerMachineState::LowElectric) {
    SetPowerMachineState(PowerMachineState::LowElectric);
    // Sent at each tick spent low, not just the first: the state call above returns early when
    // nothing changes, but the signal still goes out.
    PowerEvents::FlagChanged().Emit(true, false);
  }
}

void PowerMachine::PowerSystemChange(bool has_power) {
  if (mask_light_) mask_light_->SetActive(has_power);
}

void PowerMachine::OpenUpdatePowerMachineUI() { PowerMachineUI::Instance()->InitUI(this); }

// Kept for OnRelease, which compares the two positions.
void PowerMachine::OnPress() { press_position_ = Input::PointerPosition(); }

void PowerMachine::OnRelease() {
  if (Input::PointerCancelled() || PanelBlocksWorld()) return;
  if (LC_Helper::IsOverUIGameObject()) return;
  if (InGazeMode()) return;
  // A pointer that has moved farther than the slack was dragging, not tapping, so no panel opens.
  if (glm::distance(Input::PointerPosition(), press_position_) > Input::kWorldTapSlack) return;
  OpenUpdatePowerMachineUI();
}

// PowerMachineSlot

void PowerMachineSlot::OnStart() {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
    plant->AddPowerMachine(slot_id_, this);
  }
  // A saved model that the tables no longer have gives way to the slot's first.
  const int scene_id = PowerSystemManager::SceneId();
  const int saved = CommonSceneData::GetPowerMachineId(slot_id_, scene_id);
  RefreshPowerMachine(CommonSceneData::IsMachineModel(saved)
                          ? saved
                          : CommonSceneData::GetDefaultMachineId(slot_id_, scene_id));
}

void PowerMachineSlot::RefreshPowerMachine(int machine_id) {
  if (machine_) machine_->GetObject().Destroy();
  // Cleared before the checks below, so that each early return leaves an empty slot and not a
  // reference to the destroyed machine.
  machine_ = nullptr;
  // Set before the model is looked up, so PowerMachineId can name a model even when no machine was
  // made; CurPowerMachine tells whether one stands.
  machine_id_ = machine_id;
  // A saved or downloaded id that names no model leaves the slot empty.
  if (IsNoRow(machine_id)) return;
  const PowerSystemRow model = PowerSystemReps().GetByPK(machine_id);
  if (!model) return;
  const Template look = Template::Find(model.PrefabPath());
  if (!look) return;
  const Ref<Object> made =
      look.Instantiate(machine_parent_ ? machine_parent_ : Ref<Object>(&GetObject()));
  if (!made) return;
  made->SetLocalPosition(Vec2(0));
  machine_ = made->Get<PowerMachine>();
  if (machine_) machine_->InitPowerMachine(machine_id, slot_id_);
}

void PowerMachineSlot::ShowPowerMachineUI() const {
  if (machine_) machine_->OpenUpdatePowerMachineUI();
}

void PowerMachineSlot::OnWear() const {
  if (machine_) machine_->OnWear();
}

REGISTER_COMPONENT(PowerMachine);
REGISTER_COMPONENT(PowerMachineSlot);

}  // namespace doorstep
