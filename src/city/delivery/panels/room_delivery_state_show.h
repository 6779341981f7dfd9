#pragma once

#include <string>

#include "city/delivery/delivery_order.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/base/pool.h"

namespace doorstep {

// The sign over a room with an open order: the seconds it has left, red in its last half minute,
// or that a courier is on the way. It lets itself go a second after the order is done with. A tap
// follows the courier, or else looks at the centre.
class RoomDeliveryStateShow final : public CommonPoolObj {
 public:
  void Show(DeliveryOrder order);
  const DeliveryOrder& Order() const { return order_; }
  std::string ShownText() const { return left_time_text_->Content(); }
  bool Urgent() const { return urgent_bg_img_->ActiveSelf(); }
  // Where it stands when nothing moves it across: over its room.
  Vec2 OverItsRoom() const { return base_; }
  void OnGazeButtonClick();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void KeepClearOfTheHud();
  void Refresh();

  Child<Object> delivery_icon_{this, "DeliveryIcon"};
  Child<Object> time_icon_{this, "TimeIcon"};
  Child<Text> left_time_text_{this, "LeftTimeText"};
  Child<Object> bg_img_{this, "BgImg"};
  Child<Object> urgent_bg_img_{this, "UrgentBgImg"};

  DeliveryOrder order_;
  Vec2 base_{0, 0};  // over its room's anchor
  bool has_release_ = true;
  float last_check_time_ = 1;
};

class RoomDeliveryStateShowPool final
    : public AMonoPool<RoomDeliveryStateShowPool, RoomDeliveryStateShow> {
 public:
  // Over the room's delivery anchor.
  static Ref<RoomDeliveryStateShow> ShowAtPos(const Ref<Object>& anchor, DeliveryOrder order);

 private:
  std::string PrefabPath() const override { return "Prefabs/UI/RoomDeliveryStateShow"; }
};

}  // namespace doorstep
