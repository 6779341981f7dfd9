// The upgrade race on the calendar: each build hands it to the model, which fetches its
// thresholds; its button opens the race's panel while it runs, and says when it starts.

#include "events/activities/cloud_activity_owners.h"
#include "events/activities/up/panels/up_activity_ui.h"
#include "events/activities/up/up_activity_model.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {
namespace {

void InitRace(const CloudActivityInfo& info) { UpActivityModel::Instance()->Init(info); }

void Notice(const std::string& text) {
  NormalNoticeUI::Instance()->InitUI(Tr("UpActivityUI_Title"), text);
}

void OpenRace(const CloudActivityInfo& info) {
  if (!info.IsLevelReached()) return Notice(Tr("UpActivityTips2", info.LevelLimit));
  UpActivityUI::Instance()->OpenUI(info);
}

void RaceComing(const CloudActivityInfo& info) {
  if (!info.IsLevelReached()) return Notice(Tr("UpActivityTips2", info.LevelLimit));
  Notice(Tr("UpActivityTips1", info.ComingRemainTime()));
}

}  // namespace

DOORSTEP_CLOUD_ACTIVITY(Up, {.type = CloudActivityType::Up,
                             .init = &InitRace,
                             .name = "UpActivityUI_Title",
                             .button = {"UI/Icons/Upgrade", Color::Rgb(0x6B4A2E)},
                             .on_unlock = &OpenRace,
                             .on_lock = &RaceComing});

}  // namespace doorstep
