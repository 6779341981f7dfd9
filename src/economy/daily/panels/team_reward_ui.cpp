/*
 * Draws the day's video milestones and pays those that are due at one tap. Two saved counters
 * drive it: the videos watched today, and the threshold of the last milestone claimed.
 * ShowMilestones and ResetButton read both afresh and only draw, so they run together on opening
 * and again after a claim. OnGetAllButtonClick is where diamonds are paid and the claimed counter
 * moves.
 */
#include "economy/daily/panels/team_reward_ui.h"

#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/framework/hud_buttons.h"
#include "core/session/game_manager.h"
#include "economy/currency_reasons.h"
#include "economy/daily/daily_reset.h"
#include "economy/daily/milestones.h"
#include "platform/animation/tween.h"
#include "platform/canvas/rect_transform.h"
#include "save/values/daily.h"

namespace doorstep {
namespace {

constexpr float kPopSeconds = 0.35f;

}  // namespace

DOORSTEP_HUD_BUTTON(TeamReward, "TeamReward", [] { TeamRewardUI::Instance()->Init(); });

REGISTER_COMPONENT(TeamRewardUI);

void TeamRewardUI::OnCreate() { m_Button->OnClick(this, &TeamRewardUI::OnGetAllButtonClick); }

void TeamRewardUI::Init() {
  PlayClickSound();
  // Comes before the two draws, so that they read the counters as the refresh leaves them.
  RefreshWatchAdsRewardTime();
  ShowMilestones();
  ResetButton();
}

void TeamRewardUI::ShowMilestones() {
  const int watched = GameDataManager::DailyAdsCount();
  const int claimed = GameDataManager::DailyAdsCountGet();
  for (size_t i = 0; i < m_DotArray.size(); ++i) {
    // Dot i lights once more than i videos are watched: with 3 watched, dots 0 to 2 are on.
    m_DotArray[i]->GetObject().Search("On")->SetActive(static_cast<int>(i) < std::min(watched, 7));
  }
  for (size_t i = 0; i < kAdsMilestones.size(); ++i) {
    // The claimed counter holds a threshold, not a number of claims: at 4, the milestones of 2 and
    // 4 videos are taken and that of 7 is not.
    const bool taken = claimed >= kAdsMilestones[i].ads;
    m_Rewards[i]->Search("Videos")->Get<Text>()->SetContent(
        Tr("TeamRewardUI_Videos", kAdsMilestones[i].ads));
    m_Rewards[i]->Search("Claimed")->SetActive(taken);
    m_Rewards[i]->Search("Chest")->Get<Image>()->SetGrey(taken);
    m_Rewards[i]->Search("Ready")->SetActive(
        IsMilestoneClaimable(kAdsMilestones[i], watched, claimed));
  }
}

void TeamRewardUI::ResetButton() {
  const int watched = GameDataManager::DailyAdsCount();
  const int claimed = GameDataManager::DailyAdsCountGet();
  // 7 is the last threshold, so a claimed counter above 6 means that nothing is left to take
  // today, and the button gives way to the other object.
  m_UnfreshButton->SetActive(watched > 6 && claimed > 6);
  m_Button->SetActive(claimed <= 6);
  const bool claimable = AnyMilestoneClaimable(watched, claimed);
  m_Button->SetInteractable(claimable);
  // Every graphic under the button takes the same grey, so that its look agrees with whether a tap
  // would pay.
  for (const Ref<Graphic>& graphic : m_Button->GetObject().GetAllInChildren<Graphic>()) {
    graphic->SetGrey(!claimable);
  }
}

void TeamRewardUI::OnGetAllButtonClick() {
  if (GetObject().Doomed()) return;
  GameManager& game = *GameManager::Instance();
  const int watched = GameDataManager::DailyAdsCount();
  for (size_t i = 0; i < kAdsMilestones.size(); ++i) {
    const AdsMilestone& milestone = kAdsMilestones[i];
    // Read again each time: each claim raises the counter that the next is tested against.
    if (!IsMilestoneClaimable(milestone, watched, GameDataManager::DailyAdsCountGet())) continue;
    // With 5 watched and 0 claimed, the loop pays the milestones of 2 and 4, leaves the counter at
    // 4 and passes over that of 7.
    game.RefreshDiamond(milestone.diamonds, DiamondReason::TeamReward);
    GameDataManager::DailyAdsCountGet.Set(milestone.ads);
    const Ref<Object> chest = m_Rewards[i]->Search("Chest");
    chest->SetLocalScale(1.3f);
    Tweens::Scale(chest, 1, kPopSeconds).SetEase(Ease::kOutBack);
    FlyRewardToHud(RewardType::Diamond, m_Button->Get<RectTransform>()->WorldRect().Center());
  }
  // Sent after the counters are stored, so that listeners read the state after the claim.
  OnTeamRewardsClaimed().Emit();
  ShowMilestones();
  ResetButton();
}

}  // namespace doorstep
