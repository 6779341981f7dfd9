#include "facilities/shopkeepers/panels/leader_cards.h"

#include <utility>

#include "core/language/tr.h"
#include "core/sound/sound_manager.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/leader_card_rules.h"
#include "facilities/shopkeepers/leader_config.h"
#include "facilities/shopkeepers/leader_display.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "platform/android/analytics.h"
#include "platform/base/format.h"
#include "tables/facility.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {

REGISTER_COMPONENT(LeaderCardChoose);
REGISTER_COMPONENT(LeaderCardChooseFinish);

namespace {

LeaderManager& Leaders() { return LeaderManager::Instance(); }
const LeaderModel& Model() { return *Leaders().GetModel<LeaderModel>(); }
bool IsShowingAnim() { return Leaders().GetSystem<LeaderDisplaySystem>()->IsShowingAnim(); }
int StageIndex(const LeaderRow& row) { return static_cast<int>(row.Stage()) - 1; }

std::string FacilityName(int facility_id) {
  const FacilityRow row = FacilityReps().GetByPK(facility_id);
  return row ? Tr(row.Name()) : "";
}

}  // namespace

void LeaderCard::InitUI(int leader_id) { mConfig = FindLeaderRow(leader_id); }

void LeaderCard::RefreshStage(ELeaderStage stage) {
  for (size_t i = 0; i < stage_.size(); ++i) {
    stage_[i]->SetActive(static_cast<int>(stage) == static_cast<int>(i) + 1);
  }
}

void LeaderCard::RefreshLevelStar(int level) {
  const LeaderCardStars stars = GetLeaderCardStars(mConfig, level);
  for (size_t i = 0; i < level_trs_.size(); ++i) {
    const Ref<Object>& star = level_trs_[i];
    star->SetActive(static_cast<int>(i) < stars.count);
    if (const Ref<Object> on = star->Find("On")) on->SetActive(static_cast<int>(i) < level);
  }
  RefreshLevelNum(level);
}

void LeaderCard::RefreshLevelNum(int level) {
  if (level_num_) level_num_->SetContent(LeaderLevelNumText(level));
}

void LeaderCard::RefreshClassify(bool is_board) {
  classify_->SetSprite(LeaderCollectionSystem::GetClassifySpritePath(mConfig.Classify(), is_board));
}

void LeaderCard::RefreshName() { name_->SetContent(Tr(mConfig.Name())); }

std::string LeaderCard::GetHeadSprite() const {
  return Concat("Common/LeaderHeadIcon/", mConfig.HeadIconName());
}

// ---- In a shop's shopkeeper tab ----

void LeaderCardChoose::OnCreate() {
  // Both are ignored while a figure walks on or off.
  if (btn_turn_on_) {
    btn_turn_on_->OnClick(this, [this] {
      if (IsShowingAnim()) return;
      SoundManager::PlaySound("UI/UI_click_normal");
      const LeaderInfo* data = Model().GetLeader(id_);
      if (!data) return;
      if (!IsTurnOnNeedConfirm(*data)) {
        OnTurnOnLeader(id_, facility_id_, turn_on_callback_);
        return;
      }
      SecondConfirmUI::Instance()->InitUI(
          ConfirmMessageType::ConfirmCancel, Tr("Login_Title"),
          Tr("LeaderChangeTips", FacilityName(data->FacilityId), FacilityName(facility_id_)),
          Tr("Common_Comfirm"), Tr("Common_Cancel"),
          [card = Ref<LeaderCardChoose>(this), id = id_, facility = facility_id_](bool confirmed) {
            if (confirmed && card) card->OnTurnOnLeader(id, facility, card->turn_on_callback_);
          });
    });
  }
  if (btn_turn_off_) {
    btn_turn_off_->OnClick(this, [this] {
      if (IsShowingAnim()) return;
      SoundManager::PlaySound("UI/UI_click_normal");
      OnTurnOffLeader(id_, facility_id_, turn_on_callback_);
    });
  }
}

void LeaderCardChoose::RefreshPanel(int id, int facility_id, bool is_not_change,
                                    std::function<void(bool)> turn_on_callback) {
  id_ = id;
  facility_id_ = facility_id;
  turn_on_callback_ = std::move(turn_on_callback);
  InitUI(id);
  const LeaderInfo* data = Model().GetLeader(id);
  if (!mConfig || !data) return;
  const bool is_on = GetLeaderWorkState(*data, facility_id) == LeaderWorkState::WorkingHere;
  const LeaderConfig& look = GetLeaderConfig();
  RefreshStage(mConfig.Stage());
  RefreshLevelStar(data->Level);
  RefreshLevelStarBg(is_on);
  RefreshClassify(true);
  RefreshHead();
  RefreshHeadFrame();
  RefreshName();
  bg_->SetColor(LeaderConfig::Pick(look.StateBgColor, is_on));
  const Color ink = LeaderConfig::Pick(look.StateNameColor, is_on);
  name_->SetColor(ink);
  text_buff_->SetColor(ink);
  if (working_) working_->SetActive(is_on);
  if (btn_turn_on_) btn_turn_on_->SetActive(!is_on);
  if (btn_turn_off_) btn_turn_off_->SetActive(is_on);
  RefreshState(*data, is_on);
  RefreshBuffText(id);
  if (btn_text_) btn_text_->SetContent(Tr(LeaderTurnOnLabelKey(is_not_change)));
}

void LeaderCardChoose::RefreshHead() { head_icon_->SetSprite(GetHeadSprite()); }

void LeaderCardChoose::RefreshHeadFrame() {
  head_frame_->SetColor(LeaderConfig::Pick(GetLeaderConfig().ClassifyColors, StageIndex(mConfig)));
}

void LeaderCardChoose::RefreshLevelStarBg(bool is_on) {
  const Color colour = LeaderConfig::Pick(GetLeaderConfig().StateLevelColor, is_on);
  for (const Ref<Object>& star : level_trs_) {
    if (const Ref<Image> image = star->Get<Image>()) image->SetColor(colour);
  }
}

void LeaderCardChoose::RefreshState(const LeaderInfo& data, bool is_on) {
  if (!text_state_) return;
  const std::string_view key = LeaderWorkStateKey(GetLeaderWorkState(data, facility_id_));
  text_state_->SetContent(key == "LeaderStateWorkon" ? Tr(key, FacilityName(data.FacilityId))
                                                     : Tr(key));
  text_state_->SetColor(LeaderConfig::Pick(GetLeaderConfig().StateNameColor, is_on));
}

void LeaderCardChoose::RefreshBuffText(int id) {
  text_buff_->SetContent(Leaders().GetSystem<LeaderBuffSystem>()->GetBuffDes(id, false));
}

void LeaderCardChoose::OnTurnOnLeader(int id, int facility_id,
                                      const std::function<void(bool)>& callback) {
  Leaders().SendCommand(TurnOnLeaderCommond(id, facility_id));
  if (callback) callback(false);
  Analytics::NewDesignEvent(Concat("gamplay_MangerUse:", id));
}

void LeaderCardChoose::OnTurnOffLeader(int id, int facility_id,
                                       const std::function<void(bool)>& callback) {
  Leaders().SendCommand(TurnOffLeaderCommond(id, facility_id));
  if (callback) callback(false);
}

void LeaderCardChooseFinish::RefreshPanel(int id) {
  InitUI(id);
  const LeaderInfo* data = Model().GetLeader(id);
  if (!mConfig || !data) return;
  RefreshStage(mConfig.Stage());
  RefreshLevelStar(data->Level);
  RefreshClassify(true);
  RefreshHead();
  RefreshHeadFrame();
  RefreshName();
  RefreshBuffText(id);
  // It is the one working here: its buttons are the tab's own.
  if (btn_turn_on_) btn_turn_on_->SetActive(false);
  if (btn_turn_off_) btn_turn_off_->SetActive(false);
  if (text_state_) text_state_->SetContent(Tr("LeaderStateWorking"));
}

}  // namespace doorstep
