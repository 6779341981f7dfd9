#pragma once

#include <map>
#include <string>
#include <vector>

#include "facilities/queue/queue_info.h"
#include "platform/render/collider.h"
#include "platform/scene/parts.h"
#include "tables/enums.h"

namespace doorstep {

class FacilitySlot;
class NewCommonPointsQueue;
class RenterStateData;
class SpriteRenderer;
class StaffStateData;

enum class eFacilityShowStateType { None, NoEmployee, OpenTime, CloseTime };

// A shop, as its plot places it. It turns its pieces into its figures (price, service times, queue
// places, stage progress), shows whether it is open, shut for the night or short of staff, keeps
// its staff, and answers its queue and the staff and point counts.
//
// Attributes: ConsumePointList, RenterQueueTransList, StageList and the optional EventTransList
// and SeatObjs are lists; RenterQueueParentObj, CameraFollowTargetTrans and the optional signs
// FacilityCloseState, FacilityNoEmployeeState, FacilityCloseLightState, FacilityNameBoard_Open,
// FacilityNameBoard_Close, LeaderParentTrans, BuffParentTrans, LeaderVFXObj and FestivalObj are
// objects. Data <employeeWorkTrans EmployeeId="" EmployeeWorkTransList=""/> gives each staff row
// its work positions.
class FacilityBuild : public Component, public IQueueInfo {
 public:
  Ref<FacilitySlot> OwnerSlot() const { return owner_slot_; }
  int FacilityId() const { return facility_id_; }
  EFacilityType CurFacilityType() const { return cur_facility_type_; }
  int CoinPerPerson() const { return coin_per_person_; }
  // Hundredths of a second.
  int ServerTime() const { return server_time_; }
  int QueueCount() const { return queue_count_; }
  float BuildProgress() const { return build_progress_; }
  int OpenTime() const { return open_time_; }
  int CloseTime() const { return close_time_; }
  eFacilityShowStateType CurShowState() const { return cur_show_state_; }
  const std::vector<int>& NewestFurnitureIdList() const { return newest_furniture_id_list_; }
  const std::vector<Ref<Object>>& ConsumePointList() const { return consume_point_list_; }

  void InitBuild(Ref<FacilitySlot> slot, int facility_id);
  void RefreshFacilityAbilityData(const std::vector<int>& furniture_id_list);
  void InitNewQueueInfo();
  void OnFacilityStageUpgrade(int stage_index);
  void SetFacilityStage(int stage_index);
  bool HasNextFacilityStage(int next_stage_index) const;
  void SetFacilityFestivalState(bool state);
  void RefreshAllStaffSkin();
  void SetRenderLayer(BuildingLayer layer);
  // Its queue lets everyone go; the plot calls it before it takes the shop away.
  void OnDestroyBuild();
  // Every staff member leaves the world at once.
  void RemoveAllStaff();
  std::string GetFacilityName() const;
  int GetFurnitureIdByUpdateType(int update_type) const;
  int GetFurnitureLevelByUpdateType(int update_type) const;
  Ref<FacilitySlot> GetFacilitySlot() const { return owner_slot_; }
  Ref<Object> GetRndEventServiceTrans(int idx) const;

  // Opening hours and what the shop shows

  bool IsFacilityInOpenTime() const;
  eFacilityShowStateType GetFacilityOpenTimeState() const;
  // Whether a kind of staff that must be hired has nobody, or a kind of point has none open.
  bool NoEmployeeStateNew() const;
  bool NoEmployeeState() const { return NoEmployeeStateNew(); }
  void RefreshFacilityShowState(eFacilityShowStateType target_type, bool update_ui_showing);
  void ChangeNoEmployeeState(bool on);
  bool IsFacilityOpen() const { return cur_show_state_ == eFacilityShowStateType::OpenTime; }
  bool IsFacilityAvailable() const { return cur_show_state_ != eFacilityShowStateType::NoEmployee; }
  void PowerSystemChange(bool has_power);
  void OpenUpdateFacilityUI();
  void OnCloseFacilityUpdateUI();

  // Staff, pay and costs

  void SetEmployeeForNewQueue(Ref<StaffStateData> staff, int employee_id);
  // -1 stands for the first kind that must be hired.
  int GetEmployeeCountNew(int employee_id) const;
  int GetEmployeeCount(int interaction_idx) const;
  Ref<IQueueStaff> GetEmployeeByIdx(int cfg_id, int idx) const override;
  // Takes the newest of that kind off the list.
  Ref<StaffStateData> GetOneEmployeeNew(int employee_id);
  Vec2 GetEmployeeWorkPosNew(int employee_id, int idx) const;
  void SetStaffData(StaffStateData& staff) const;
  int GetHiredEmployeeCount(int cfg_id) const override;
  int GetConsumeOpenCount(int cfg_id) const override;
  // Coins a game day.
  float GetSalaryPayNew() const;
  float GetSalaryPay() const { return GetSalaryPayNew(); }
  float GetMaintainPayNew() const;
  float GetMaintainPay() const { return GetMaintainPayNew(); }
  float GetAllCost() const { return GetMaintainPayNew() + GetSalaryPayNew(); }
  // Every staff member, kind by kind.
  std::vector<Ref<StaffStateData>> AllStaff() const;

  // What the queue asks of its owner.

  Ref<NewCommonPointsQueue> NewPointsQueue() const;
  QueueType GetQueueType() const override { return QueueType::Facility; }
  std::vector<Ref<ConsumePointBase>> GetConsumePointList() const override;
  int GetQueueOwnerId() const override { return facility_id_; }
  int GetQueueOwnerStage() const override;
  int GetMaxQueueCount() const override { return queue_count_; }
  std::vector<int> GetInteractionRegularList() const override;
  void ShowCrowdedTalking() const override;
  void ShowServiceTalking(Ref<RenterStateData> role) override;
  void NotifyReceptionMission() const override;
  // Seconds.
  float GetQueueInteractionTime(int update_type) const override;
  int GetConsumeGold() const override;
  int GetBaseConsumeGold() const override { return coin_per_person_; }
  bool HasServiceTarget() const override;
  // The shopkeeper stands at the counter, and each visitor served shows it.
  bool LeaderIsWorking() const override { return leader_is_working_; }
  // Called by the shopkeeper's view.
  void SetBuffVFX(bool is_show);

  // The queue's markers, shown while the panel is open.
  void SetRenterQueueVisibleState(bool show_queue, bool show_next);
  void SetNextQueueAnimVisible(bool show);
  Ref<Object> GetCameraFollowQueue() const;
  Ref<Object> CameraFollowTargetTrans() const { return camera_follow_target_trans_; }

 private:
  void Load(const Attributes& attributes) override;
  void OnCreate() override;
  void OnUpdate() override;
  std::vector<int> LoadFurnitureList() const;
  void ShowLooks() const;
  void OnPress();
  void OnRelease();

  Links<Object> consume_point_list_{this, "ConsumePointList"};  // Each holds a point.
  Links<Object> renter_queue_trans_list_{this, "RenterQueueTransList"};
  Links<Object> event_trans_list_{this, "EventTransList"};
  Links<Object> stage_list_{this, "StageList"};
  Links<Object> seat_objs_{this, "SeatObjs"};
  Link<Object> renter_queue_parent_obj_{this, "RenterQueueParentObj"};
  Link<Object> camera_follow_target_trans_{this, "CameraFollowTargetTrans"};
  Link<Object> facility_close_state_{this, "FacilityCloseState"};
  Link<Object> facility_no_employee_state_{this, "FacilityNoEmployeeState"};
  Link<Object> facility_close_light_state_{this, "FacilityCloseLightState"};
  Link<Object> facility_name_board_open_{this, "FacilityNameBoard_Open"};
  Link<Object> facility_name_board_close_{this, "FacilityNameBoard_Close"};
  Link<Object> leader_parent_trans_{this, "LeaderParentTrans"};
  Link<Object> buff_parent_trans_{this, "BuffParentTrans"};
  Link<Object> leader_vfx_obj_{this, "LeaderVFXObj"};
  Link<Object> festival_obj_{this, "FestivalObj"};
  OptionalChild<Collider> collider_{this, "."};

  // By staff row, its work positions in order.
  std::vector<std::pair<int, std::vector<Ref<Object>>>> employee_work_trans_list_;
  std::map<int, std::vector<Ref<StaffStateData>>> staff_info_dic_;
  std::vector<Ref<SpriteRenderer>> renter_queue_renderer_list_;

  Ref<FacilitySlot> owner_slot_;
  int facility_id_ = 0;
  eFacilityShowStateType cur_show_state_ = eFacilityShowStateType::None;
  EFacilityType cur_facility_type_ = EFacilityType::Food;
  int coin_per_person_ = 0;
  int server_time_ = 0;
  int queue_count_ = 0;
  float build_progress_ = 0;
  std::map<int, int> furniture_type_level_dic_;
  std::map<int, int> furniture_type_furniture_id_dic_;
  std::map<int, int> furniture_type_server_time_dic_;
  int open_time_ = 0;
  int close_time_ = 0;
  int64_t open_time_for_seconds_ = 0;
  int64_t close_time_for_seconds_ = 0;
  int stage_ = 0;
  bool leader_is_working_ = false;
  std::vector<int> newest_furniture_id_list_;
  Vec2 mouse_position_{0};
};

// A time of day written as hours × 100 + minutes, in minutes.
constexpr int64_t MinutesOfDay(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }

}  // namespace doorstep
