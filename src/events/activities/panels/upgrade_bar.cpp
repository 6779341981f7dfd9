/*
 * Draws the count of the current upgrade track as a bar. OnUpdate decides each frame whether the
 * bar shows, while the numbers come by callback from the track. Regsiter hangs that callback on
 * the track in place, at creation and again when the manager reports a change of track.
 */
#include "events/activities/panels/upgrade_bar.h"

#include <algorithm>

#include "events/activities/cloud_activity_manager.h"
#include "events/activities/cloud_activity_owners.h"
#include "events/activities/up/up_activity_model.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/base/format.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"

namespace doorstep {

REGISTER_COMPONENT(UpgradeBar);

void UpgradeBar::OnCreate() {
  body_->SetActive(false);
  CloudActivityManager::Instance()->UpgradeTrackChanged().Add(this, &UpgradeBar::Regsiter);
  Regsiter();
}

void UpgradeBar::Regsiter() {
  CloudActivityManager::Instance()->GetUpgradeInfo().OnProgressChanged(
      this, [this](int current, int total) { OnProgressChanged(current, total); });
}

void UpgradeBar::OnUpdate() {
  // The upgrade panels say when they are open, through the race's model.
  SetUIActive(UpActivityModel::Instance()->ScheduleWanted());
  const Ref<CloudActivityManager> calendar = CloudActivityManager::Instance();
  SetActive(ui_active_ && calendar->HasUpgradeInfo() && !calendar->GetUpgradeInfo().IsMax());
}

void UpgradeBar::SetActive(bool show) {
  // OnUpdate calls this each frame; only a change of visibility goes past this line, so the icon
  // is set once per showing.
  if (body_->ActiveSelf() == show) return;
  body_->SetActive(show);
  if (!show) return;
  const UpgradeInfo& track = CloudActivityManager::Instance()->GetUpgradeInfo();
  // The race's own bar shows the upgrade arrow: this one shows whose track it counts.
  const CloudActivityOwner* owner = CloudActivityOwnerOf(track.ActivityType);
  icon_->SetSprite(owner && owner->button ? owner->button.iconSprite : "UI/Icons/Upgrade");
  OnProgressChanged(track.CurrVal(), track.CurrTotal());
}

void UpgradeBar::OnProgressChanged(int current, int total) {
  text_->SetContent(Format("{0}/{1}", current, total));
  // 30 of 40 gives 0.75, and a fill 200 wide puts the flash at 150. 45 of 40 stays at 1, and a
  // total of 0 gives 0 instead of a division by zero.
  const float share = total > 0 ? std::clamp(float(current) / float(total), 0.f, 1.f) : 0.f;
  progress_->SetFillAmount(share);
  // The flash stands where the fill ends.
  tap_->GetRectTransform().SetAnchoredX(progress_->GetRectTransform().Width() * share);
  tap_->Play("DianJi_ys");
}

}  // namespace doorstep
