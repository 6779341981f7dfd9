/*
 * Fills the places of a room's lease and, once it is signed, turns the candidates into tenants on
 * their way. AddCandidate and RemoveCandidate change places_ until Sign collects the deposit,
 * registers the candidates with RenterManager, puts them in a vehicle and empties the places. A
 * candidate keeps its index when another place is emptied, and that index goes to RenterManager
 * with it.
 */
#include "rooms/recruiting/contract.h"

#include <algorithm>

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/tenant/renter_state_data.h"
#include "characters/vehicle/car_state_data.h"
#include "config/districts.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/guide_answers.h"
#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/util/ut_helper.h"
#include "economy/currency_reasons.h"
#include "events/missions/mission_manager.h"
#include "platform/base/random.h"
#include "platform/scene/template.h"
#include "rooms/district_state.h"
#include "rooms/room_info.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_names.h"

namespace doorstep {
namespace {

constexpr float kDepositHours = 2;
constexpr int kMixedCouplePercent = 70;

// A district that does not exist, or names none, sends a car.
std::string VehicleOf(int district_id) {
  const BigSceneRow district = FindDistrict(district_id);
  const std::string vehicle = district ? district.ArrivalVehicle() : "";
  return vehicle.empty() ? "car" : vehicle;
}

bool IsTaken(const std::optional<RenterRecruitInfo>& place) { return place.has_value(); }

}  // namespace

Contract::Contract(Ref<RoomInfo> room) : room_(room), places_(room->max_renter_num) {}

bool Contract::IsEmpty() const { return std::ranges::none_of(places_, IsTaken); }

bool Contract::IsFull() const { return std::ranges::all_of(places_, IsTaken); }

float Contract::Deposit() const { return UT_Helper::CM2M(room_->TotalEarning() * kDepositHours); }

void Contract::AddCandidate(int career) {
  const auto free = std::ranges::find_if_not(places_, IsTaken);
  if (free == places_.end()) return;
  RenterRecruitInfo& newcomer = free->emplace(career, room_->RoomID());
  // Only a room for two is adjusted, and only when this newcomer fills it. A roll below 70 gives
  // the newcomer the gender opposite to the partner's; a roll of 70 or more keeps the one drawn.
  // Say place 0 was emptied and place 1 holds a woman: the newcomer lands in place 0, the partner
  // is read from place 1, and a roll of 40 makes the newcomer a man.
  if (places_.size() != 2 || !IsFull() || Random::Range(0, 100) >= kMixedCouplePercent) return;
  const RenterRecruitInfo& partner = *places_[free == places_.begin() ? 1 : 0];
  newcomer.SpecificGender(partner.Gender() == kFemale ? kMale : kFemale);
}

void Contract::RemoveCandidate(int place) {
  if (place >= 0 && place < std::ssize(places_)) places_[place].reset();
}

void Contract::Sign() {
  if (IsEmpty()) return;
  GameManager::Instance()->RefreshCoin(Deposit(), GoldReason::RenterCheckIn);
  // Must run before the loop below, which empties the places that this reads.
  GenerateOnePlayer();
  for (std::optional<RenterRecruitInfo>& place : places_) {
    if (!place) continue;
    if (const auto missions = MissionManager::Instance()) {
      missions->NotifyRecruitMission(place->Career());
    }
    RenterManager::AddZhaomuTotalNum(place->Career(), 1);
    place.reset();
  }
  room_->UpdateRoomBelongZoneOccupancyRate();
}

void Contract::GenerateOnePlayer() const {
  const Ref<RenterManager> roster = RenterManager::Instance();
  std::vector<int> ids;
  for (int i = 0; i < std::ssize(places_); ++i) {
    // The tenants are registered before a vehicle is tried, so the move-in stands even when no
    // vehicle can be made.
    if (places_[i]) ids.push_back(roster->ComeNewRenter(room_->RoomID(), *places_[i], i));
  }

  // With no vehicle, the tenants appear when the district is next entered.
  const Ref<StateCommonPathfindingPoints> points = StateCommonPathfindingPoints::Instance();
  const auto car =
      Instantiate<CarStateData>(VehicleOf(CurrentDistrictID()), points->renter_parent_trans);
  if (!car) return;
  const int zone_id = room_->belong_zone_id;
  car->SetPosition(points->take_renter_vehicle_trans.at(points->ZoneIndex(zone_id))->Position());
  if (TutorialShowing() && !TutorialOnSatisfactionChain()) {
    CameraMoveController::Instance()->SetGuideFollow(car->CarFollowBone(), 21, false);
  }
  car->Init(zone_id);
  for (const int id : ids) {
    const Ref<RenterStateData> renter = roster->SpawnOneRenter(roster->RenterMap().at(id));
    // A tenant who cannot be spawned is only missing from the car; the registration above still
    // holds.
    if (!renter) continue;
    renter->SetRenterSpawnState();
    car->AddPlayerData(id, renter);
  }
  room_->SetCheckInCar(car);
}

}  // namespace doorstep
