// The buttons of the server's activities. They follow the calendar's list: a listed instance gets
// its button, and the one that ends takes its own away.

#include <algorithm>
#include <optional>

#include "events/activities/cloud_activity_events.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/panels/cloud_activity_button.h"
#include "platform/scene/template.h"
#include "shell/hud/main_ui.h"

namespace doorstep {

void MainUI::ListenToActivities() {
  CloudActivityEvents::Listed().Add(this, &MainUI::AddCloudActivityBtn);
  CloudActivityEvents::Dropped().Add(this, &MainUI::RemoveActivityButtonOf);
  // A HUD made while the list stands, as on coming back from the house, shows it at once.
  if (CloudActivityManager::IsNullInstance()) return;
  for (const CloudActivityInfo& info : CloudActivityManager::Instance()->ActivitiesList()) {
    AddCloudActivityBtn(info);
  }
}

void MainUI::AddCloudActivityBtn(const CloudActivityInfo& info) {
  // Each day's build of the list hands every instance over again, in an order of its own: the
  // button that a later one replaces keeps its place in the column and in the list.
  std::erase_if(cloud_activity_btns_,
                [](const Ref<CloudActivityButton>& button) { return !button; });
  std::optional<int> place;
  auto at = cloud_activity_btns_.end();
  if (const Ref<CloudActivityButton> old = GetCloudActivityButton(info.Type)) {
    place = old->GetObject().SiblingIndex();
    at = std::ranges::find(cloud_activity_btns_, old);
  }
  const std::ptrdiff_t position = at - cloud_activity_btns_.begin();
  RemoveCloudActivityBtn(info.Type);
  const CloudActivityButtonConfig config =
      CloudActivityManager::Instance()->GetButtonConfig(info.Type, info.IsFestival());
  if (!config) return;
  const Ref<CloudActivityButton> button =
      Instantiate<CloudActivityButton>(CloudActivityButton::kPath, left_top_menu_);
  if (!button) return;
  button->Bind(info, config);
  if (const CloudActivityOwner* owner = CloudActivityOwnerOf(info.Type)) {
    button->SetCallBack(owner->on_unlock, owner->on_lock);
  }
  if (place) button->GetObject().SetSiblingIndex(*place);
  const std::ptrdiff_t end = std::ssize(cloud_activity_btns_);
  cloud_activity_btns_.insert(cloud_activity_btns_.begin() + std::min(position, end), button);
}

void MainUI::RemoveCloudActivityBtn(CloudActivityType type) {
  std::erase_if(cloud_activity_btns_,
                [](const Ref<CloudActivityButton>& button) { return !button; });
  const auto found = std::ranges::find_if(
      cloud_activity_btns_, [type](const auto& button) { return button->info().Type == type; });
  if (found == cloud_activity_btns_.end()) return;
  (*found)->DestoryGO();
  cloud_activity_btns_.erase(found);
}

// Only the button of the instance that ended: a later one of its type keeps its own.
void MainUI::RemoveActivityButtonOf(const CloudActivityInfo& info) {
  const Ref<CloudActivityButton> button = GetCloudActivityButton(info.Type);
  if (button && button->info().Key == info.Key) RemoveCloudActivityBtn(info.Type);
}

Ref<CloudActivityButton> MainUI::GetCloudActivityButton(CloudActivityType type) const {
  for (const Ref<CloudActivityButton>& button : cloud_activity_btns_) {
    if (button && button->info().Type == type) return button;
  }
  return {};
}

void MainUI::TickActivityButtons() {
  for (const Ref<CloudActivityButton>& button : cloud_activity_btns_) {
    if (button) button->Update();
  }
}

}  // namespace doorstep
