#pragma once

#include <map>
#include <optional>
#include <vector>

#include "facilities/building/build_staff.h"
#include "facilities/queue/queue_info.h"
#include "platform/render/collider.h"
#include "platform/scene/parts.h"

namespace doorstep {

class NewCommonPointsQueue;
class SpriteRenderer;

// What one piece of a venue's table gives its building. A kind fills in the figures its rows
// have and leaves the others at 0.
struct VenuePiece {
  int upgrade_type = 0;
  int level = 0;
  // Hundredths of a second.
  int server_time = 0;
  int queue_count = 0;
  int coin_per_person = 0;
  int capacity = 0;
};

// A venue's building, as its plot places it: a shop, an amenity, or any other kind that is built on
// a plot. It turns its pieces into figures, shows its stage and its queue's markers, keeps its
// staff and points, and answers its queue; a tap opens the kind's panel. A kind reads its own rows
// and saved keys, and adds what only it does (opening hours, stations, sounds).
//
// Attributes: the lists ConsumePointList, RenterQueueTransList, StageList and the optional
// EventTransList; the objects RenterQueueParentObj, CameraFollowTargetTrans and the optional
// FestivalObj. Data <employeeWorkTrans EmployeeId="" EmployeeWorkTransList=""/> gives each staff
// row its work positions.
class VenueBuild : public Component, public IQueueInfo {
 public:
  // Heard while enabled, in a district with a power plant: whether it has power.
  virtual void PowerSystemChange(bool /*has_power*/) {}
  // Its row in the kind's table.
  int VenueId() const { return venue_id_; }
  // Hundredths of a second, summed over the pieces.
  int ServerTime() const { return server_time_; }
  int QueueCount() const { return queue_count_; }
  const std::vector<Ref<Object>>& ConsumePointList() const { return consume_point_list_; }
  Ref<Object> CameraFollowTargetTrans() const { return camera_follow_target_trans_; }

  int GetFurnitureIdByUpdateType(int update_type) const;
  int GetFurnitureLevelByUpdateType(int update_type) const;
  // The idx-th of the event places, or the first for an idx out of range.
  Ref<Object> GetRndEventServiceTrans(int idx) const;

  void InitNewQueueInfo();
  Ref<NewCommonPointsQueue> NewPointsQueue() const;

  // Staff

  void SetEmployeeForNewQueue(Ref<StaffStateData> staff, int employee_id);
  Ref<IQueueStaff> GetEmployeeByIdx(int cfg_id, int idx) const override;
  // Every staff member, kind by kind.
  std::vector<Ref<StaffStateData>> AllStaff() const;
  // Every staff member leaves the world at once.
  void RemoveAllStaff();

  // The queue's markers, shown while the panel is open.
  void SetRenterQueueVisibleState(bool show_queue, bool show_next);
  void SetNextQueueAnimVisible(bool show);
  // The first free place of the line, or its last.
  Ref<Object> GetCameraFollowQueue() const;

  // What the queue asks of its owner.

  std::vector<Ref<ConsumePointBase>> GetConsumePointList() const override;
  int GetQueueOwnerId() const override { return venue_id_; }
  int GetQueueOwnerStage() const override { return SavedStage() + 1; }
  int GetMaxQueueCount() const override { return queue_count_; }
  int GetHiredEmployeeCount(int cfg_id) const override;
  bool HasServiceTarget() const override;

 protected:
  // The piece of that id; none for an id that no row knows.
  virtual std::optional<VenuePiece> PieceOf(int furniture_id) const = 0;
  // The stage that its saved record holds, from 0.
  virtual int SavedStage() const = 0;
  // The points of the kind's row, which open with the stages.
  virtual std::vector<int> ConsumeIds() const = 0;
  virtual void OpenPanel() = 0;
  // Once its points know their owner, before they are grouped.
  virtual void OnPointsOwned() {}
  // The stage's objects are shown, its looks not yet.
  virtual void OnStageShown() {}

  // Sums the pieces' figures, keeps each upgrade type's first piece, and lays out the line's
  // markers for the places it has.
  void TakePieces(const std::vector<int>& furniture_id_list);
  // Shows that stage's objects and looks.
  void SetStage(int stage_index);
  int Stage() const { return stage_; }
  bool HasStage(int stage_index) const { return stage_index < std::ssize(stage_list_); }
  // Tells the points of its row that they may have opened or shut.
  void DispatchPointsChanged() const;
  void ShowLooks() const;
  int StaffCountOf(int employee_id) const { return StaffCount(staff_info_dic_, employee_id); }
  const StaffByEmployee& Staff() const { return staff_info_dic_; }
  // Takes the newest of that kind off the list.
  Ref<StaffStateData> TakeNewestStaff(int employee_id);
  Vec2 WorkPosition(int employee_id, int idx) const;
  int ServerTimeOf(int update_type) const;

  Ref<Object> FestivalObj() const { return festival_obj_; }

  int venue_id_ = 0;
  int coin_per_person_ = 0;
  int capacity_ = 0;

 private:
  void Load(const Attributes& attributes) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPress();
  void OnRelease();

  Links<Object> consume_point_list_{this, "ConsumePointList"};  // Each holds a point.
  // The points of those objects, looked up once: the lines ask for them many times a step. Kept
  // only while every object holds its point and every point lives.
  mutable std::vector<Ref<ConsumePointBase>> points_;
  Links<Object> renter_queue_trans_list_{this, "RenterQueueTransList"};
  Links<Object> event_trans_list_{this, "EventTransList"};
  Links<Object> stage_list_{this, "StageList"};
  Link<Object> renter_queue_parent_obj_{this, "RenterQueueParentObj"};
  Link<Object> camera_follow_target_trans_{this, "CameraFollowTargetTrans"};
  Link<Object> festival_obj_{this, "FestivalObj"};
  OptionalChild<Collider> collider_{this, "."};

  // By staff row, its work positions in order.
  WorkPlaces employee_work_trans_list_;
  StaffByEmployee staff_info_dic_;
  std::vector<Ref<SpriteRenderer>> renter_queue_renderer_list_;

  int server_time_ = 0;
  int queue_count_ = 0;
  int stage_ = 0;
  // By upgrade type, its first piece's level, id and service time.
  std::map<int, int> furniture_type_level_dic_;
  std::map<int, int> furniture_type_furniture_id_dic_;
  std::map<int, int> furniture_type_server_time_dic_;
  Vec2 mouse_position_{0};
};

}  // namespace doorstep
