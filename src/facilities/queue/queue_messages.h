// The notices of the queues, on NewQueueMessageCenter, and the records that they pool.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/framework/event_dispatchers.h"
#include "platform/base/ref.h"

namespace doorstep {

class ConsumePointBase;
class InteractionData;
class InteractionServiceBase;
class RenterStateData;

enum class ServiceTeamState { Idle = 0, WaitingBegin = 1, CheckAllRoleInPos = 2, Busy = 3 };

// A step let a visitor in at a point that it was not using yet.
struct OnRoleBeginService : IEvent {
  int NewQueueId = 0;
};

// The open points of a kind may have changed; 0 or less means every kind.
struct ConsumePointChangeEvent : IEvent {
  int ConsumePointId = 0;
};

struct TeamQueueStateChangedEvent : IEvent {
  int InteractionRegularId = 0;
  ServiceTeamState ChangedTeamState = ServiceTeamState::Idle;
};

// A clip of a visitor in service completed, or fired an event.
struct RenterAnimCompleteEvent : IEvent {
  std::string AnimName;
  Ref<ConsumePointBase> ConsumePoint;
  InteractionServiceBase* ServiceBase = nullptr;  // Only compared.
};

struct RenterAnimEventEvent : IEvent {
  std::string EventName;
  Ref<ConsumePointBase> ConsumePoint;
  InteractionServiceBase* ServiceBase = nullptr;
};

// Staff of this kind were hired, dismissed or replaced.
struct EmployeeChangeEvent : IEvent {
  int QueueEmployeeId = 0;
};

// Sends one notice to the queues.
template <class TEvent>
void DispatchQueueEvent(const TEvent& event) {
  EventDispatchers::DispatchEvent(NewQueueMessageCenter::Instance(), event);
}

// One visitor in a waiting line.
struct QueueInfoData {
  Ref<RenterStateData> Role;
  int Index = 0;  // Its place in the line.
  void Release() {
    Role = nullptr;
    Index = -1;
  }
};

// Records that are handed out again and again. Each has one holder at a time, who gives it back:
// a record that is given back twice is kept once.
template <class T>
class InteractionPool {
 public:
  std::shared_ptr<T> Aquire() {
    if (free_list_.empty()) return std::make_shared<T>();
    std::shared_ptr<T> data = std::move(free_list_.front());
    free_list_.pop_front();
    return data;
  }
  void Release(const std::shared_ptr<T>& data) {
    if (!data) return;
    for (const auto& free : free_list_) {
      if (free == data) return;
    }
    data->Release();
    free_list_.push_back(data);
  }
  size_t FreeCount() const { return free_list_.size(); }

 private:
  std::deque<std::shared_ptr<T>> free_list_;
};

// The two pools, for the whole run.
struct InteractionServiceDataPool {
  static InteractionPool<InteractionData>& InteractionDataPool();
  static InteractionPool<QueueInfoData>& QueueInfoDataPool();
};

}  // namespace doorstep
