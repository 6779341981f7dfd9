#include "events/activities/up/panels/up_activity_schedule.h"

#include "events/activities/up/up_activity_model.h"
#include "platform/base/format.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"

namespace doorstep {

REGISTER_COMPONENT(UpActivitySchedule);

// Read each frame, and written only when it changes, so that a quiet HUD is not drawn again.
void UpActivitySchedule::OnUpdate() {
  const Ref<UpActivityModel> model = UpActivityModel::Instance();
  const bool show = model->ScheduleWanted() && model->Counts() && !model->IsMax();
  if (body_->ActiveSelf() != show) body_->SetActive(show);
  if (!show) return;
  const int level = model->CurrLevel();
  const int target = model->CurrTarget();
  if (level == shown_level_ && target == shown_target_) return;
  shown_level_ = level;
  shown_target_ = target;
  text_->SetContent(Format("{0}/{1}", level, target));
  fill_->SetFillAmount(target > 0 ? float(level) / float(target) : 0.f);
}

}  // namespace doorstep
