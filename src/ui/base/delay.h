#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace doorstep {

// Runs callbacks after a while of scaled time. Calls that fall due in one frame run latest first.
// There is one, kept across scenes; DelayCallExtention is the way to it.
class DelayExecutor : public Component {
 public:
  void AddDelayCall(Owner owner, Action callback, float seconds);
  void KillDelayCall(Owner owner);
  void AddCommonDelay(Action callback, float seconds);

 private:
  struct DelayCallData {
    Owner owner;
    Action on_finish;
    double execute_time;
  };

  void OnUpdate() override;

  std::vector<DelayCallData> list_;
};

struct DelayCallExtention {
  // A delay of 0 or less runs inside the call. Otherwise the call vanishes with its owner.
  static void Delay(Owner owner, Action callback, float seconds);
  static void KillDelay(Owner owner);
  // A call with no owner but the run itself.
  static void AddCommonDelay(Action callback, float seconds);
  static Ref<DelayExecutor> Executor();
};

struct CommonDelay {
  static void Delay(Action callback, float seconds) {
    DelayCallExtention::AddCommonDelay(std::move(callback), seconds);
  }
};

}  // namespace doorstep
