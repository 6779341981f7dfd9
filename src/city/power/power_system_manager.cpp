/*
 * Runs the power plant: it wears the machines, counts their supply and tells the rest of the
 * district when power fails or returns. Slots register themselves through AddPowerMachine, and a
 * timer for each slot sends it a wear tick when a period is over. A breakdown comes back through
 * RefreshElectric, which passes the change in supply to the session and reacts when the balance
 * crosses 0. Life, parts, models and timers are read and written here under the current scene's
 * id, so those saves need a running session.
 */
#include "city/power/power_system_manager.h"

#include <algorithm>

#include "city/power/power_events.h"
#include "city/power/power_system_data.h"
#include "config/districts.h"
#include "config/guide_moments.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/guide_answers.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/base/clock.h"
#include "save/scene/power.h"
#include "scenes/loading_ui.h"
#include "tables/power_system.h"
#include "tables/power_system_furniture.h"

namespace doorstep {
namespace {

constexpr float kCameraResetSeconds = 0.1f;

// An empty slot counts as neither low nor broken.
bool IsLowOrBroken(const Ref<PowerMachine>& machine) {
  return machine && machine->GetPowerMachineState() != PowerMachineState::Normal;
}

void ShowOutageFlag(bool show, bool outage) { PowerEvents::FlagChanged().Emit(show, outage); }

}  // namespace

int PowerSystemManager::SceneId() {
  const Ref<GameManager> session = GameManager::Instance();
  return session ? session->CurSceneID() : 0;
}

void PowerSystemManager::OnStart() {
  // Slots are numbered from 1 and the timers from 0, hence the shift by one here and in the other
  // loops.
  for (int slot = 1; slot <= kSlotCount; ++slot) reduce_timer_[slot - 1] = GetReduceTimer(slot);
}

void PowerSystemManager::OnDestroy() {
  // Without a session SceneId gives 0, and the timers would be saved under that instead of their
  // district.
  if (!GameManager::Instance()) return;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    CommonSceneData::SetReduceTimer(SceneId(), reduce_timer_[slot - 1], slot);
  }
}

void PowerSystemManager::AddPowerMachine(int slot_id, Ref<PowerMachineSlot> slot) {
  // The first slot to register under a number keeps it; a second one with the same number is
  // ignored.
  if (GetPowerMachineSlotBySlotID(slot_id)) return;
  slots_.push_back(std::move(slot));
}

Ref<PowerMachineSlot> PowerSystemManager::GetPowerMachineSlotBySlotID(int slot_id) const {
  for (const Ref<PowerMachineSlot>& slot : slots_) {
    if (slot && slot->SlotId() == slot_id) return slot;
  }
  return nullptr;
}

Ref<PowerMachine> PowerSystemManager::GetPowerMachineBySlotID(int slot_id) const {
  const Ref<PowerMachineSlot> slot = GetPowerMachineSlotBySlotID(slot_id);
  return slot ? slot->CurPowerMachine() : nullptr;
}

// Wear

void PowerSystemManager::OnUpdate() {
  // Time in which the player is idle wears nothing.
  if (GameManager::PlayerIsIdle()) return;
  WearStep(Clock::UnscaledDelta());
}

void PowerSystemManager::WearStep(float seconds) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    float& timer = reduce_timer_[slot - 1];
    timer += seconds;
    if (timer < reduce_time_) continue;
    // The tutorial holds the wear that falls due, and the slots after it wait too.
    if (TutorialAt("PowerPlantLesson")) {
      return;
    }
    // Starts again from 0 and drops the excess, so one step costs a slot at most one unit of life.
    // With a period of 180 seconds, a single step of 400 seconds still takes one.
    timer = 0;
    if (const Ref<PowerMachineSlot> machine_slot = GetPowerMachineSlotBySlotID(slot)) {
      machine_slot->OnWear();
    }
  }
}

// Supply

int PowerSystemManager::GetSupplyElectric() {
  cur_total_supply_ = 0;
  for (const Ref<PowerMachineSlot>& slot : slots_) {
    const Ref<PowerMachine> machine = slot ? slot->CurPowerMachine() : nullptr;
    // A machine running low still gives its full output; only a broken one gives none.
    if (machine && machine->GetPowerMachineState() != PowerMachineState::Broken) {
      cur_total_supply_ += machine->ElectricCount();
    }
  }
  return cur_total_supply_;
}

void PowerSystemManager::OpenUpdateUI() {
  Ref<PowerMachineSlot> weakest;
  for (const Ref<PowerMachineSlot>& slot : slots_) {
    if (!slot || !slot->CurPowerMachine()) continue;
    // Pairs compare by output first and slot number second, so the weakest machine wins and a tie
    // goes to the lower slot: 40 in slot 2 comes before 40 in slot 3. A broken machine is judged
    // by its rated output like the others.
    const auto output = [](const Ref<PowerMachineSlot>& s) {
      return std::pair(s->CurPowerMachine()->ElectricCount(), s->SlotId());
    };
    if (!weakest || output(slot) < output(weakest)) weakest = slot;
  }
  if (weakest) weakest->ShowPowerMachineUI();
}

std::string PowerSystemManager::GetPropertyInfo() { return GetPowerSystemPropertyInfo(SceneId()); }

void PowerSystemManager::SetPropertyInfo(const std::string& property_info) {
  SetPowerSystemPropertyInfo(SceneId(), property_info);
}

// Sets the state and tells the listeners, even if nothing changed, without the sounds and the flag
// that RefreshElectric adds.
void PowerSystemManager::SetPowerState(bool has_power) {
  has_power_ = has_power;
  power_state_known_ = true;
  changed_.Emit(has_power);
}

void PowerSystemManager::RefreshElectric() {
  // Has to be taken before the recount, which overwrites it. The session receives only the
  // difference: a fall from 100 to 60 is passed on as -40.
  const int old_supply = cur_total_supply_;
  const int new_supply = GetSupplyElectric();
  const Ref<GameManager> session = GameManager::Instance();
  if (!session) return;
  session->RefreshElectric(new_supply - old_supply);
  // A balance of exactly 0 still counts as having power.
  const bool short_of_power = session->GetElectric() < 0;
  const bool had_power = has_power_;
  has_power_ = !short_of_power;
  // Sound, signal and flag belong to the crossing alone; a shortage that merely deepens or eases
  // passes without them.
  if (had_power && short_of_power) {
    changed_.Emit(false);
    SoundManager::PlaySound("Event/event_electric_powercut");
    ShowOutageFlag(true, true);
  } else if (!had_power && !short_of_power) {
    changed_.Emit(true);
    SoundManager::PlaySound("Event/event_electric_powerup");
    // The outage flag goes first and the low-machine flag may follow. In the other order, the call
    // to hide would come last and take away a flag that is still needed.
    ShowOutageFlag(false, true);
    if (HasBrokenPowerMachine()) ShowOutageFlag(true, false);
  }
}

bool PowerSystemManager::HasBrokenPowerMachine() const {
  return std::ranges::any_of(slots_, [](const Ref<PowerMachineSlot>& slot) {
    return slot && IsLowOrBroken(slot->CurPowerMachine());
  });
}

// Brings has_power_ in line with the balance and raises the flag if there is cause. It never
// lowers the flag and does not emit the change of power.
void PowerSystemManager::RefershOutageFlag() {
  const Ref<GameManager> session = GameManager::Instance();
  const bool short_of_power = session && session->GetElectric() < 0;
  has_power_ = !short_of_power;
  if (short_of_power || HasBrokenPowerMachine()) ShowOutageFlag(true, short_of_power);
}

void PowerSystemManager::OnOutageFlagButtonClick() const {
  // Takes the first such machine in the order in which the slots registered, whether it is low or
  // broken.
  const auto found = std::ranges::find_if(slots_, [](const Ref<PowerMachineSlot>& slot) {
    return slot && IsLowOrBroken(slot->CurPowerMachine());
  });
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  if (found == slots_.end() || !camera) return;
  const Ref<PowerMachine> machine = (*found)->CurPowerMachine();
  const Ref<Object> target = machine->CameraFollowTargetTrans();
  // The landlady promised to take the player to that machine: he arrives with its panel open, at
  // the repair that it needs.
  camera->ChangeCameraSizeToDefault(
      [machine, target] {
        const Ref<CameraMoveController> camera = CameraMoveController::Instance();
        // This runs once the zoom has ended, by when the camera or the target may be gone, so both
        // are checked anew.
        if (!camera || !target) return;
        camera->MoveToPos(target->Position(), [machine] {
          // The machine may have been replaced during the flight, or another panel may have
          // opened, and then no panel is opened here.
          if (machine && !PanelBlocksWorld()) machine->OpenUpdatePowerMachineUI();
        });
      },
      kCameraResetSeconds);
}

// Gives the highest level among the machine's parts of this kind, and 0 if the model is unknown or
// has no such part. It reads the save and the tables, so the machine need not stand in a slot.
int PowerSystemManager::MachinePartLevel(int machine_id, int kind) {
  if (IsNoRow(machine_id)) return 0;
  const PowerSystemRow model = PowerSystemReps().GetByPK(machine_id);
  if (!model) return 0;
  std::vector<int> own_parts;
  for (const int id : model.FurnitureList()) own_parts.push_back(id);
  const std::string saved = CommonSceneData::GetPowerMachineFurnitureInfo(machine_id, SceneId());
  int level = 0;
  for (const int id : ParseMachineParts(saved, own_parts)) {
    const PowerSystemFurnitureRow part =
        IsNoRow(id) ? PowerSystemFurnitureRow() : PowerSystemFurnitureReps().GetByPK(id);
    if (part && part.UpgradeType() == kind) level = std::max(level, part.Level());
  }
  return level;
}

// Tells whether one of the district's slots holds a model that comes later in this one's chain.
// With models A, B and C in a row and C in a slot, the answer is true for A and B and false for C.
// The slots are read from the save, not from the scene.
bool PowerSystemManager::IsSucceeded(int machine_id) {
  std::vector<int> later;
  // Each model names the next; a chain that came round would never end.
  for (PowerSystemRow model = IsNoRow(machine_id) ? PowerSystemRow()
                                                  : PowerSystemReps().GetByPK(machine_id);
       model && !IsNoRow(model.NextLevel()) && std::ssize(later) < PowerSystemReps().Count();
       model = PowerSystemReps().GetByPK(model.NextLevel())) {
    later.push_back(model.NextLevel());
  }
  const BigSceneRow district = FindDistrict(SceneId());
  if (!district) return false;
  for (const int slot : district.PowerSystemSlotIdList()) {
    if (std::ranges::find(later, CommonSceneData::GetPowerMachineId(slot, SceneId())) !=
        later.end()) {
      return true;
    }
  }
  return false;
}

// What it saves

int PowerSystemManager::GetRemainLifeCount(int machine_id, int max_life) const {
  const int life =
      CommonSceneData::GetRemainLifeCount(SceneId(), machine_id, CommonSceneData::kLifeNeverSet);
  // The default is only returned, not saved, so until a life is set it follows the maximum passed
  // in.
  return life == CommonSceneData::kLifeNeverSet ? DefaultRemainLife(machine_id, max_life) : life;
}

void PowerSystemManager::SetRemainLifeCount(int machine_id, int life) const {
  CommonSceneData::SetRemainLifeCount(SceneId(), machine_id, life);
}

float PowerSystemManager::GetReduceTimer(int slot_id) const {
  return CommonSceneData::GetReduceTimer(SceneId(), slot_id);
}

void PowerSystemManager::SetReduceTimer(int slot_id, float seconds) {
  // The running timer changes along with the save; otherwise SaveSomeData or OnDestroy would later
  // write the old timer over the new value.
  if (slot_id >= 1 && slot_id <= kSlotCount) reduce_timer_[slot_id - 1] = seconds;
  if (GameManager::Instance()) CommonSceneData::SetReduceTimer(SceneId(), seconds, slot_id);
}

std::string PowerSystemManager::GetPowerMachineFurnitureInfo(int machine_id) const {
  return CommonSceneData::GetPowerMachineFurnitureInfo(machine_id, SceneId());
}

void PowerSystemManager::SetPowerMachineId(int slot_id, int machine_id) const {
  CommonSceneData::SetPowerMachineId(SceneId(), slot_id, machine_id);
}

void PowerSystemManager::SavePowerMachineFurnitureInfo(const std::vector<int>& part_ids,
                                                       int slot_id, int machine_id) const {
  std::string joined;
  // Ids are joined as in 7|8|9, the form that ParseMachineParts reads back.
  for (const int id : part_ids) joined += (joined.empty() ? "" : "|") + std::to_string(id);
  CommonSceneData::SetPowerMachineFurnitureInfo(SceneId(), machine_id, joined);
  // Parts are saved under the machine id; the slot only serves to find the standing machine, which
  // takes up the new sums at once. An empty slot just keeps the save.
  if (const Ref<PowerMachine> machine = GetPowerMachineBySlotID(slot_id)) {
    machine->RefreshPowerSystemAbilityData(part_ids);
  }
}

void PowerSystemManager::SaveSomeData() const {
  // Nothing is written while the loading screen stands, nor without a session, which supplies the
  // scene id that the timers are saved under.
  if (!LoadingUI::InstanceIsNull() || !GameManager::Instance()) return;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    CommonSceneData::SetReduceTimer(SceneId(), reduce_timer_[slot - 1], slot);
  }
}

REGISTER_COMPONENT(PowerSystemManager);

}  // namespace doorstep
