#pragma once

#include <string>
#include <vector>

#include "characters/path_finding.h"
#include "platform/audio/audio_emitter.h"
#include "platform/render/renderer.h"

namespace doorstep {

// The vehicle that brings new tenants. It does not walk the grid: its route is inside its clips, a
// pair for each zone of the district. Its child "Follow" keeps to the body, for the camera and the
// engine's sound. A figure inside the sorting group "Body" is sorted by where it has got to.
class CarStateData : public RoleStateData {
 public:
  using RoleStateData::Init;
  void Init(int zone_id);
  int ZoneID() const { return zone_id_; }
  void SetZoneID(int zone_id) { zone_id_ = zone_id; }
  Ref<Object> CarFollowBone() const { return car_follow_bone_; }

  void AddPlayerData(int renter_id, Ref<RenterStateData> renter);
  void RenterGetOffCar();
  // The tenancy has ended already: the passengers vanish, even those who have got out.
  void LeaveRenter();

 private:
  struct Passenger {
    int id;
    Ref<RenterStateData> renter;
  };

  void OnCreate() override;
  void OnLateUpdate() override;

  Child<Object> car_follow_bone_{this, "Follow"};
  OptionalChild<SortingGroup> body_{this, "Body"};
  OptionalChild<AudioEmitter> event_emitter_{this, "Engine"};
  int zone_id_ = 0;
  std::vector<Passenger> in_car_renters_;
};

// The vehicle's only state: it drives in, drops its passengers, waits a moment and drives off.
class CarState : public PathFinding {
 private:
  void SetNormalAction() override;
  void OnEvent(const std::string& name);
  void OnComplete(const std::string& clip);
  void Depart();
  // Has no effect on a figure that is in a sorting group of its own.
  void SortAs(BuildingLayer layer, int order) const;
  // Of the clips for the vehicle's zone.
  std::string ClipName(const char* stem) const;

  Ref<CarStateData> car_state_data_;
  int zone_index_ = 0;
};

}  // namespace doorstep
