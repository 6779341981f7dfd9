#pragma once

#include <string_view>

#include "platform/base/signal.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The state of play in the current district, and its door to the run's wallet (core/wallet). It
// keeps the water and electricity that are left over, notices when the player has stopped tapping,
// and opens what is waiting for a quiet moment. Each district's scene holds one.
class GameManager final : public SingletonNoNewScript<GameManager> {
 public:
  static constexpr int kCurrentScene = -1;
  static constexpr int kIdleSeconds = 1200;

  // The district and its zones

  int CurSceneID() const { return cur_scene_id_; }
  // The district being played, or the first where no district's scene is up.
  static int PlayedSceneID();
  // The highest open zone. A change lasts only once it is saved.
  int CurSceneOpenedZoneID() const { return cur_scene_opened_zone_id_; }
  void SetCurSceneOpenedZoneID(int zone_id) { cur_scene_opened_zone_id_ = zone_id; }
  void SaveSceneOpenedZoneId() const;
  int GetSceneOpenedZoneId(int scene_id) const;
  int GetFirstZoneIdForScene() const;

  // Currencies, as the wallet has them (core/wallet/wallet.h), in this district's coins.

  float GetCoin(int scene_id = kCurrentScene) const;
  void SetCoin(float coin);
  // A gain is dropped while the player is idle.
  void RefreshCoin(float amount, std::string_view reason);
  int GetDiamond() const;
  void RefreshDiamond(int amount, std::string_view reason);
  void RefreshDecorationCoin(int amount, std::string_view reason);
  void RefreshRenterExp(int exp, std::string_view reason);
  void RefreshLeaderdb(int db, std::string_view reason);
  int GetAdsSkipTickets() const;
  void RefreshAdsSkipTickets(int amount, std::string_view reason);

  // Hears each RefreshCoin that is not dropped.
  Signal<> OnCoinChangedHandles;
  // Hears the district's id at every change of coins. It is the wallet's, and lasts for the run.
  static Signal<int>& DataChangedCallback();

  // Water and electricity: supply less use. They are not saved, but worked out on each entry from
  // the zones open, the electric system's supply and every feature's share (supply_shares.h).

  // Worked out once, a moment after the district starts; OnSupplyChanged is heard then.
  void InitWaterAndElectricForStart();
  bool FirstInitWaterAndElectric() const { return first_init_water_and_electric_; }
  void GetSceneOpenedCost(int& use_water, int& use_electric) const;
  // A shortage reads as 0, except that of electricity in the district with the power plant.
  int GetWater() const;
  int GetElectric() const;
  void RefreshWater(int amount);
  void RefreshElectric(int amount);
  // The balance as it is, below 0 included.
  int RawElectric() const { return cur_energy_; }
  bool HasPower() const;
  // The water or electricity left has changed, or has been worked out.
  Signal<> OnSupplyChanged;

  // Idleness. Income stops after twenty minutes with no tap; the next tap offers what was missed.

  bool IsNoOperationForLongTime() const { return idle_; }
  // False where there is no district.
  static bool PlayerIsIdle();
  void SetClickTime();
  // What a tap does, for something that must pay without one.
  void StopIdling();

  // Tutorials and other things that wait until no panel is open

  bool CanShowRenterCollection() const;
  bool CanGuideWaterAndElectric() const;
  bool CanGuideLockZone() const;
  // The house's comic, once the level-up panel that opened the house has closed.
  bool CanEnterBuildingSystem() const;
  static bool InChessScene();
  // The level-up panel sets these as it closes.
  void SetGuideLockZone(bool due) { guide_lock_zone_ = due; }
  void SetGuideLock_BuildSystem(bool due) { guide_lock_build_system_ = due; }
  bool GuideLockZone() const { return guide_lock_zone_; }
  bool GuideLock_BuildSystem() const { return guide_lock_build_system_; }
  void SetStoreReview(bool due) { store_review_ = due; }
  // A tenant has moved in while the tutorial waits for one; its chain points at the room, so it
  // starts once no panel hides the room.
  void SetArrivalGuideDue() { arrival_guide_due_ = true; }

  // 1 while the cloud copy is kept up by itself.
  static int AutoSaveOpend();
  static void SetAutoSaveOpend(int on);

 private:
  // Whatever else the scene holds may ask for the district as it is created.
  int CreationOrder() const override { return -1000; }
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void WatchForIdleness();
  void OnNoOperationEvent();
  void ResumeOperationEvent();
  void OpenWhatIsDue();
  bool StartFirstRoomGuide();
  bool StartArrivalGuide();
  void OpenProsperityLevelUp();

  int cur_scene_id_ = 0;
  int cur_scene_opened_zone_id_ = 0;

  int cur_water_ = 0;
  int cur_energy_ = 0;
  bool first_init_water_and_electric_ = false;

  int steps_since_click_ = 0;
  bool idle_ = false;
  bool ignore_check_ = false;

  // The first-room chain has been started in this visit.
  bool is_guiding_ = false;
  bool guide_lock_zone_ = false;
  bool guide_lock_build_system_ = false;
  bool store_review_ = false;
  bool arrival_guide_due_ = false;
};

}  // namespace doorstep
