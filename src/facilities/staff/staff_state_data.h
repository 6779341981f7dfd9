#pragma once

#include <functional>
#include <string>
#include <vector>

#include "characters/role_state_data.h"
#include "facilities/building/facility_build.h"
#include "facilities/queue/queue_info.h"
#include "tables/enums.h"

namespace doorstep {

class PublicServiceBuild;
class SkeletonAnimation;

enum class StaffStateType { Idle, GoWork, GoHome, Working };

// One of a shop's or an amenity's staff. Its day has three entries: the walk to work, which may
// start an hour before the shift, the shift at its work position, and the walk home. Once a game
// minute it looks at the clock and moves on through its animator's states "GoWork", "Working" and
// "GoHome"; it never goes home while its building still has visitors.
//
// Attributes: StaffType, the kind of shop whose skins and clips it has; the optional HudongAnim
// and QiPaoAnim are the skeletons of its overlay and its bubble, and MusicGo an object with an
// AudioEmitter, a singer's song or a DJ's set.
class StaffStateData : public RoleStateData, public IQueueStaff {
 public:
  struct StateTimeData {
    TimeData time;
    StaffStateType state_type = StaffStateType::Idle;
  };

  // Set by the owner.
  Vec2 FacilityOpenPos{0};
  Vec2 StaffHomePos{0};
  int WorkBeginTime = 0;
  int WorkEndTime = 0;
  int EmployeeId = 0;
  bool NewQueue = false;
  std::function<void(StaffStateData&, const std::string&)> OnCompleteAnimCallback;

  // What the service steps ask of it.
  RoleStateData& StaffRole() override { return *this; }
  int ServingInteractionRegularId() const override { return serving_interaction_regular_id_; }
  void SetServingInteractionRegularId(int id) override { serving_interaction_regular_id_ = id; }
  Vec2 StaffWorkPos() const override { return staff_work_pos_; }
  void SetStaffWorkPos(Vec2 position) { staff_work_pos_ = position; }
  // Its number among the building's staff of its row, from 0.
  int StaffIndex() const override { return staff_index_; }
  void SetStaffIndex(int index) { staff_index_ = index; }

  EFacilityType StaffType() const { return staff_type_; }
  StaffStateType CurStaffState() const { return cur_staff_state_; }
  bool Fired() const { return fired_; }
  bool InWorkingPos() const override { return in_working_pos_; }
  void SetInWorkingPos(bool in_place) { in_working_pos_ = in_place; }
  const std::vector<StateTimeData>& StateTimeList() const { return state_time_list_; }
  int TargetStateIdx() const { return target_state_idx_; }

  // The owner; exactly one of these two is set.
  Ref<FacilityBuild> OwnerFacility() const { return owner_facility_; }
  Ref<PublicServiceBuild> OwnerPublicService() const { return owner_public_service_; }
  // False for an owner that is neither.
  bool SetStaffWorkQueue(Ref<IQueueInfo> owner);

  void Init() override;
  void DetermineStaffStoreNextAction();
  void GoToNextState() override;
  void SetPlayerIdle() override;
  void SetAndResetOtherTriggers(std::string_view trigger_name) override;
  // Sends it home for good, or with `for_destroy` first puts it at the door.
  void SetStaffFired(bool for_destroy);

  void SetStaffSkin();
  void RefreshStaffSkin(std::string_view skin_name);
  void RefreshStaffSkin();

  static StateTimeData GetStateTimeData(int64_t begin_time, int64_t end_time,
                                        StaffStateType state_type, std::string trigger_name);
  const StateTimeData* GetCurStateTimeData() const;

  void SetRenterWalkAnim(bool back, bool flip_x) override;
  void SetRenterAnimFlipReset(int flip) override;
  void PlayQipaoAnim() override;
  void PlayConsumeAnim(int kind);
  // What it sounds while it performs, if anything; switched on and off by its steps.
  Ref<Object> MusicGo() const override { return music_go_; }
  void Set3DMusicVol();

  // What the walks do with the building.
  bool OwnerIsFacility() const { return static_cast<bool>(owner_facility_); }
  bool OwnerHasServiceTarget() const;
  // A shop's sign: NoEmployee while it lacks staff or points, else the state given.
  void RefreshOwnerShowState(eFacilityShowStateType when_staffed);
  BuildingLayer OwnerFloor() const;
  int WorkOrder() const;

 protected:
  void OnCreate() override;

 private:
  void BindOwner();
  void OnAnimationEvent(const std::string& name);
  void OnAnimationComplete(const std::string& name);
  void PlayPetShopIdle();

  Value<EFacilityType> staff_type_{this, "StaffType", EFacilityType::Food};
  Link<SkeletonAnimation> hudong_anim_{this, "HudongAnim"};
  Link<SkeletonAnimation> qipao_anim_{this, "QiPaoAnim"};
  Link<Object> music_go_{this, "MusicGo"};

  StaffStateType cur_staff_state_ = StaffStateType::Idle;
  std::vector<StateTimeData> state_time_list_;
  int cur_state_data_idx_ = -1;
  int target_state_idx_ = -1;
  bool fired_ = false;
  bool in_working_pos_ = false;
  Vec2 staff_work_pos_{0};
  int staff_index_ = 0;
  int serving_interaction_regular_id_ = 0;
  Ref<FacilityBuild> owner_facility_;
  Ref<PublicServiceBuild> owner_public_service_;
};

}  // namespace doorstep
