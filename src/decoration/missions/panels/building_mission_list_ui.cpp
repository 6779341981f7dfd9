/*
 * Shows the current mission's brief, with its help panel and the rows for needed furniture. InitUI
 * reads the mission from MissionGridBuildingSystem, clones a row for each needed type and a line
 * for each page of the request, and sets the start button from the map's progress. Those counts
 * are taken once, while OnUpdate renews only a festival mission's time left. Starting the party is
 * left to whoever listens to PartyRequested; the panel just emits it and closes.
 */
#include "decoration/missions/panels/building_mission_list_ui.h"

#include "core/framework/hud_answers.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/engine_helper.h"
#include "core/vals.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_client.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/missions/panels/building_mission_dialog_ui.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/template.h"
#include "rooms/tenants/renter_manager.h"
#include "tables/building_mission_dialog.h"
#include "tables/building_system_furniture_type.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(FurnitureTypeListItem);
REGISTER_COMPONENT(BuildingMissionListUI);
REGISTER_COMPONENT(BuildingMissionHelperUI);

namespace {

// The tutorial's step whose tap closes the brief.
constexpr int kGuideCloseList = 17008;

}  // namespace

// Counts what stands on the map against what is needed. With 1 placed of 2, the text ends in
// "(1/2)" and stays grey; with 3 placed it reads "(3/2)" and counts as complete, since the number
// isn't capped. Without a map, nothing counts as placed.
void FurnitureTypeListItem::Init(const CountObject& need) {
  const BuildingSystemFurnitureTypeRow row = BuildingSystemFurnitureTypeReps().GetByPK(need.id);
  if (!row) {
    LogError("[BuildingMission]BuildingSystemFurnitureType表里找不到id为{0}的数据", need.id);
    return;
  }
  // The table's plain name stands in when the translation comes back empty.
  std::string name = Tr(row.Language());
  if (name.empty()) name = row.Name();
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  const int placed = map ? map->GetPlacedFurnitureTypeCount(need.id) : 0;
  text_->SetContent(Concat(name, "(", placed, "/", need.count, ")"));
  const bool complete = placed >= need.count;
  uncompleted_obj_->SetActive(!complete);
  completed_obj_->SetActive(complete);
  text_->SetColor(complete ? completeColor : unCompleteColor);
  xuxian_->SetColor(complete ? completeColor : xuxianunCompleteColor);
}

void BuildingMissionListUI::OnCreate() {
  // The two templates stay hidden and serve only to be cloned, so each clone has to be switched on
  // before it is filled.
  furniture_type_item_prefab_->SetActive(false);
  furniture_dialog_item_prefab_->SetActive(false);
  start_party_btn_obj_->OnClick(this, &BuildingMissionListUI::OnBeginPartyBtnClick);
  GetObject().Search("Helper")->Get<Button>()->OnClick(this,
                                                       &BuildingMissionListUI::OnHelperButtonClick);
}

// Fills a newly opened panel. It clones rows without removing earlier ones, so a second call on
// the same panel would list everything twice. It leaves the panel unfilled when there is no map,
// no table row or no mission.
void BuildingMissionListUI::InitUI() {
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  if (!map) return;
  cur_mission_cfg_ = map->CurMissionCfg();
  const BuildingMissionInfo* mission = map->CurMissionInfo();
  if (!cur_mission_cfg_ || !mission) return;
  festival_ = cur_mission_cfg_.IsDailyMission() == 0;
  daily_bg_part_obj_->SetActive(!festival_);
  festival_bg_part_obj_->SetActive(festival_);
  left_time_txt_->SetActive(festival_);
  for (const CountObject& need : cur_mission_cfg_.BaseFuniture()) {
    const Ref<FurnitureTypeListItem> row =
        Clone(furniture_type_item_prefab_, furniture_type_list_trans_);
    row->SetActive(true);
    row->Init(need);
  }
  // Follows the request from page to page through NextDialog. If the first page names a second and
  // the second names 0, two lines are made, the first told that another follows and the second
  // that none does. A page missing from the table also ends the walk.
  for (BuildingMissionDialogRow page =
           BuildingMissionDialogReps().GetByPK(cur_mission_cfg_.FirstDialogId());
       page;) {
    const Ref<DialogListItem> line = Clone(furniture_dialog_item_prefab_, furniture_dialog_trans_);
    line->SetActive(true);
    line->Init(page, page.NextDialog() > 0);
    if (page.NextDialog() <= 0) break;
    page = BuildingMissionDialogReps().GetByPK(page.NextDialog());
  }
  // Compares by the order of MissionState: the button is there in every state before Party and
  // gone from Party on.
  const bool before_party = mission->State < MissionState::Party;
  // Starting needs both the furniture and the Decoration state, so a visible button can still be
  // disabled. The two captions follow the same condition, so exactly one of them is on.
  const bool can_start =
      map->IsCompleteBaseFurniture() && mission->State == MissionState::Decoration;
  start_party_btn_obj_->SetActive(before_party);
  start_party_btn_obj_->SetInteractable(can_start);
  start_party_finish_text_->SetActive(can_start);
  start_party_unfinish_text_->SetActive(!can_start);
  if (const MissionClient client = MissionClientOf(cur_mission_cfg_.ClientRenter())) {
    client_name_->SetContent(client.name);
    head_icon_->SetSprite(RenterManager::GetRenterIconSprite(client.career, client.SkinName()));
  }
  mission_id_->SetActive(Vals::Instance().ShowsDebugControls());
  mission_id_->SetContent(ToString(cur_mission_cfg_.Id()));
  SoundManager::PlaySound("UI/UI_click_normal");
}

// A festival mission without an OutdatedTime keeps whatever text the label has.
void BuildingMissionListUI::OnUpdate() {
  if (!festival_) return;
  const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance();
  const BuildingMissionInfo* mission = map ? map->CurMissionInfo() : nullptr;
  if (mission && mission->OutdatedTime) {
    left_time_txt_->SetContent(Tr("BuildingMissionListUI_Tip3",
                                  Engine_Helper::GetRemainTimeString(*mission->OutdatedTime)));
  }
}

void BuildingMissionListUI::OnBeginPartyBtnClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  // The map's HUD, which stands above the missions' rules, hears it and runs the party's bar.
  if (const Ref<MissionGridBuildingSystem> map = MissionGridBuildingSystem::Instance()) {
    map->PartyRequested.Emit();
  }
  // Closes after the signal has gone out, whether or not there was a map to send it.
  DestroyObject();
}

void BuildingMissionListUI::OnHelperButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  BuildingMissionHelperUI::Instance()->InitUI();
}

void BuildingMissionListUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  DestroyObject();
}

// This way of closing is refused while the tutorial shows, so that the brief stays up until the
// tutorial's own step closes it.
void BuildingMissionListUI::OnPhysicsExitClick() {
  if (!TutorialShowing()) OnCloseButtonClick();
}

// Calls the close directly, because OnPhysicsExitClick would refuse during the tutorial. Other
// guide ids are ignored.
void BuildingMissionListUI::OnGuideTargetClick(int cur_guide_id) {
  if (cur_guide_id == kGuideCloseList) OnCloseButtonClick();
}

// Builds the help from four translated texts, each ending its own line.
void BuildingMissionHelperUI::InitUI() {
  des_text_->SetContent(
      Concat(Tr("BuildingMissionHelperUI_Des1"), "\n", Tr("BuildingMissionHelperUI_Des2"), "\n",
             Tr("BuildingMissionHelperUI_Des3"), "\n", Tr("BuildingMissionHelperUI_Des4"), "\n"));
}

void BuildingMissionHelperUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  DestroyObject();
}

// Held back during the tutorial, as the brief is.
void BuildingMissionHelperUI::OnPhysicsExitClick() {
  if (!TutorialShowing()) OnCloseButtonClick();
}

}  // namespace doorstep
