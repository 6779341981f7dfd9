#pragma once

#include <optional>

#include "platform/scene/parts.h"
#include "ui/base/pool_obj.h"

namespace doorstep {

// What speech bubbles and emotion icons share: they ride above someone's head, open with their
// template's tweens, and go back to their pool once those have played backwards.
class OverheadWidget : public CommonPoolObj {
 public:
  void Release() override;
  // Straight back to the pool, with no closing tweens.
  void RealRelease();
  // Closing, or closed.
  bool HasRlease() const { return has_rlease_; }

 protected:
  void Open(Ref<Object> target, float height);
  // In scaled seconds. The call is dropped if the widget is returned first.
  void After(float seconds, Action action);
  // Each frame, once it has moved with its target.
  virtual void OnFollowed() {}

 private:
  void OnLateUpdate() override {
    Follow();
    OnFollowed();
  }
  void Follow();

  Ref<Object> follow_target_;
  float y_offset_ = 0;
  bool has_rlease_ = false;
  std::optional<Tracked> showing_;
};

}  // namespace doorstep
