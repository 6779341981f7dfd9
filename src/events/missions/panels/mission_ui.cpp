/*
 * Shows the current missions as rows kept by mission id, and swaps a claimed row for its
 * successor. InitUI chooses the view and builds the rows, then sets up the advertisement. The
 * manager's list decides between the list and the finished view, both on opening and after a
 * claim.
 */
#include "events/missions/panels/mission_ui.h"

#include "core/framework/hud_buttons.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/orv_ads_manager.h"
#include "events/missions/mission_manager.h"
#include "platform/scene/template.h"

namespace doorstep {

DOORSTEP_HUD_BUTTON(Missions, "Missions", [] { MissionUI::Instance()->InitUI(); });

REGISTER_COMPONENT(MissionUI);

void MissionUI::OnCreate() { tv_button_->OnClick(this, &MissionUI::OnTVButtonClick); }

void MissionUI::InitUI() {
  ShowMissionUI();
  if (const Ref<MissionManager> missions = MissionManager::Instance()) {
    for (const int id : missions->CurMissionIDs()) InstantiateOneItem(id);
  }
  SoundManager::PlaySound("UI/UI_click_normal");
  InitNvAds();
}

// A missing manager counts as an empty list, so the finished view shows.
void MissionUI::ShowMissionUI() {
  const Ref<MissionManager> missions = MissionManager::Instance();
  const bool any = missions && !missions->CurMissionIDs().empty();
  mission_list_obj_->SetActive(any);
  finished_obj_->SetActive(!any);
}

Ref<MissionInfoItem> MissionUI::InstantiateOneItem(int mission_id) {
  const Ref<MissionManager> missions = MissionManager::Instance();
  const MissionInfo* mission = missions ? missions->Find(mission_id) : nullptr;
  // An id that already has a row gives null, not that row, so a repeated InitUI adds no second
  // one.
  if (!mission || mission_item_dic_.contains(mission_id)) return nullptr;
  const Ref<MissionInfoItem> row =
      Instantiate<MissionInfoItem>(MissionInfoItem::kTemplate, mission_info_root_);
  row->GetObject().SetName(Concat("Mission", mission_id));
  row->InitItem(*mission, this);
  mission_item_dic_.emplace(mission_id, row);
  return row;
}

Ref<MissionInfoItem> MissionUI::Row(int mission_id) const {
  const auto found = mission_item_dic_.find(mission_id);
  return found == mission_item_dic_.end() ? nullptr : found->second;
}

// The row is destroyed before its entry is erased, since it is found through the map. A next_id of
// 0 or -1 adds nothing. The view is then chosen from the manager's list, which must already
// reflect the claim.
void MissionUI::OnOneMissionComplete(int mission_id, int next_id) {
  if (const Ref<MissionInfoItem> row = Row(mission_id)) row->DestroyCurItemItem();
  mission_item_dic_.erase(mission_id);
  if (next_id >= 1) InstantiateOneItem(next_id);
  CheckFinishedAllMission();
}

void MissionUI::CheckFinishedAllMission() { ShowMissionUI(); }

void MissionUI::closeUI() {
  // Several buttons and the advertisement's callback lead here, so a panel already being destroyed
  // returns before a second close and click sound.
  if (GetObject().Doomed()) return;
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

// The advertisement

void MissionUI::InitNvAds() {
  showed_ = false;
  SwitchTVImage(false);
  // The frame shows once an advertisement is there to fill it.
  ads_tv_root_->SetActive(false);
  if (!OrvADSManager::IsShowNuAds_MissionUI()) return;
  // Both callbacks are set before the advertisement is requested, so one that answers at once
  // still finds them.
  OrvADSManager::SetShowNativeUnifiedADCallBack(Bind(this, &MissionUI::OpenTVImage), 0);
  OrvADSManager::SetDestroyNativeUnifiedADCallBack(Bind(this, &MissionUI::closeUI));
  OrvADSManager::SetNativeUnifiedSize(ads_tv_, ads_tv_bottom_);
  OrvADSManager::ShowNativeUnified(ads_tv_, ads_tv_bottom_);
}

void MissionUI::SwitchTVImage(bool open) {
  ads_tv_open_->SetActive(open);
  ads_tv_close_->SetActive(!open);
}

void MissionUI::OpenTVImage() {
  ads_tv_root_->SetActive(true);
  is_show_ads_ = true;
  showed_ = true;
  SwitchTVImage(true);
}

void MissionUI::OnTVButtonClick() {
  // Until OpenTVImage has set showed_, a press changes nothing.
  if (!OrvADSManager::IsShowNuAds_MissionUI() || !showed_) return;
  is_show_ads_ = !is_show_ads_;
  SwitchTVImage(is_show_ads_);
  OrvADSManager::HideNativeUnified();
}

}  // namespace doorstep
