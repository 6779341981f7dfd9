#pragma once

#include <map>
#include <string>
#include <vector>

#include "facilities/queue/queue_info.h"
#include "platform/render/collider.h"
#include "platform/scene/parts.h"
#include "tables/enums.h"

namespace doorstep {

class AudioEmitter;
class FurnitureItemBase;
class NewCommonPointsQueue;
class PublicServiceSlot;
class RenterStateData;
class SpriteRenderer;
class StaffStateData;

// A free amenity, as its plot places it. Like a shop it turns its pieces into figures, keeps its
// staff and answers its queue; but it charges nothing, is always open, and replaces its stations
// (the interactive object) as its stage and capacity grow. Only its light mask follows the power.
//
// Attributes: UseNewQueue, PublicServiceID; the lists ConsumePointList, RenterQueueTransList,
// StageList and the optional ServiceTransList, EventTransList, FestivalStageList and
// ExEventEmitterList; the objects RenterQueueParentObj, CameraFollowTargetTrans, InterActiveTrans
// and the optional EventEmitter, MaskLight and FestivalObj. Data as a shop's gives the work
// positions.
class PublicServiceBuild : public Component, public IQueueInfo {
 public:
  Ref<PublicServiceSlot> OwnerSlot() const { return owner_slot_; }
  int PublicServiceId() const { return public_service_id_; }
  int TemplatePublicServiceID() const { return template_public_service_id_; }
  bool UseNewQueue() const { return use_new_queue_; }
  EPublicServiceType CurPublicServiceType() const { return cur_public_service_type_; }
  int InteractivePosCount() const { return interactive_pos_count_; }
  int ServerTime() const { return server_time_; }
  int QueueCount() const { return queue_count_; }
  Ref<FurnitureItemBase> CurInteractiveItemBase() const { return cur_interactive_item_base_; }
  Ref<Object> CurInteractiveObj() const { return cur_interactive_obj_; }
  std::vector<Ref<AudioEmitter>> SoundEmitters() const;

  void InitPublicServiceBuild(Ref<PublicServiceSlot> slot, int public_service_id);
  void RefreshPublicServiceAbilityData(const std::vector<int>& furniture_id_list);
  void InitNewQueueInfo();
  void RefreshConsumePointList();
  void SetPublicServiceStage(int stage_index);
  void RefreshInteractiveObj();
  void RefreshPreviewState(bool preview);
  void SetPublicServiceFestivalState(bool state);
  void SetRenterQueueVisibleState(bool show_queue, bool show_next);
  void SetNextQueueAnimVisible(bool show);
  Ref<Object> GetCameraFollowQueue() const;
  Ref<Object> GetCameraFollowConsumePointTrans() const;
  Ref<Object> GetCameraFollowInteractiveTrans() const;
  Ref<Object> GetServiceTrans(int idx) const;
  Ref<Object> GetRndEventServiceTrans(int idx) const;
  int GetFurnitureIdByUpdateType(int update_type) const;
  int GetFurnitureLevelByUpdateType(int update_type) const;
  int GetCurrentStage() const { return cur_stage_idx_; }
  void OnSoundVolChange();
  void Set3DMusicVol(float volume);
  void Set3DMusicState(bool play);
  void PowerSystemChange(bool has_power);
  void OpenPublicServiceUpdateUI();
  void OnClosePublicServiceUpdateUI();

  // Staff

  Vec2 GetEmployeeWorkPos(int employee_id, int idx) const;
  int GetEmployeeCount(int employee_id) const;
  void SetEmployeeForNewQueue(Ref<StaffStateData> staff, int employee_id);
  Ref<IQueueStaff> GetEmployeeByIdx(int cfg_id, int idx) const override;
  void SetStaffData(StaffStateData& staff) const;
  std::vector<Ref<StaffStateData>> AllStaff() const;

  // What the queue asks of its owner. It charges nothing, and has no shopkeeper.

  Ref<NewCommonPointsQueue> NewPointsQueue() const;
  QueueType GetQueueType() const override { return QueueType::PublicService; }
  std::vector<Ref<ConsumePointBase>> GetConsumePointList() const override;
  int GetQueueOwnerId() const override { return public_service_id_; }
  int GetQueueOwnerStage() const override;
  int GetMaxQueueCount() const override { return queue_count_; }
  std::vector<int> GetInteractionRegularList() const override;
  int GetConsumeOpenCount(int /*cfg_id*/) const override { return interactive_pos_count_; }
  int GetHiredEmployeeCount(int cfg_id) const override;
  void ShowServiceTalking(Ref<RenterStateData> role) override;
  void NotifyReceptionMission() const override;
  float GetQueueInteractionTime(int /*update_type*/) const override;
  bool HasServiceTarget() const override;

 private:
  void Load(const Attributes& attributes) override;
  void OnCreate() override;
  void ShowLooks() const;
  void OnPress();
  void OnRelease();

  Value<bool> use_new_queue_{this, "UseNewQueue"};
  Value<int> template_public_service_id_{this, "PublicServiceID"};
  Links<Object> consume_point_list_{this, "ConsumePointList"};  // Each holds a point.
  Links<Object> renter_queue_trans_list_{this, "RenterQueueTransList"};
  Links<Object> service_trans_list_{this, "ServiceTransList"};
  Links<Object> event_trans_list_{this, "EventTransList"};
  Links<Object> stage_list_{this, "StageList"};
  Links<Object> festival_stage_list_{this, "FestivalStageList"};
  Links<AudioEmitter> ex_event_emitter_list_{this, "ExEventEmitterList"};
  Link<Object> renter_queue_parent_obj_{this, "RenterQueueParentObj"};
  Link<Object> camera_follow_target_trans_{this, "CameraFollowTargetTrans"};
  Link<Object> inter_active_trans_{this, "InterActiveTrans"};
  Link<AudioEmitter> event_emitter_{this, "EventEmitter"};
  Link<Object> mask_light_{this, "MaskLight"};
  Link<Object> festival_obj_{this, "FestivalObj"};
  OptionalChild<Collider> collider_{this, "."};

  std::vector<std::pair<int, std::vector<Ref<Object>>>> employee_work_trans_list_;
  std::map<int, std::vector<Ref<StaffStateData>>> staff_info_dic_;
  std::vector<Ref<SpriteRenderer>> renter_queue_renderer_list_;

  Ref<PublicServiceSlot> owner_slot_;
  int public_service_id_ = 0;
  EPublicServiceType cur_public_service_type_ = EPublicServiceType::SquareDance;
  int interactive_pos_count_ = 0;
  int server_time_ = 0;
  int queue_count_ = 0;
  std::map<int, int> furniture_type_level_dic_;
  std::map<int, int> furniture_type_furniture_id_dic_;
  Ref<Object> cur_interactive_obj_;
  Ref<FurnitureItemBase> cur_interactive_item_base_;
  int cur_stage_idx_ = 0;
  Vec2 mouse_position_{0};
};

}  // namespace doorstep
