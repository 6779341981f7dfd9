/*
 * Runs a tenant's talk about a trouble: each step shows a line and up to three answers, and each
 * answer adds points and names the next step. OpenUI resets the points and shows the first step,
 * then SelectResponse and ShowDialogUI take turns until an answer leads nowhere. The end button
 * then turns the points into an ending, hands it to TreeHoleManager and reports the activity
 * progress.
 */
#include "rooms/troubles/panels/tree_hole_dialog_ui.h"

#include <vector>

#include "characters/tenant/renter_state_data.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "rooms/troubles/tree_hole_manager.h"
#include "rooms/troubles/trouble_rules.h"
#include "tables/enums.h"
#include "tables/tree_hole.h"
#include "tables/tree_hole_story_dialog.h"

namespace doorstep {

std::string QuotedStoryLine(std::string_view key) {
  std::string text = Tr(key);
  // Straight quotes become spaces, and the Trim below drops those at either end, so a line stored
  // within quotes is not quoted twice.
  std::ranges::replace(text, '"', ' ');
  // Quotes within the quote become single ones, as they are written in both languages.
  text = Replace(Replace(text, "“", "‘"), "”", "’");
  return Tr("TreeHoleDialogUI_Quoted", Trim(text));
}

REGISTER_COMPONENT(TreeHoleDialogUI);

void TreeHoleDialogUI::OnCreate() {
  response_btn_obj_array_[0]->Get<Button>()->OnClick(this, &TreeHoleDialogUI::OnSelectResponse1);
  response_btn_obj_array_[1]->Get<Button>()->OnClick(this, &TreeHoleDialogUI::OnSelectResponse2);
  response_btn_obj_array_[2]->Get<Button>()->OnClick(this, &TreeHoleDialogUI::OnSelectResponse3);
  end_button_->OnClick(this, &TreeHoleDialogUI::OnEndConsult);
}

void TreeHoleDialogUI::OpenUI(int trouble_id, Ref<RenterStateData> renter) {
  const TreeHoleRow row = TreeHoleReps().GetByPK(trouble_id);
  // An unknown trouble leaves the panel as it was.
  if (!row) return;
  trouble_id_ = trouble_id;
  title_->SetContent(Tr(row.TroubleTitle()));
  total_point_ = 0;
  // Lets the end button work again if the panel is reused after an earlier talk.
  ended_ = false;
  select_response_obj_->SetActive(true);
  end_dialog_obj_->SetActive(false);
  ShowDialogUI(row.FirstDialogId());
  if (renter) {
    LC_Helper::SetRenterAnimForUI(static_cast<RenterType>(renter->Career()), dialog_renter_anim_,
                                  renter->CurRenterSpawnData()->skin_name, "sd_bq");
  }
  PlayClickSound();
}

void TreeHoleDialogUI::ShowDialogUI(int step_id) {
  const TreeHoleStoryDialogRow step = TreeHoleStoryDialogReps().GetByPK(step_id);
  // Returning before dialog_id_ changes keeps the current step, so its answers still work.
  if (!step) return;
  dialog_id_ = step_id;
  dialog_content_text_->SetContent(Tr(step.DialogTitle()));
  const auto answers = step.ResponeArray();
  for (int i = 0; i < kResponses; ++i) {
    // Each button is hidden first, so one left from a longer step does not linger: with two
    // answers, the third stays hidden.
    response_btn_obj_array_[i]->SetActive(false);
    if (i >= static_cast<int>(answers.size())) continue;
    response_btn_obj_array_[i]->SetActive(true);
    response_text_array_[i]->SetContent(QuotedStoryLine(answers[i].Response()));
  }
}

void TreeHoleDialogUI::SelectResponse(int index) {
  const TreeHoleStoryDialogRow step = TreeHoleStoryDialogReps().GetByPK(dialog_id_);
  // A step id of 0 means the talk is over, so late taps add no points.
  if (dialog_id_ == 0 || !step) return;
  PlayClickSound();
  dialog_content_text_->SetContent(Tr(step.DialogTitle()));
  const auto answers = step.ResponeArray();
  if (index >= static_cast<int>(answers.size())) return;
  total_point_ += answers[index].Point();
  // A next step of 0 or less ends the talk. Answers worth 2 and then 3 points leave a total of 5
  // for choosing the ending.
  if (const int next = answers[index].NextDialogId(); next > 0) return ShowDialogUI(next);
  dialog_id_ = 0;
  dialog_content_text_->SetContent(Tr("TreeHoleDialogUI_Think"));
  end_dialog_obj_->SetActive(true);
  select_response_obj_->SetActive(false);
  const int keys =
      CloudActivityManager::Instance()->GetGainKeyInfo().GetKeyCount(GainKeyWay::TreeHole);
  // The key count is shown only if this kind of talk earns any now; OnEndConsult asks again before
  // granting them.
  activity_key_obj_->SetActive(keys > 0);
  if (keys > 0) activity_key_value_->SetContent(Concat("x", keys));
}

void TreeHoleDialogUI::OnEndConsult() {
  if (std::exchange(ended_, true)) return;  // A second tap in the frame of the close.
  // Closing comes before the lookups, so the panel goes away even if the trouble has no row.
  Close();
  PlayClickSound();
  const TreeHoleRow row = TreeHoleReps().GetByPK(trouble_id_);
  if (!row) return;
  std::vector<int> max_points;
  for (const auto ending : row.EndingArray()) max_points.push_back(ending.MaxPoint());
  // The endings' limits are passed in table order, together with the points gathered over the
  // whole talk.
  const int ending = TroubleRules::ChooseEnding(max_points, total_point_);
  // Without a manager the ending is not recorded, but the activity report and the keys below still
  // go ahead.
  if (const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance()) {
    troubles->OnOneTroubleEndConsult(trouble_id_, ending);
  }
  ActivityMissionManager::Report(ActivityMissionType::ResponeTreeHole,
                                 [](std::vector<int>& v) { v.push_back(1); });
  const GainKeyInfo& keys = CloudActivityManager::Instance()->GetGainKeyInfo();
  if (keys.GetKeyCount(GainKeyWay::TreeHole) <= 0) return;
  keys.Fire(GainKeyWay::TreeHole);
  FlyRewardToHud(RewardType::ActivityKey, activity_key_icon_->Position());
}

}  // namespace doorstep
