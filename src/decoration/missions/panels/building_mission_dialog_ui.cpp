/*
 * Leads the player through a client's request and hands the answer to the mission manager. OpenUI
 * loads the mission's row and shows its first page; each reply follows the current page's
 * NextDialog until a page without a successor brings up the rewards and the two answers. The
 * mission row has to be loaded before any page is shown, since the rewards are read from it.
 * Accepting, refusing and closing all end in CloseUI, which destroys the window.
 */
#include "decoration/missions/panels/building_mission_dialog_ui.h"

#include "core/lc_helper.h"
#include "core/sound/sound_manager.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_client.h"
#include "economy/rewards/panels/bonus_entity.h"
#include "platform/canvas/button.h"
#include "platform/scene/template.h"
#include "save/values/tutorial.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingMissionDialogUI);
REGISTER_COMPONENT(DialogListItem);

void BuildingMissionDialogUI::OnCreate() {
  response_obj_->Get<Button>()->OnClick(this, &BuildingMissionDialogUI::ShowNextDialog);
  GetObject().Search("Accept")->Get<Button>()->OnClick(this,
                                                       &BuildingMissionDialogUI::AcceptMission);
  GetObject().Search("Refuse")->Get<Button>()->OnClick(this,
                                                       &BuildingMissionDialogUI::RefuseMission);
}

void BuildingMissionDialogUI::OpenUI(int mission_id) {
  dialog_mission_id_ = mission_id;
  cur_mission_cfg_ = BuildingMissionReps().GetByPK(mission_id);
  if (!cur_mission_cfg_) return;
  ShowDialogUI(cur_mission_cfg_.FirstDialogId());
  // A client that cannot be found leaves the name and figure as they stand; the request can still
  // be read and answered.
  if (const MissionClient client = MissionClientOf(cur_mission_cfg_.ClientRenter())) {
    renter_name_->SetContent(client.name);
    LC_Helper::SetRenterAnimForUI(static_cast<RenterType>(client.career), renter_anim_,
                                  client.SkinName(), "DFW_bq1");
  }
  SoundManager::PlaySound("UI/UI_click_normal");
}

void BuildingMissionDialogUI::ShowDialogUI(int dialog_id) {
  cur_mission_dialog_cfg_ = BuildingMissionDialogReps().GetByPK(dialog_id);
  // An unknown page id changes nothing on screen.
  if (!cur_mission_dialog_cfg_) return;
  const int next = cur_mission_dialog_cfg_.NextDialog();
  const auto answers = cur_mission_dialog_cfg_.Respone();
  last_page_->SetActive(next < 0);
  response_obj_->SetActive(next > 0);
  dialog_content_text_->SetContent(Tr(cur_mission_dialog_cfg_.DialogTitle()));
  // The answers change their meaning with the page: before another page the first is the reply
  // that leads on, on the final one the first accepts and the second refuses. A missing answer
  // leaves its label's text alone.
  if (next >= 1) {
    if (answers.size() > 0) response_content_text_->SetContent(Tr(answers[0]));
  } else {
    ShowBonus();
    if (answers.size() > 0) accept_text_->SetContent(Tr(answers[0]));
    if (answers.size() > 1) refuse_text_->SetContent(Tr(answers[1]));
  }
  if (next < 0) BuildingMissionManager::Instance()->SetBGuide(true);
}

void BuildingMissionDialogUI::ShowNextDialog() {
  ShowDialogUI(cur_mission_dialog_cfg_.NextDialog());
  SoundManager::PlaySound("UI/UI_click_normal");
}

void BuildingMissionDialogUI::ShowBonus() {
  const auto rewards = cur_mission_cfg_.ActBaseReward();
  // Without packs an unset cell would stand alone under the caption: the page says how it pays.
  pack_parent_->SetActive(rewards.size() > 0);
  reward_caption_->SetActive(rewards.size() > 0);
  no_pack_->SetActive(rewards.size() == 0);
  if (!packs_.empty()) return;  // a final page shows its rewards once
  for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
    // The first reward fills the cell already in the layout and the others get clones of it, so
    // three rewards need two clones.
    const Ref<BonusEntity> cell =
        i == 0 ? Ref<BonusEntity>(pack_bonus_entity_) : Clone(pack_bonus_entity_, pack_parent_);
    cell->SetActive(true);
    cell->Set(static_cast<RewardType>(rewards[i].reward_type), rewards[i].reward_count, 0);
    packs_.push_back(cell);
  }
}

void BuildingMissionDialogUI::AcceptMission() {
  BuildingMissionManager::Instance()->OnAcceptOneMission(dialog_mission_id_);
  CloseUI();
}

// Refusing tells the manager nothing, so the mission's state is not touched from here.
void BuildingMissionDialogUI::RefuseMission() { CloseUI(); }

void BuildingMissionDialogUI::OnGuideTargetClick(int /*cur_guide_id*/) {
  // Recorded first, because accepting ends with this window destroyed. The guide's click then
  // takes the same path as the button.
  GameDataManager::BUildingMissionGuideInfo.Set(1);
  AcceptMission();
}

void BuildingMissionDialogUI::CloseUI() {
  DestroyObject();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void DialogListItem::Init(const BuildingMissionDialogRow& cfg, bool has_next_dialog) {
  dialog_content_txt_->SetContent(Tr(cfg.DialogTitle()));
  line_obj_->SetActive(has_next_dialog);
}

}  // namespace doorstep
