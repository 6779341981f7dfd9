/*
 * Draws one mission card and answers its taps. RefreshMissionInfo binds the card to a mission id
 * and table row, then sends the mission's state through InitMissionTimeInfo and InitMissionState,
 * which turn it into visible parts, colours and texts. Only the id is kept, so each later read of
 * the live state goes back to BuildingMissionManager through Mission() and copes with a null
 * answer. OnUpdate only renews the countdown; a change of state reaches the look of the card when
 * those two Init methods run again.
 */
#include "decoration/missions/panels/building_mission_info_item.h"

#include <array>

#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/engine_helper.h"
#include "core/vals.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_client.h"
#include "decoration/missions/panels/building_mission_dialog_ui.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/troubles/panels/tree_hole_ui.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingMissionInfoItem);

namespace {

using C = Color;
// This table and the ones below are indexed by MissionCardStyle, so each needs four entries in the
// same order: 0 waiting, 1 furnishing, 2 partying, 3 over. A new style means a new entry in all of
// them.
constexpr std::array<Color, 4> kNameColors{C::Rgb(0xC49016), C::Rgb(0xC49016), C::Rgb(0x7BA88B),
                                           C::Rgb(0x777777)};
constexpr std::array<Color, 4> kStateColors{C::Rgb(0xC49016), C::Rgb(0xC49016), C::Rgb(0x22B053),
                                            C::Rgb(0x8C8C8C)};
constexpr std::array<Color, 4> kBgColors{C::Rgb(0xFBDB5A), C::Rgb(0xFBDB5A), C::Rgb(0xAED5BC),
                                         C::Rgb(0xD7E0E7)};
constexpr std::array<Color, 4> kIconColors{C::Rgb(0xC49016), C::Rgb(0xC49016), C::Rgb(0x87CF27),
                                           C::Rgb(0x87CF27)};
constexpr std::array<Color, 4> kFestivalNameColors{C::Rgb(0xCC0E0C), C::Rgb(0xCC0E0C),
                                                   C::Rgb(0xEB302D), C::Rgb(0xEB302D)};
constexpr std::array<Color, 4> kFestivalIconColors{C::Rgb(0xCC0E0C), C::Rgb(0xCC0E0C),
                                                   C::Rgb(0x87CF27), C::Rgb(0x87CF27)};
constexpr std::array<std::string_view, 4> kStateTexts{
    "BuildingMissionInfoItem_Tip1", "BuildingMissionInfoItem_Tip2", "BuildingMissionInfoItem_Tip3",
    "ProsperityLevelUI_Finish"};
constexpr std::array<std::string_view, 4> kIconSprites{"UI/Icons/Missions", "UI/Icons/Hammer",
                                                       "UI/Icons/Star", "UI/Icons/Done"};

}  // namespace

// Folds the states into the indexes of the tables above. Finish and GuestLeave share style 3, and
// InitMissionState tells them apart afterwards. The default keeps any other state at 0, inside the
// arrays' bounds.
int MissionCardStyle(MissionState state) {
  switch (state) {
    case MissionState::Decoration:
      return 1;
    case MissionState::Party:
      return 2;
    case MissionState::Finish:
    case MissionState::GuestLeave:
      return 3;
    default:
      return 0;
  }
}

void BuildingMissionInfoItem::OnCreate() {
  // The tap is taken by the button on the daily background, for festival cards too, which is why
  // that object is never hidden.
  daily_bg_trans_->GetObject().Get<Button>()->OnClick(this, &BuildingMissionInfoItem::OnClickItem);
  test_complete_btn_obj_->OnClick(this, &BuildingMissionInfoItem::TestCompleteBtnClick);
}

const BuildingMissionInfo* BuildingMissionInfoItem::Mission() const {
  return BuildingMissionManager::Instance()->GetMissionInfo(mission_id_);
}

// Binds the card to a mission and redraws it. When the table has no row for the id, it logs and
// leaves the earlier drawing in place; the empty row then also stops RefreshTimeCountDown.
void BuildingMissionInfoItem::RefreshMissionInfo(const BuildingMissionInfo& mission) {
  mission_id_ = mission.MissionID;
  mission_cfg_ = BuildingMissionReps().GetByPK(mission.MissionID);
  if (!mission_cfg_) {
    LogError("id为{0}在 BuildingMission 表里没有找到", mission.MissionID);
    return;
  }
  // Festival here means no more than not daily. The flag picks the colour tables and decides
  // whether a countdown shows before the party.
  festival_ = mission_cfg_.IsDailyMission() == 0;
  test_complete_btn_obj_->SetActive(Vals::Instance().ShowsDebugControls());
  test_complete_btn_txt_->SetContent(Concat("立即完成", mission.MissionID));
  festival_bg_trans_->SetActive(festival_);
  // When the client isn't found, the head icon keeps the sprite it had.
  if (const MissionClient client = MissionClientOf(mission_cfg_.ClientRenter())) {
    head_icon_->SetSprite(RenterManager::GetRenterIconSprite(client.career, client.SkinName()));
  }
  name_text_->SetContent(
      Concat(Tr("BuildingMission_CommonName"), "-",
             BuildingMissionManager::GetBuildingMissionMapName(mission_cfg_.MapID()).first));
  InitMissionTimeInfo(mission.State);
  InitMissionState(mission.State);
}

// The party's time background wins over the festival's, so a festival mission in its party shows
// only the party one. A daily mission outside its party shows no time part at all.
void BuildingMissionInfoItem::InitMissionTimeInfo(MissionState state) {
  const bool party = state == MissionState::Party;
  festival_time_bg_->SetActive(!party && festival_);
  party_time_bg_->SetActive(party);
  time_part_info_obj_->SetActive(party || festival_);
  RefreshTimeCountDown();
}

// For example, a daily mission in Party has style 2: the star icon, the third text, and the third
// colour of each daily table. A festival mission in the same state takes its icon and name colours
// from the festival tables and keeps its state text white.
void BuildingMissionInfoItem::InitMissionState(MissionState state) {
  red_point_obj_->SetActive(state == MissionState::Dialog);
  const int style = MissionCardStyle(state);
  icon_img_->SetSprite(kIconSprites[style]);
  if (festival_) {
    state_text_->SetColor(Color::Rgb(0xFFFFFF));
    icon_img_->SetColor(kFestivalIconColors[style]);
    name_text_->SetColor(kFestivalNameColors[style]);
  } else {
    daily_bg_trans_->SetColor(kBgColors[style]);
    state_text_->SetColor(kStateColors[style]);
    icon_img_->SetColor(kIconColors[style]);
    name_text_->SetColor(kNameColors[style]);
  }
  state_text_->SetContent(Tr(kStateTexts[style]));
  // GuestLeave looks like Finish but loses its icon and bubble object, and its button stops taking
  // taps.
  const bool gone = state == MissionState::GuestLeave;
  icon_img_->SetActive(!gone);
  qp_obj_->SetActive(!gone);
  daily_bg_trans_->GetObject().Get<Button>()->SetInteractable(!gone);
}

// Writes the time left until one of two ends. A party ends PartyTime seconds after BeginPartyTime,
// so one of 600 seconds begun at 12:00:00 counts down to 12:10:00. Otherwise a festival mission
// counts down to OutdatedTime, if it has one; with neither, the text is left alone.
void BuildingMissionInfoItem::RefreshTimeCountDown() {
  const BuildingMissionInfo* mission = Mission();
  if (!mission || !mission_cfg_) return;
  if (mission->State == MissionState::Party) {
    count_down_time_text_->SetContent(Engine_Helper::GetRemainTimeString(
        mission->BeginPartyTime.AddSeconds(mission_cfg_.PartyTime())));
  } else if (festival_ && mission->OutdatedTime) {
    count_down_time_text_->SetContent(Engine_Helper::GetRemainTimeString(*mission->OutdatedTime));
  }
}

// Runs while the card is up, so cards that show no countdown stop at the state check.
void BuildingMissionInfoItem::OnUpdate() {
  const BuildingMissionInfo* mission = Mission();
  if (mission && (mission->State == MissionState::Party || festival_)) RefreshTimeCountDown();
}

void BuildingMissionInfoItem::OnClickItem() {
  // The tree-hole panel, which lists the cards of missions without an activity, closes first.
  if (!TreeHoleUI::InstanceIsNull()) TreeHoleUI::Instance()->OnCloseButtonClick();
  const BuildingMissionInfo* mission = Mission();
  if (!mission) return;
  // Dialog opens the request, Decoration and Party lead to the map, and a tap in any other state
  // does nothing more.
  if (mission->State == MissionState::Dialog) {
    BuildingMissionDialogUI::Instance()->OpenUI(mission_id_);
  } else if (mission->State == MissionState::Decoration || mission->State == MissionState::Party) {
    BuildingMissionManager::Instance()->GoBuildingMissionMap(mission_id_);
  }
}

void BuildingMissionInfoItem::TestCompleteBtnClick() {
  BuildingMissionInfo* mission = BuildingMissionManager::Instance()->GetMissionInfo(mission_id_);
  // Relies on the order of MissionState: everything from Party onwards is refused, so a mission
  // can't be set back to its party.
  if (!mission || mission->State >= MissionState::Party) return;
  mission->SetState(MissionState::Party);
  BuildingMissionManager::Instance()->MissionsChanged.Emit();
  InitMissionTimeInfo(mission->State);
  InitMissionState(mission->State);
}

}  // namespace doorstep
