/*
 * Keeps the play state of one district: the zones open, the water and electricity left over, and
 * whether the player is idle. OnCreate reads the district and its highest open zone, which the
 * supply sums made shortly after OnStart depend on. From then on RefreshWater and RefreshElectric
 * move the balances by differences, and each update checks for idleness before it turns to what is
 * due to open.
 */
#include "core/session/game_manager.h"

#include <algorithm>

#include "config/districts.h"
#include "core/framework/event_dispatchers.h"
#include "core/session/district_answers.h"
#include "core/session/electric_system.h"
#include "core/session/supply_shares.h"
#include "core/session/time_manager.h"
#include "core/wallet/wallet.h"
#include "platform/base/clock.h"
#include "platform/scene/input.h"
#include "save/scene/zones.h"
#include "save/values/game.h"
#include "tables/scene.h"
#include "ui/base/delay.h"

namespace doorstep {

REGISTER_COMPONENT(GameManager);

namespace {

constexpr SavedInt kAutoSaveOpend{"AutoSaveOpend", 1};
// The rooms restore themselves in the first frames, and the supply is worked out from them.
constexpr float kFirstSupplyDelay = 0.1f;

}  // namespace

void GameManager::OnCreate() {
  const int scene_id = GameDataManager::CurrentSceneID();
  cur_scene_opened_zone_id_ = GetSceneOpenedZoneId(scene_id);
  cur_scene_id_ = scene_id;
  Wallet::Instance().SetDistrict(scene_id);
}

void GameManager::OnStart() {
  DelayCallExtention::Delay(
      this, [this] { InitWaterAndElectricForStart(); }, kFirstSupplyDelay);
}

void GameManager::OnUpdate() {
  WatchForIdleness();
  OpenWhatIsDue();
}

int GameManager::AutoSaveOpend() { return kAutoSaveOpend(); }
void GameManager::SetAutoSaveOpend(int on) { kAutoSaveOpend.Set(on); }

// Zones

int GameManager::GetSceneOpenedZoneId(int scene_id) const {
  return CommonSceneData::GetSavedOpenedZoneId(scene_id);
}

void GameManager::SaveSceneOpenedZoneId() const {
  CommonSceneData::SaveSceneOpenedZoneId(cur_scene_id_, cur_scene_opened_zone_id_);
}

int GameManager::PlayedSceneID() {
  const Ref<GameManager> session = Instance();
  return session ? session->CurSceneID() : FirstDistrictId();
}

int GameManager::GetFirstZoneIdForScene() const {
  return CommonSceneData::GetFirstZoneIdForScene(cur_scene_id_);
}

// Water and electricity

void GameManager::InitWaterAndElectricForStart() {
  if (first_init_water_and_electric_) return;
  idle_ = false;
  int zone_water = 0;
  int zone_electric = 0;
  GetSceneOpenedCost(zone_water, zone_electric);
  const SupplyShare shares = SumSupplyShares();
  // Assigned rather than added, so these totals replace whatever the balances held. With a share
  // of 50 and zones that use 60, electricity stands at -10; a system supplying 30 brings it to 20
  // and is told there is power.
  cur_water_ = shares.water - zone_water;
  cur_energy_ = shares.electric - zone_electric;
  if (const auto electric = FindOfType<IElectricSystem>()) {
    cur_energy_ += electric->GetSupplyElectric();
    electric->SetPowerState(cur_energy_ >= 0);
  }
  // Set before the events go out, so that a listener asking FirstInitWaterAndElectric gets true.
  first_init_water_and_electric_ = true;
  EventDispatchers::DispatchEvent<ElectAndWaterChanged>(GameMessageCenter::Instance());
  OnSupplyChanged.Emit();
}

void GameManager::RefreshWater(int amount) {
  cur_water_ += amount;
  OnSupplyChanged.Emit();
}

void GameManager::RefreshElectric(int amount) {
  cur_energy_ += amount;
  OnSupplyChanged.Emit();
}

void GameManager::GetSceneOpenedCost(int& use_water, int& use_electric) const {
  use_water = use_electric = 0;
  // Takes the ids from the first zone to the highest open one as a run; ids without a row are
  // skipped, and a negative cost counts as 0.
  for (int id = GetFirstZoneIdForScene(); id <= cur_scene_opened_zone_id_; ++id) {
    const SceneRow zone = SceneReps().GetByPK(id);
    if (!zone) continue;
    use_water += std::max(zone.UpgradeWater(), 0);
    use_electric += std::max(zone.UpgradeElec(), 0);
  }
}

// Only the reading is clamped: cur_water_ keeps the shortage, so from -5 a gain of 8 reads as 3.
int GameManager::GetWater() const { return std::max(cur_water_, 0); }

int GameManager::GetElectric() const {
  // Where a power plant may run short, the shortfall shows.
  const BigSceneRow district = FindDistrict(cur_scene_id_);
  const bool plant = PowerPlantStands() || (district && district.HasPowerPlant());
  return plant ? cur_energy_ : std::max(cur_energy_, 0);
}

bool GameManager::HasPower() const { return PowerPlantHasPower(); }

// Idleness

bool GameManager::PlayerIsIdle() {
  const Ref<GameManager> session = Instance();
  return session && session->idle_;
}

// Restarts the count and skips the next check, but leaves idle_ as it is; ending idleness takes
// StopIdling.
void GameManager::SetClickTime() {
  steps_since_click_ = 0;
  ignore_check_ = true;
}

void GameManager::StopIdling() {
  steps_since_click_ = 0;
  // The exchange lets the resume event run only on the change from idle to active, not on every
  // tap.
  if (std::exchange(idle_, false)) ResumeOperationEvent();
}

void GameManager::WatchForIdleness() {
  if (Input::PointerDown()) StopIdling();
  // The exchange stands first so that the flag is used up even while the player is idle.
  if (std::exchange(ignore_check_, false) || idle_) return;
  // At 60 steps a second the limit would be 72,000 counted updates, and the next one would make
  // the player idle.
  if (++steps_since_click_ > kIdleSeconds * Clock::kStepsPerSecond) {
    idle_ = true;
    OnNoOperationEvent();
  }
}

void GameManager::OnNoOperationEvent() { SaveSession(); }

void GameManager::ResumeOperationEvent() {
  TimeManager::Instance().RequestServerTimeForPause(false);
}

}  // namespace doorstep
