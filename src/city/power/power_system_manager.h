#pragma once

#include <string>
#include <vector>

#include "city/power/power_machine.h"
#include "core/session/electric_system.h"
#include "platform/base/signal.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The power plant of a district that has one, and the district's electricity supplier: the sum of
// its working machines' output. Its machines wear in real seconds of play, not while the player is
// idle nor during the plant's tutorial; when the supply falls short of the use, the district loses
// its power and everything that listens goes dark until it is back.
//
// Attributes: ReduceTime, the seconds of play for each unit of wear.
class PowerSystemManager final : public SingletonNoNewScript<PowerSystemManager>,
                                 public IElectricSystem {
 public:
  static constexpr int kSlotCount = 3;

  // None outside a district with a plant. It never searches, for the districts without one ask
  // often: the plant makes itself known as it is made, before the rooms and venues that listen.
  static Ref<PowerSystemManager> Instance() { return Cached(); }

  // The first id to register keeps its place.
  void AddPowerMachine(int slot_id, Ref<PowerMachineSlot> slot);
  Ref<PowerMachineSlot> GetPowerMachineSlotBySlotID(int slot_id) const;
  Ref<PowerMachine> GetPowerMachineBySlotID(int slot_id) const;
  int GetTotalCount() const { return static_cast<int>(slots_.size()); }
  // In the order they registered.
  const std::vector<Ref<PowerMachineSlot>>& Slots() const { return slots_; }

  int GetSupplyElectric() override;
  int GetOriginSupplyElectric() override { return 100; }
  // Opens the weakest machine's panel, the first slot's on a tie.
  void OpenUpdateUI() override;
  std::string GetPropertyInfo() override;
  void SetPropertyInfo(const std::string& property_info) override;
  void SetPowerState(bool has_power) override;
  bool BHasPower() const { return has_power_; }

  // A listener hears the state at once if it is known already, then at every change.
  template <class T>
  void RegisterElectricStateChangeHandle(T* owner, void (T::*method)(bool)) {
    changed_.Add(owner, method);
    if (power_state_known_) (owner->*method)(has_power_);
  }
  void UnRegisterElectricStateChangeHandle(Owner owner) { changed_.RemoveAll(owner); }

  // After a break, a repair or an upgrade: moves the balance by the change of supply, and cuts or
  // restores the power.
  void RefreshElectric();
  // Some machine is low or broken.
  bool HasBrokenPowerMachine() const;
  void RefershOutageFlag();
  // Takes the camera to the first machine that is low or broken.
  void OnOutageFlagButtonClick() const;

  int GetRemainLifeCount(int machine_id, int max_life) const;
  void SetRemainLifeCount(int machine_id, int life) const;
  float GetReduceTimer(int slot_id) const;
  void SetReduceTimer(int slot_id, float seconds);
  std::string GetPowerMachineFurnitureInfo(int machine_id) const;
  void SetPowerMachineId(int slot_id, int machine_id) const;
  // Keeps the parts of a slot's machine and sums them up again.
  void SavePowerMachineFurnitureInfo(const std::vector<int>& part_ids, int slot_id,
                                     int machine_id) const;
  // Keeps the wear timers, as before the district is reloaded.
  void SaveSomeData() const;

  // The level of the machine's part of that kind, as saved; 0 where it has none.
  static int MachinePartLevel(int machine_id, int kind);
  // Whether a slot holds a later model of the machine, which took its place with new parts.
  static bool IsSucceeded(int machine_id);

  // The district whose plant this is.
  static int SceneId();

 private:
  int CreationOrder() const override { return -500; }
  void OnCreate() override { Cached() = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void WearStep(float seconds);

  Value<float> reduce_time_{this, "ReduceTime", kDefaultWearSeconds};
  std::vector<Ref<PowerMachineSlot>> slots_;
  float reduce_timer_[kSlotCount] = {};
  Signal<bool> changed_;
  int cur_total_supply_ = 0;
  bool has_power_ = true;
  bool power_state_known_ = false;
};

}  // namespace doorstep
