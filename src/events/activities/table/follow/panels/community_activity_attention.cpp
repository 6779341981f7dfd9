/*
 * Runs the follow panel from two saved values: a bit for each page already followed, and a flag
 * for a reward still owed. Opening rebuilds the count, the bar and the greyed buttons from the
 * bits, then pays at once if the flag is up. A press saves both values, opens the page and runs
 * the bar forward, and the end of that run pays. Both paths end in GetReward, which picks the
 * reward by the count, so the count must be right before it is called.
 */
#include "events/activities/table/follow/panels/community_activity_attention.h"

#include <algorithm>

#include "cloud/server_data_helper.h"
#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "economy/currency_reasons.h"
#include "economy/rewards/panels/bonus_ui.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/local/activity_panels.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "save/values/activities.h"
#include "save/values/links.h"
#include "tables/building_system_furniture.h"
#include "ui/base/tr.h"
#include "ui/feedback/open_link.h"

namespace doorstep {
namespace {

constexpr int kWeiboBit = 1 << 1;
constexpr int kXiaohongshuBit = 1 << 0;
constexpr float kPerPage = 50;
constexpr float kStepPerFrame = 8;
constexpr Color kDisabledLabel = Color::Rgb(0x7F7E76);

bool HasBit(int bit) { return (GameDataManager::Activity_Attention() & bit) != 0; }
// Adds one bit and keeps the other: with Xiaohongshu saved the value is 1, and following Weibo
// makes it 1 | 2 = 3.
void SetBit(int bit) {
  GameDataManager::Activity_Attention.Set(GameDataManager::Activity_Attention() | bit);
}

void Open(int activity_id) {
  CommunityActivity_Attention::Instance()->OpenActivityUI(activity_id, ActivityManager::Instance());
}

}  // namespace

REGISTER_COMPONENT(CommunityActivity_Attention);
DOORSTEP_ACTIVITY_PANEL(Attention, {.type = ActivityUniqueId::Attention, .open = &Open});

bool CommunityActivity_Attention::GetAttension_Weibo() { return HasBit(kWeiboBit); }
bool CommunityActivity_Attention::GetAttension_Xiaohongshu() { return HasBit(kXiaohongshuBit); }
void CommunityActivity_Attention::SetAttension_Weibo() { SetBit(kWeiboBit); }
void CommunityActivity_Attention::SetAttention_Xiaohongshu() { SetBit(kXiaohongshuBit); }
void CommunityActivity_Attention::SetCanGetReward() {
  GameDataManager::Activity_Attention_RewardGet.Set(1);
}
void CommunityActivity_Attention::SetGetReward() {
  GameDataManager::Activity_Attention_RewardGet.Set(0);
}
bool CommunityActivity_Attention::IsCanGetReward() {
  return GameDataManager::Activity_Attention_RewardGet() == 1;
}

void CommunityActivity_Attention::OnCreate() {
  Button_WeiBo->OnClick(this, &CommunityActivity_Attention::OnWeiboAttentionButtionClick);
  Button_XiaoHongShu->OnClick(this,
                              &CommunityActivity_Attention::OnXiaohongshuAttentionButtionClick);
}

void CommunityActivity_Attention::OpenActivityUI(int activityId, Ref<ActivityManager> manager) {
  ActivityBaseUI::OpenActivityUI(activityId, manager);
  Show();
  InitUI();
}

void CommunityActivity_Attention::CloseActivityUI() {
  // _CanClick is down from a press until GetReward raises it, so the panel stays open while the
  // Progress routine still has a reward to pay.
  if (!_CanClick) return;
  ActivityBaseUI::CloseActivityUI();
}

void CommunityActivity_Attention::InitUI() {
  const float width = MissionProgressFull->Width();
  // A track with no width yet falls back to a fixed length, which keeps FullLength above zero for
  // the division in ShowProgress.
  FullLength = width > 0 ? width : 800.8f;
  // The panel is made afresh for each opening; the buttons take their state from the saved bits.
  ProgressInit = 0;
  AttentionCount_ = 0;
  _CanClick = true;
  // Each saved follow adds 50 to ProgressInit and 1 to the count, so the bar opens at 0, 50 or
  // 100.
  if (GetAttension_Weibo()) AddAttentionCount(*Button_WeiBo);
  if (GetAttension_Xiaohongshu()) AddAttentionCount(*Button_XiaoHongShu);
  if (const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(kFurnitureId)) {
    furniture_icon_->SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
    furniture_name_->SetContent(Tr(row.Name()));
  }
  // These label the two marks on the bar, 1 of 2 and 2 of 2, and do not change with the count.
  Text_ProgressText->SetContent(Tr("CommunityActivity_AttentionCount", 1, 2));
  Text_ProgressText2->SetContent(Tr("CommunityActivity_AttentionCount", 2, 2));
  ShowProgress(ProgressInit);
  RefreshGetImage();
  // Must come last: GetReward chooses by AttentionCount_, which is complete only after both bits
  // have been read above.
  RepairReward();
}

void CommunityActivity_Attention::OnWeiboAttentionButtionClick() {
  Follow(*Button_WeiBo, GetAttension_Weibo(), &SetAttension_Weibo, GameDataManager::GetWeiBoUrl());
}

void CommunityActivity_Attention::OnXiaohongshuAttentionButtionClick() {
  Follow(*Button_XiaoHongShu, GetAttension_Xiaohongshu(), &SetAttention_Xiaohongshu,
         GameDataManager::GetRedBookUrl());
}

// Shared by both buttons; mark is the static setter for the page's own bit. A page already
// followed, or a press while another is being paid, does nothing.
void CommunityActivity_Attention::Follow(Button& button, bool followed, void (*mark)(),
                                         std::string url) {
  if (!_CanClick || followed) return;
  _CanClick = false;
  // Saved before the page opens: the app may not come back from it.
  SetCanGetReward();
  mark();
  SoundManager::PlaySound("UI/UI_click_normal");
  OpenLink(url);
  StartRoutine(Progress(kPerPage));
  // Raised after the routine starts but before it pays: from 0 the bar shows 8, 16 and so on to
  // 48, waiting a frame after each, and only then reaches 50 and GetReward.
  AttentionCount_ += 1;
  SetButtonDisable(button);
}

void CommunityActivity_Attention::RepairReward() {
  if (!IsCanGetReward()) return;
  _CanClick = false;
  GetReward();
}

// The reward follows the pages followed, and the owed flag is cleared in the same frame, so a
// kill finds it paid or still owed, never both.
void CommunityActivity_Attention::GetReward() {
  _CanClick = true;
  SetGetReward();
  RefreshGetImage();
  // The total decides, not the button, so either page may come first. A count of 0 pays nothing.
  switch (AttentionCount_) {
    case 2:
      BonusUI::Instance()->InitUI({{BonusType::Furniture, kFurnitureId, 1}});
      ServerDataHelper::Instance()->SaveDataByAuto();
      break;
    case 1:
      GameManager::Instance()->RefreshDiamond(kDiamonds, DiamondReason::AttentionActivity);
      FlyRewardToHud(RewardType::Diamond, DiamondIcon->Position());
      break;
    default:
      break;
  }
}

void CommunityActivity_Attention::RefreshGetImage() {
  // With two follows both marks show, since the diamond mark needs only one.
  GameObj_Furniture->SetActive(AttentionCount_ == 2);
  GameObj_Diamond->SetActive(AttentionCount_ >= 1);
}

void CommunityActivity_Attention::SetButtonDisable(Button& btn) {
  btn.SetInteractable(false);
  // The image and the label are each optional; a button lacking one is still made unclickable.
  if (const Ref<Image> image = btn.GetObject().Get<Image>())
    image->SetSprite(*Sprite_ButtonDiasable);
  if (const Ref<Object> label = btn.GetObject().Search("Label")) {
    if (const Ref<Text> text = label->Get<Text>()) text->SetColor(kDisabledLabel);
  }
}

void CommunityActivity_Attention::AddAttentionCount(Button& btn) {
  SetButtonDisable(btn);
  ProgressInit += kPerPage;
  AttentionCount_ += 1;
}

float CommunityActivity_Attention::Precent2RealLength(float Precent) const {
  // Caps at 100 percent: 50 on a length of 800.8 gives 400.4, which ShowProgress divides back to a
  // fill of 0.5.
  return std::min(Precent, 100.f) * FullLength / 100;
}

void CommunityActivity_Attention::ShowProgress(float Percent) {
  MissionProgress->SetFillAmount(FullLength > 0 ? Precent2RealLength(Percent) / FullLength : 0);
}

Routine CommunityActivity_Attention::Progress(float Percent) {
  const float target = ProgressInit + Percent;
  for (float running = ProgressInit + kStepPerFrame; running < target; running += kStepPerFrame) {
    ShowProgress(running);
    co_await NextFrame();
  }
  ShowProgress(target);
  // Kept so that the next follow starts its run where this one ended, at 50 rather than 0.
  ProgressInit = target;
  GetReward();
}

}  // namespace doorstep
