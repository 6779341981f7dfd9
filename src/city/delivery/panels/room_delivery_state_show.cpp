/*
 * Shows an order's countdown, or a sign that it is on its way, at its room, using a marker taken
 * from a pool. ShowAtPos places the marker before calling Show, which records that place as the
 * base. From then on each frame works out the position afresh from the base, and about once a
 * second the order's state is read, until a timeout or a delivery releases the marker.
 */
#include "city/delivery/panels/room_delivery_state_show.h"

#include "city/delivery/delivery_center_build.h"
#include "city/delivery/delivery_rules.h"
#include "city/delivery/delivery_staff.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/hud_answers.h"
#include "core/framework/hud_clearance.h"
#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "ui/base/tr.h"
#include "ui/framework/ui_roots.h"

namespace doorstep {

REGISTER_COMPONENT(RoomDeliveryStateShow);

void RoomDeliveryStateShow::OnCreate() {
  if (const Ref<Button> button = Get<Button>()) {
    button->OnClick(this, &RoomDeliveryStateShow::OnGazeButtonClick);
  }
}

void RoomDeliveryStateShow::Show(DeliveryOrder order) {
  order_ = std::move(order);
  // A marker may have been used before, and with the flag still set Refresh would do nothing.
  has_release_ = false;
  base_ = GetObject().Position();
  SetActive(true);
  last_check_time_ = 1;
  Refresh();
}

void RoomDeliveryStateShow::OnUpdate() {
  KeepClearOfTheHud();
  last_check_time_ += Clock::UnscaledDelta();
  if (last_check_time_ <= 1) return;
  // Takes off one second and keeps the rest, so 1.3 leaves 0.3 and the checks do not drift.
  last_check_time_ -= 1;
  Refresh();
}

// Cut by the screen's edge or under a side button, the countdown moves across over its room, or
// waits unseen while the room is under a button.
void RoomDeliveryStateShow::KeepClearOfTheHud() {
  // Goes back to the base before measuring; otherwise the last frame's shift would be measured
  // too.
  GetObject().SetPosition(base_);
  const Ref<RectTransform> sign = GetObject().Get<RectTransform>();
  if (!sign) return;
  const Rect at = sign->WorldRect();
  const HudClearance clear = ClearOfTheHud(at, at.Width() / 2);
  if (clear.shift != 0) GetObject().SetPosition(base_ + Vec2(clear.shift, 0));
  // Hidden by alpha and not switched off, so that updates go on and can show it again.
  if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) group->SetAlpha(clear.covered ? 0 : 1);
}

void RoomDeliveryStateShow::Refresh() {
  if (has_release_ || !order_) return;
  const DeliveryOrderState state = order_->State;
  if (state == DeliveryOrderState::TimeOut || state == DeliveryOrderState::DeliverySuccess) {
    // Set before the release, so that a later Refresh cannot release the marker twice.
    has_release_ = true;
    order_ = nullptr;
    return Release();
  }
  const bool delivering = state == DeliveryOrderState::Delivery;
  delivery_icon_->SetActive(delivering);
  time_icon_->SetActive(!delivering);
  const bool urgent = !delivering && order_->LeftTime <= kUrgentSeconds;
  left_time_text_->SetContent(delivering ? Tr("DeliveryItemState_Delivery")
                                         : DeliveryTimeText(order_->LeftTime));
  bg_img_->SetActive(!urgent);
  urgent_bg_img_->SetActive(urgent);
}

void RoomDeliveryStateShow::OnGazeButtonClick() {
  if (!order_) return;
  QuitGazeMode();
  // Without a courier, or with the HUD down, the camera follows the order's centre instead.
  if (order_->StaffData && HudUp()) {
    EnterGazeMode(order_->StaffData);
  } else if (const Ref<CameraMoveController> camera = CameraMoveController::Instance();
             camera && order_->BelongDeliveryCenterBuild) {
    camera->SetFollower(order_->BelongDeliveryCenterBuild->ObjectRef());
  }
}

Ref<RoomDeliveryStateShow> RoomDeliveryStateShowPool::ShowAtPos(const Ref<Object>& anchor,
                                                                DeliveryOrder order) {
  const Ref<RoomDeliveryStateShow> marker = Instance()->GetFromPool();
  // Callers have to accept null when the pool gives no marker.
  if (!marker) return nullptr;
  UILvRoot::Place(marker->GetObject(), anchor->Position());
  marker->Show(std::move(order));
  return marker;
}

}  // namespace doorstep
