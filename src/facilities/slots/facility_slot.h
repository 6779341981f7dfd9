#pragma once

#include <cstdint>

#include "platform/render/collider.h"
#include "platform/scene/parts.h"
#include "platform/scene/template.h"
#include "tables/enums.h"

namespace doorstep {

class FacilityBuild;
class RoomBuildingCdShow;

// Which way round a shop is placed on its plot.
enum class ESlotDirectionType { LEFT, RIGHT };
bool ParseValue(std::string_view text, ESlotDirectionType& value);

// A plot on which a shop can stand. It shows the empty plot, the countdown of a construction, or
// the shop; it starts constructions, completes them (also those whose time ran out while the game
// was closed), removes the shop, and upgrades it by removing it and building its next level. It
// never touches the coins: the panels charge first.
//
// Attributes: SlotId, BelongToZone, CurSlotType, SlotDirection, BuildingLayer, AutoLayer, and the
// objects SlotObj, FacilityParent, CDShowPos, AddFacilityObj, EmployeeHomeTrans,
// RenterEnterQueueTrans; UpgradeTips is a template.
class FacilitySlot : public Component {
 public:
  int SlotId() const { return slot_id_; }
  int BelongToZone() const { return belong_to_zone_; }
  ESlotType CurSlotType() const { return cur_slot_type_; }
  ESlotDirectionType SlotDirection() const { return slot_direction_; }
  BuildingLayer GetBuildingLayer() const { return building_layer_; }
  bool AutoLayer() const { return auto_layer_; }
  Ref<Object> EmployeeHomeTrans() const { return employee_home_trans_; }
  Ref<Object> RenterEnterQueueTrans() const { return renter_enter_queue_trans_; }
  Ref<Object> CDShowPos() const { return cd_show_pos_; }

  void InitSlot();
  void RefreshBuildInfo();
  // Seconds of server time; 0 when nothing is being built or the time is up.
  int64_t GetRemainTime() const;
  int GetFacilityId() const;
  void GetSlotBuildInfo(int64_t& end_time, int& building_facility_id) const;
  void SaveFacilityId(int facility_id) const;
  // Starts the construction of that shop, or with 0 or less clears the one that runs.
  void SaveSlotBuildInfo(int facility_id);
  void OnSlotBuildFacility(int facility_id) { SaveSlotBuildInfo(facility_id); }
  void OnCompleteBuild();
  void RefreshSlotUI(int facility_id);
  void OnRemoveFacility();
  // The id is the next level's.
  void OnUpgradeFacility(int facility_id);
  // A watched video takes ten minutes off.
  void ReduceBuildTime();

  Ref<FacilityBuild> GetFacilityBuild() const { return cur_facility_build_; }
  Ref<RoomBuildingCdShow> GetFacilityBuildingCd() const { return building_cd_; }
  bool bHasFacilityBuild() const;
  int CurSlotBuildFacilityId() const;
  Ref<Object> GetSlotTrans() const { return slot_obj_; }
  int CurBuildingFacilityId() const { return cur_building_facility_id_; }

  void OpenBuildFacilityUI() const;
  void OpenBuildFaciltiyUI_Mouse() const;
  void OnGuideTargetClick() const { OpenBuildFacilityUI(); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { RefreshBuildInfo(); }
  void FinishBuild();
  void OnPress();
  void OnRelease();
  bool CanTap() const;

  Value<int> slot_id_{this, "SlotId"};
  Value<int> belong_to_zone_{this, "BelongToZone", 1};
  Value<ESlotType> cur_slot_type_{this, "CurSlotType", ESlotType::Small};
  Value<ESlotDirectionType> slot_direction_{this, "SlotDirection", ESlotDirectionType::LEFT};
  Value<BuildingLayer> building_layer_{this, "BuildingLayer", BuildingLayer::Floor0};
  Value<bool> auto_layer_{this, "AutoLayer"};
  Value<Template> upgrade_tips_{this, "UpgradeTips"};
  Link<Object> slot_obj_{this, "SlotObj"};
  Link<Object> facility_parent_{this, "FacilityParent"};
  Link<Object> cd_show_pos_{this, "CDShowPos"};
  Link<Object> add_facility_obj_{this, "AddFacilityObj"};
  Link<Object> employee_home_trans_{this, "EmployeeHomeTrans"};
  Link<Object> renter_enter_queue_trans_{this, "RenterEnterQueueTrans"};
  Child<Collider> collider2d_{this, "."};

  Ref<FacilityBuild> cur_facility_build_;
  Ref<Object> cur_upgrade_tips_;
  int cur_building_facility_id_ = 0;
  int64_t build_end_time_ = 0;
  Ref<RoomBuildingCdShow> building_cd_;
  Vec2 mouse_position_{0};
};

// Whole seconds of the server's clock, in which constructions are timed.
int64_t ServerSecondsNow();

}  // namespace doorstep
