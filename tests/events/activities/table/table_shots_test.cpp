// `./check --shots`: the follow page, the jigsaw and the rich man's road, opened as their banners
// open them, with some progress made.

#include "events/activities/local/activity_manager.h"
#include "events/activities/table/dice/panels/activity_rich_man_ui.h"
#include "events/activities/table/follow/panels/community_activity_attention.h"
#include "events/activities/table/jigsaw/panels/activity_puzzle_ui.h"
#include "save/values/activities.h"
#include "support/panel_shots.h"

namespace doorstep {
namespace {

template <class Panel>
void OpenRow(int activity_id) {
  Panel::Instance()->OpenActivityUI(activity_id, ActivityManager::Instance());
}

DOORSTEP_PANEL_SHOT(ActivityAttention, {"ActivityAttention", "ActivityAttention", "wait 1", [] {
                                          GameDataManager::Activity_Attention.Set(2);
                                          OpenRow<CommunityActivity_Attention>(1);
                                        }});
// A new district whose tracker starts with three pieces claimed and a fourth waiting.
DOORSTEP_PANEL_SHOT(ActivityPuzzleUI, {"ActivityPuzzleUI",
                                       "ActivityPuzzleUI",
                                       "wait 1",
                                       [] { OpenRow<ActivityPuzzleUI>(2); },
                                       {{"CanShowPuzzleGuideKey", 1},
                                        {"ActivityFinishedMissionKey", "[104,103,112]"},
                                        {"ActivityWaitFinishedMissionKey", "[108]"}}});
DOORSTEP_PANEL_SHOT(ActivityRichManUI, {"ActivityRichManUI", "ActivityRichManUI", "wait 1", [] {
                                          ActivityManager::RichManCurrentStep.Set(15);
                                          OpenRow<ActivityRichManUI>(3);
                                        }});

}  // namespace
}  // namespace doorstep
