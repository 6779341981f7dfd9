#pragma once

#include <cstdint>

#include "platform/render/collider.h"
#include "platform/scene/parts.h"

namespace doorstep {

class PublicServiceBuild;
class RoomBuildingCdShow;

// The plot of one amenity, named by the plot itself. The amenity is built once, on a timer, and
// then stays. Its saved end time is 0 before, the second at which the work ends during, and -1
// after.
//
// Attributes: SlotId, PublicServiceID, BelongToZone, and the objects SlotObj, PSParent, CDShowPos,
// RenterEnterQueueTrans and EmployeeHomeTrans.
class PublicServiceSlot : public Component {
 public:
  int SlotId() const { return slot_id_; }
  int PublicServiceID() const { return public_service_id_; }
  int BelongToZone() const { return belong_to_zone_; }
  Ref<Object> EmployeeHomeTrans() const { return employee_home_trans_; }
  Ref<Object> RenterEnterQueueTrans() const { return renter_enter_queue_trans_; }
  Ref<Object> CDShowPos() const { return cd_show_pos_; }

  void InitSlot();
  void RefreshBuildInfo();
  // -1 before it is started, 0 once built or its time is up, otherwise the seconds left.
  int64_t GetRemainTime() const;
  int64_t GetSlotBuildInfo() const;
  void SetSlotBuildInfo(int64_t end_time) const;
  void SaveSlotBuildInfo(bool complete);
  void OnSlotBuildFacility() { SaveSlotBuildInfo(false); }
  void OnCompleteBuild();
  void RefreshSlotUI(int public_service_id);
  void ReduceBuildTime();

  Ref<PublicServiceBuild> GetPublicServiceBuild() const { return cur_public_service_build_; }
  Ref<RoomBuildingCdShow> GetPublicServiceBuildingCd() const { return building_cd_; }
  Ref<Object> GetSlotTrans() const { return slot_obj_; }
  bool bHasFacilityBuild() const { return cur_public_service_build_ || building_cd_; }
  void OpenManagementUI() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { RefreshBuildInfo(); }
  void FinishBuild();
  void OnPress();
  void OnRelease();

  Value<int> slot_id_{this, "SlotId"};
  Value<int> public_service_id_{this, "PublicServiceID"};
  Value<int> belong_to_zone_{this, "BelongToZone", 1};
  Link<Object> slot_obj_{this, "SlotObj"};
  Link<Object> ps_parent_{this, "PSParent"};
  Link<Object> cd_show_pos_{this, "CDShowPos"};
  Link<Object> renter_enter_queue_trans_{this, "RenterEnterQueueTrans"};
  Link<Object> employee_home_trans_{this, "EmployeeHomeTrans"};
  Child<Collider> collider2d_{this, "."};

  Ref<PublicServiceBuild> cur_public_service_build_;
  int64_t build_end_time_ = 0;
  Ref<RoomBuildingCdShow> building_cd_;
  Vec2 mouse_position_{0};
};

}  // namespace doorstep
