/*
 * Keeps one activity's button in step with the server's clock: its lock, its countdown, its red
 * dot and the step a tap takes. Bind puts the button in the locked state for a new activity and
 * runs Update once, so it is right before its first tick. Update redraws the icon only when the
 * activity's window disagrees with is_unlocked_. OnTap reads the same flag, so a tap follows the
 * state last drawn.
 */
#include "events/activities/panels/cloud_activity_button.h"

#include "core/session/time_manager.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(CloudActivityButton);

void CloudActivityButton::Bind(const CloudActivityInfo& info,
                               const CloudActivityButtonConfig& config) {
  info_ = info;
  GetObject().SetActive(true);
  picture_->SetSprite(config.iconSprite);
  lock_icon_->SetColor(config.lockColor);
  // Kept for SetIconStatus, which tints the decoration only when there is one; so it is set before
  // the first SetIconStatus below.
  has_decoration_ =
      info.Type == CloudActivityType::Chess && info.IsFestival() && !config.decorate.empty();
  if (has_decoration_) {
    decorate_->SetSprite(config.decorate);
    decorate_->SetNativeSize();
  }
  decorate_->GetObject().SetActive(has_decoration_);
  // The icon alone does not say what the activity is, least of all grey under its lock.
  const CloudActivityOwner* owner = CloudActivityOwnerOf(info.Type);
  const bool named = owner && !owner->name.empty();
  name_->GetObject().SetActive(named);
  if (named) name_->SetContent(Tr(owner->name));
  // The flag and the look start locked together, since Update redraws the icon only when the flag
  // changes.
  is_unlocked_ = false;
  SetIconStatus(false);
  red_point_->SetActive(false);
  written_second_ = -1;
  Button& button = *icon_->GetObject().Get<Button>();
  // Should Bind run again on the same button, a tap would otherwise run OnTap once for each Bind.
  button.Clicked().Clear();
  button.OnClick(this, &CloudActivityButton::OnTap);
  Update();
}

void CloudActivityButton::SetCallBack(CloudActivityStep on_unlock, CloudActivityStep on_lock) {
  on_unlock_ = on_unlock;
  on_lock_ = on_lock;
}

void CloudActivityButton::OnTap() {
  const CloudActivityStep handler = is_unlocked_ ? on_unlock_ : on_lock_;
  if (handler) handler(info_);
}

void CloudActivityButton::Update() {
  const DateTime now = TimeManager::Instance().GetServerDateTime();
  const bool unlocked = info_.IsInDuring(now);
  if (unlocked != is_unlocked_) {
    is_unlocked_ = unlocked;
    SetIconStatus(unlocked);
    // The countdown now runs to the end instead of the start, so the text must be written even if
    // this second already had one.
    written_second_ = -1;
  }
  // The text shows whole seconds at its finest, so it is worked out once for each.
  if (now.WholeSeconds() == written_second_) return;
  written_second_ = now.WholeSeconds();
  SetTime(unlocked ? info_.DuringRemainTime() : info_.ComingRemainTime());
  const CloudActivityOwner* owner = CloudActivityOwnerOf(info_.Type);
  if (owner && owner->red_point) SetRedPoint(unlocked && owner->red_point(info_));
}

void CloudActivityButton::SetRedPoint(bool show) {
  if (red_point_->ActiveSelf() != show) red_point_->SetActive(show);
}

void CloudActivityButton::SetIconStatus(bool unlocked) {
  lock_->SetActive(!unlocked);
  const Color look = unlocked ? Color::Rgb(0xFFFFFF) : GREY;
  icon_->SetColor(look);
  picture_->SetColor(look);
  if (has_decoration_) decorate_->SetColor(look);
}

void CloudActivityButton::SetTime(const std::string& text) {
  if (time_->Content() != text) time_->SetContent(text);
}

void CloudActivityButton::Hide() { GetObject().SetActive(false); }

void CloudActivityButton::DestoryGO() { GetObject().Destroy(); }

Ref<Object> CloudActivityButton::iconTrans() const { return &icon_->GetObject(); }

}  // namespace doorstep
