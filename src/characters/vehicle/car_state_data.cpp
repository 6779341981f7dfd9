/*
 * Drives a vehicle through its visit with two clips. The data object holds the passengers and the
 * zone, while the state picks the zone's clips and answers their events. The arrival clip's event
 * lets the passengers out, its end starts a short wait, and the end of the departure clip destroys
 * the vehicle. Init has to set the zone before the state begins, as the clips and the sorting are
 * chosen from it.
 */
#include "characters/vehicle/car_state_data.h"

#include <algorithm>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/tenant/renter_state_data.h"
#include "config/districts.h"
#include "core/session/time_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/audio/audio_emitter.h"
#include "rooms/room_info.h"
#include "rooms/tenants/renter_manager.h"
#include "save/values/game.h"
#include "save/values/settings.h"

namespace doorstep {
namespace {

constexpr float kWaitAtKerb = 1;
constexpr int kStreetOrder = 3;
constexpr int kRaisedOrder = 20;

// How the district being played sorts its cars; one that does not exist leaves them be.
bool RaisedRoads() {
  const BigSceneRow district = GameDataManager::CurrentDistrict();
  return district && district.RaisedRoads();
}

bool StreetCars() {
  const BigSceneRow district = GameDataManager::CurrentDistrict();
  return district && district.StreetCars();
}

}  // namespace

void CarStateData::OnCreate() {
  animator_->AddState<CarState>("Drive");
  animator_->SetDefaultState("Drive");
}

void CarStateData::OnLateUpdate() {
  if (body_) body_->SetSortOffset(car_follow_bone_->Position().y - body_->Position().y);
}

void CarStateData::Init(int zone_id) {
  zone_id_ = zone_id;
  SetFirstInit(false);
  if (!event_emitter_) return;
  // Muted sounds switch the emitter off, and the check below then skips Play.
  event_emitter_->SetActive(!Audio::IsMuted(AudioBus::kSounds));
  event_emitter_->SetVolume(GameDataManager::SoundVolumes());
  if (event_emitter_->ActiveAndEnabled()) event_emitter_->Play();
}

void CarStateData::AddPlayerData(int renter_id, Ref<RenterStateData> renter) {
  if (std::ranges::count(in_car_renters_, renter_id, &Passenger::id) > 0) return;
  in_car_renters_.push_back({renter_id, renter});
}

void CarStateData::RenterGetOffCar() {
  // The list is kept after they get out, so LeaveRenter can still find them.
  for (const auto& [id, renter] : in_car_renters_) {
    RenterManager::Instance()->SpawnOneRenterCheckIn(id, renter);
  }
}

void CarStateData::LeaveRenter() {
  // The list is emptied before the loop, so a second call finds nobody. Each room lets go of its
  // tenant before that tenant is deleted, since both the room and the record are reached through
  // it.
  for (const auto& [id, renter] : std::exchange(in_car_renters_, {})) {
    if (!renter) continue;
    renter->OwnRoom()->SetRenter(nullptr, renter->CurRenterSpawnData());
    RenterManager::Instance()->DeleteOneRenter(renter);
  }
}

std::string CarState::ClipName(const char* stem) const {
  // Index 0 uses the bare stem and later ones count from 2: index 1 turns "rc" into "rc_2".
  return zone_index_ == 0 ? stem : Concat(stem, "_", zone_index_ + 1);
}

void CarState::SetNormalAction() {
  car_state_data_ = CurRoleAs<CarStateData>();
  zone_index_ = StateCommonPathfindingPoints::ZoneIndex(car_state_data_->ZoneID());
  SkeletonAnimation& figure = *car_state_data_->SkeletonAnim();
  // The handlers are attached before the clip starts, so none of its events is missed.
  figure.on_event.Add(this, &CarState::OnEvent);
  figure.on_complete.Add(this, &CarState::OnComplete);
  const bool raised = RaisedRoads();
  if (zone_index_ == 1) SortAs(BuildingLayer::Default, raised ? kRaisedOrder : kStreetOrder);
  if (zone_index_ == 2 && raised) SortAs(BuildingLayer::Floor0, kRaisedOrder);
  SetAnimByName(ClipName("rc"), false);
}

void CarState::OnEvent(const std::string& name) {
  if (name != "xc") return;
  const int zone = car_state_data_->ZoneID();
  // This tests the zone's id, not the index that chooses the clips. Zones 2 to 6 get order 21, one
  // above the raised order.
  if (zone >= 2 && zone <= 6) SortAs(BuildingLayer::Floor1, kRaisedOrder + 1);
  car_state_data_->RenterGetOffCar();
}

void CarState::OnComplete(const std::string& clip) {
  if (clip == ClipName("rc")) {
    TimeManager::Instance().RegisterDelayFuncEvent(this, kWaitAtKerb, &CarState::Depart);
  } else if (clip == ClipName("tc")) {
    car_state_data_->DestroyObject();
  }
}

void CarState::Depart() {
  if (StreetCars()) SortAs(BuildingLayer::Default, kStreetOrder);
  // This comes second so that it wins at index 1 when the district has both street cars and raised
  // roads: the order ends as 20, not 3.
  if (RaisedRoads() && zone_index_ == 1) SortAs(BuildingLayer::Default, kRaisedOrder);
  SetAnimByName(ClipName("tc"), false);
}

void CarState::SortAs(BuildingLayer layer, int order) const {
  car_state_data_->SetRendererLayer(layer, order, true);
}

REGISTER_COMPONENT(CarStateData, Animator);

}  // namespace doorstep
