#pragma once

#include <string>
#include <vector>

#include "facilities/venues/venue_build.h"
#include "tables/enums.h"

namespace doorstep {

class AudioEmitter;
class FurnitureItemBase;
class PublicServiceSlot;
class RenterStateData;
class StaffStateData;

// A free amenity, as its plot places it. Beside what every venue's building does, it replaces its
// stations (the interactive object) as its stage and capacity grow, and plays its sounds; it
// charges nothing and is always open. Only its light mask follows the power.
//
// Attributes: those of every venue's building, and UseNewQueue, PublicServiceID; the optional lists
// ServiceTransList, FestivalStageList and ExEventEmitterList; the object InterActiveTrans and the
// optional EventEmitter and MaskLight.
class PublicServiceBuild final : public VenueBuild {
 public:
  Ref<PublicServiceSlot> OwnerSlot() const { return owner_slot_; }
  int PublicServiceId() const { return venue_id_; }
  int TemplatePublicServiceID() const { return template_public_service_id_; }
  bool UseNewQueue() const { return use_new_queue_; }
  EPublicServiceType CurPublicServiceType() const { return cur_public_service_type_; }
  int InteractivePosCount() const { return capacity_; }
  Ref<FurnitureItemBase> CurInteractiveItemBase() const { return cur_interactive_item_base_; }
  Ref<Object> CurInteractiveObj() const { return cur_interactive_obj_; }
  std::vector<Ref<AudioEmitter>> SoundEmitters() const;

  void InitPublicServiceBuild(Ref<PublicServiceSlot> slot, int public_service_id);
  void RefreshPublicServiceAbilityData(const std::vector<int>& furniture_id_list);
  void RefreshConsumePointList() const { DispatchPointsChanged(); }
  void SetPublicServiceStage(int stage_index) {
    SetStage(stage_index);
    ShowFestivalStage();
  }
  void RefreshInteractiveObj();
  void RefreshPreviewState(bool preview);
  void SetPublicServiceFestivalState(bool state);
  // The festival's dress of the stage that shows, inside the festival's look, so that a stage
  // raised during the festival wears its own.
  void ShowFestivalStage() const;
  Ref<Object> GetCameraFollowConsumePointTrans() const;
  Ref<Object> GetCameraFollowInteractiveTrans() const;
  Ref<Object> GetServiceTrans(int idx) const;
  int GetCurrentStage() const { return Stage(); }
  void OnSoundVolChange();
  void Set3DMusicVol(float volume);
  void Set3DMusicState(bool play);
  void PowerSystemChange(bool has_power) override;
  void OpenPublicServiceUpdateUI();
  void OnClosePublicServiceUpdateUI();

  // Staff

  Vec2 GetEmployeeWorkPos(int employee_id, int idx) const { return WorkPosition(employee_id, idx); }
  int GetEmployeeCount(int employee_id) const { return StaffCountOf(employee_id); }
  void SetStaffData(StaffStateData& staff) const;

  // What the queue asks of its owner. It charges nothing, and has no shopkeeper.

  QueueType GetQueueType() const override { return QueueType::PublicService; }
  std::vector<int> GetInteractionRegularList() const override;
  int GetConsumeOpenCount(int /*cfg_id*/) const override { return capacity_; }
  void ShowServiceTalking(Ref<RenterStateData> role) override;
  void NotifyReceptionMission() const override;
  float GetQueueInteractionTime(int /*update_type*/) const override;

 private:
  std::optional<VenuePiece> PieceOf(int furniture_id) const override;
  int SavedStage() const override;
  std::vector<int> ConsumeIds() const override;
  void OpenPanel() override { OpenPublicServiceUpdateUI(); }
  void OnPointsOwned() override { RefreshConsumePointList(); }
  void OnStageShown() override { RefreshInteractiveObj(); }

  Value<bool> use_new_queue_{this, "UseNewQueue"};
  Value<int> template_public_service_id_{this, "PublicServiceID"};
  Links<Object> service_trans_list_{this, "ServiceTransList"};
  Links<Object> festival_stage_list_{this, "FestivalStageList"};
  Links<AudioEmitter> ex_event_emitter_list_{this, "ExEventEmitterList"};
  Link<Object> inter_active_trans_{this, "InterActiveTrans"};
  Link<AudioEmitter> event_emitter_{this, "EventEmitter"};
  Link<Object> mask_light_{this, "MaskLight"};

  Ref<PublicServiceSlot> owner_slot_;
  EPublicServiceType cur_public_service_type_ = EPublicServiceType::SquareDance;
  Ref<Object> cur_interactive_obj_;
  Ref<FurnitureItemBase> cur_interactive_item_base_;
};

}  // namespace doorstep
