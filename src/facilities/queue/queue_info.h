#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace doorstep {

class ConsumePointBase;
class Object;
class RenterStateData;
class RoleStateData;
enum class ELeaderBuff : int;

enum class QueueType { Facility = 0, PublicService = 1 };

// What the queue's service steps ask of a member of staff: the character that walks and plays
// clips, and the few things that its shift decides. A staff character implements it.
class IQueueStaff {
 public:
  virtual ~IQueueStaff() = default;

  virtual RoleStateData& StaffRole() = 0;
  // The step that it works for now, 0 for none; while set, other steps leave it alone.
  virtual int ServingInteractionRegularId() const = 0;
  virtual void SetServingInteractionRegularId(int id) = 0;
  // At work, rather than coming or going.
  virtual bool InWorkingPos() const = 0;
  virtual Vec2 StaffWorkPos() const = 0;
  // Its number among the building's staff of its kind, from 0.
  virtual int StaffIndex() const = 0;
  // Switched on while it performs; none if it has nothing of the kind.
  virtual Ref<Object> MusicGo() const { return nullptr; }
  virtual void PlayQipaoAnim() {}
};

// The building that a queue serves: a shop or an amenity. The queue knows its owner only through
// this, and the owner answers from its rows, its pieces, its staff and its shopkeeper.
class IQueueInfo {
 public:
  virtual ~IQueueInfo() = default;

  virtual QueueType GetQueueType() const = 0;
  // Every point of the building, open or not.
  virtual std::vector<Ref<ConsumePointBase>> GetConsumePointList() const = 0;
  // Its row in Facility or PublicService.
  virtual int GetQueueOwnerId() const = 0;
  // The stage counted from 1.
  virtual int GetQueueOwnerStage() const = 0;
  // No more than the queue has places.
  virtual int GetMaxQueueCount() const = 0;
  // The first steps of a visit, in order.
  virtual std::vector<int> GetInteractionRegularList() const = 0;
  virtual int GetConsumeOpenCount(int consume_id) const = 0;
  virtual int GetHiredEmployeeCount(int employee_id) const = 0;
  // In the order that they were handed over; none past the end.
  virtual Ref<IQueueStaff> GetEmployeeByIdx(int employee_id, int index) const = 0;
  virtual void ShowCrowdedTalking() const {}
  virtual void ShowEmptyLeaderTalking() const {}
  virtual void ShowCrowdedLeaderTalking() const {}
  virtual void ShowVeryCrowdedLeaderTalking() const {}
  virtual void ShowServiceTalking(Ref<RenterStateData> /*role*/) {}
  virtual void NotifyReceptionMission() const {}
  // Seconds that a whole visit takes, for the piece of that upgrade type.
  virtual float GetQueueInteractionTime(int update_type) const = 0;
  virtual bool IsHaveBuff(ELeaderBuff /*buff_type*/) const { return false; }
  virtual int GetConsumeGold() const { return 0; }
  virtual int GetBaseConsumeGold() const { return 0; }
  virtual bool HasServiceTarget() const = 0;
  // The shopkeeper stands at the counter, and its customers show it.
  virtual bool LeaderIsWorking() const { return false; }
};

}  // namespace doorstep
