// The panel that the tests open for an activity whose own panel is still to come. It stands in for
// the follow, jigsaw, dice-track and Christmas panels, and gives way to each as it is built. Its
// list holds every activity task: "Accept" takes one on, "Claim" pays 5 diamonds for one done.

#include "config/enum_names.h"
#include "core/wallet/wallet.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/local/activity_panels.h"
#include "events/activities/panels/activity_base_ui.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/template.h"
#include "tables/activity.h"
#include "tables/activity_mission.h"

namespace doorstep {
namespace {

constexpr int kClaimDiamonds = 5;

// Keeps no list of its own: Refresh rebuilds every cell from the mission table and
// ActivityMissionManager, on opening, when a mission finishes and after either button is used. One
// panel serves all the activities registered below, and only the title tells them apart.
class TestActivityUI final : public ActivityBaseUI<TestActivityUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/TestActivityUI"};

  void OpenActivityUI(int activityId, Ref<ActivityManager> manager) override {
    ActivityBaseUI::OpenActivityUI(activityId, manager);
    const ActivityRow row = ActivityReps().GetByPK(activityId);
    // An id without a row leaves the title empty, and the tasks are still listed.
    title_->SetContent(row ? Concat(EnumName(row.ActivityType()), " ", activityId) : "");
    Refresh();
    Show();
  }

 private:
  void OnCreate() override {
    // Lets a task that finishes while the panel is open show its "Claim" without the panel being
    // opened again.
    ActivityMissionManager::Instance()->RegisterFinishCallback(this, [this](int) { Refresh(); });
  }

  void Refresh() {
    for (const Ref<Object>& old : content_->Children()) {
      // The model must outlast the cells cloned from it. Clones carry the id in their name, such
      // as "Task12", so they are cleared and "Task" stays.
      if (old->Name() != "Task") old->Destroy();
    }
    const Ref<ActivityMissionManager> tasks = ActivityMissionManager::Instance();
    for (const ActivityMissionRow task : ActivityMissionReps()) {
      const int id = task.Id();
      const Ref<Object> cell = Clone(*model_, content_);
      cell->SetName(Concat("Task", id));
      cell->SetActive(true);
      cell->Search("Desc")->Get<Text>()->SetContent(tasks->GetMissionDesc(id, true));
      const bool waiting = tasks->GetMissionIsWaitFinished(id);
      const bool claimed = tasks->GetMissionIsFinished(id);
      // A task shows "Accept" only if it is in none of the other states. One in progress shows
      // none of the three, as there is nothing to tap until it is done.
      const bool open = !waiting && !claimed && !tasks->IsInProgressMission(id);
      cell->Search("Accept")->SetActive(open);
      cell->Search("Claim")->SetActive(waiting);
      cell->Search("Claimed")->SetActive(claimed);
      // The id is captured by value because the loop's variable is gone by the time of the tap.
      cell->Search("Accept")->Get<Button>()->OnClick(this, [this, id] {
        ActivityMissionManager::Instance()->AddMission(id);
        Refresh();
      });
      cell->Search("Claim")->Get<Button>()->OnClick(this, [this, id] {
        const Ref<ActivityMissionManager> tracker = ActivityMissionManager::Instance();
        // Asked again at the tap, so a task that no longer waits pays nothing, whatever the cell
        // showed when it was drawn.
        if (!tracker->GetMissionIsWaitFinished(id)) return;
        tracker->SetMissionToFinishList(id);
        Wallet::Instance().RefreshDiamond(kClaimDiamonds, "TestActivityTask");
        Refresh();
      });
    }
  }

  Child<Text> title_{this, "Activity"};
  Child<Object> content_{this, "Tasks/Content"};
  // Sits in the same parent as its clones, which is why Refresh sorts them by name.
  Child<Object> model_{this, "Tasks/Content/Task"};
};

// The plain function that the registrations share as `.open`; the id it passes on decides the
// title.
void Open(int activity_id) {
  TestActivityUI::Instance()->OpenActivityUI(activity_id, ActivityManager::Instance());
}

}  // namespace

REGISTER_COMPONENT(TestActivityUI);

DOORSTEP_ACTIVITY_PANEL(TestAttention,
                        {.type = ActivityUniqueId::Attention, .open = &Open, .stand_in = true});
DOORSTEP_ACTIVITY_PANEL(TestPuzzle,
                        {.type = ActivityUniqueId::Puzzle, .open = &Open, .stand_in = true});
DOORSTEP_ACTIVITY_PANEL(TestRichMan,
                        {.type = ActivityUniqueId::RichMan, .open = &Open, .stand_in = true});
DOORSTEP_ACTIVITY_PANEL(TestChristmas,
                        {.type = ActivityUniqueId::Christmas2022, .open = &Open, .stand_in = true});

}  // namespace doorstep
