/*
 * Clears or hides children in the scene tree and words the time left until a server-time target.
 */
#include "core/util/engine_helper.h"

#include "core/session/time_manager.h"
#include "platform/base/format.h"
#include "ui/widgets/count_down_text.h"

namespace doorstep::Engine_Helper {
namespace {

TimeSpan TimeUntil(DateTime target) {
  // A target in the past counts as no time left, so neither text shows a negative number.
  return std::max(target - TimeManager::Instance().GetServerDateTime(), TimeSpan());
}

}  // namespace

void DeleteAllChild(Ref<Object> parent) {
  if (parent) parent->DestroyChildren();
}

void DeleteAllChildExceptFirst(Ref<Object> parent) {
  while (parent && parent->ChildCount() > 1) {
    const Ref<Object> child = parent->ChildAt(parent->ChildCount() - 1);
    child->SetActive(false);
    // Detaching lowers ChildCount at once, which is what lets the loop end.
    child->SetParent(nullptr);
    child->Destroy();
  }
}

void HideAllChild(Ref<Object> parent) {
  if (!parent) return;
  // Walks a copy, last child first, so changes to the parent's list during the loop don't disturb
  // it.
  const std::vector<Ref<Object>> children = parent->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    (*child)->SetActive(false);
  }
}

std::string GetRemainTimeString(DateTime target) { return TwoUnitsOfTime(TimeUntil(target)); }

std::string GetRemainTimeString_ShowDetailed(DateTime target) {
  const TimeSpan left = TimeUntil(target);
  // Days are folded into hours: 1 day and 5 hours show as 29.
  return Format("{0:D2}:{1:D2}:{2:D2}", left.Days() * 24 + left.Hours(), left.Minutes(),
                left.Seconds());
}

}  // namespace doorstep::Engine_Helper
