// The draw itself: the box drops and waits for a tap, opens, and each card of the batch fills its
// bar in turn (an elite's waits for its own reveal); then the result, one card or the batch's grid,
// with the same draw again. Every wait is the panel's and goes with it.
#pragma once

#include <optional>

#include "facilities/shopkeepers/leader_info.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The Child members only need these names here; the .cpp includes leader_cards.h before it uses
// the cards.
class LeaderCard;
class LeaderCardResult;

// Opened with the first draw panel and closed with the last; only a backdrop.
class LeaderLotteryTransitionUI final
    : public ABaseSingletonFloatCanvas<LeaderLotteryTransitionUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/LeaderLotteryTransitionUI"};
};

// One instance shows one batch in three stages that replace each other: the box under BoxStage,
// the cards under Step1 with Best for an elite, and the result under Step2.
class LeaderLotteryUI final : public ABaseSingletonFloatCanvas<LeaderLotteryUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/LeaderLotteryUI"};
  // Seconds between the end of the box's "mh_kai" animation and the first card.
  static constexpr float kOpenedDelay = 0.75f;
  static constexpr float kBestRevealDelay = 1;
  // Runs before kUnlockShownSeconds, not alongside it: the card is swapped after the first wait,
  // and the second starts from the swap.
  static constexpr float kUnlockSwapDelay = 0.5f;
  static constexpr float kUnlockShownSeconds = 3;
  // Counted on the backdrop's timer, since this panel closes as the wait begins.
  static constexpr float kAgainDelay = 0.1f;
  static constexpr float kBestBurstDelay = 0.2f;
  // The card step's backdrop, by stage − 1.
  static constexpr const char* Step1Bgs[] = {"UI/Leader/StepBg_Normal", "UI/Leader/StepBg_Better",
                                             "UI/Leader/StepBg_Best"};

  // The batch's first card opens it.
  static void OpenUI();
  void OnOpenButtonClick();
  void OnOpenBestLeaderBtnClick();
  // Drops the remaining cards and goes straight to the grid; the draws themselves are not touched.
  void OnSkip();
  // is_db true pays with tokens, the opposite sense to the diamond flag that LeaderLotterySystem
  // takes, so the .cpp negates it on every call.
  void OnAgainButtonClick(bool is_db, bool is_ten);
  void RefreshPanelOnReturn();
  void RefreshTop();
  void OnCloseButtonClick() override;
  // The back key takes the same path as the OK button, so the batch is cleared and the backdrop
  // closed with the panel.
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void DisplayBox();
  // The hub of the sequence, called after the box opens, when a card is done and after an unlock.
  void ShowNextLeaderCard();
  void ShowLeaderCard(const LeaderLotteryInfo& info);
  void ShowUnlockAnim(const LeaderLotteryInfo& info);
  void ShowTheResult();
  void RefreshResult();
  // Also stores is_ten_, which the again buttons and RefreshPanelOnReturn read.
  void RefreshResultBtn(bool is_ten);
  void State_Event(const std::string& name);
  void ShowTransitionVFX();

  Child<SkeletonGraphic> box_{this, "BoxStage/Box"};
  Child<Object> box_stage_{this, "BoxStage"};
  Child<Button> open_btn_{this, "OpenBtn"};
  Child<Object> particle_luodi_{this, "BoxStage/ParticleLuodi"};
  // Under BoxStage, so this effect disappears when the box stage is hidden.
  Child<Object> particle_dakai_{this, "BoxStage/ParticleDakai"};
  Child<Object> particle_box_show_{this, "BoxStage/ParticleBoxShow"};
  Child<Object> particle_transition_{this, "ParticleTransition"};
  Child<Object> particle_best_loop_{this, "Best/ParticleBestLoop"};
  Child<Object> particle_best_rc_{this, "ParticleBestRC"};
  // Placed outside Best, unlike the loop effect, so hiding best_ at the reveal doesn't cut the
  // burst short.
  Child<Object> particle_best_kai_{this, "ParticleBestKai"};
  Child<Image> step1_bg_{this, "Step1/Step1Bg"};
  Child<Object> best_{this, "Best"};
  Child<SkeletonGraphic> best_figure_{this, "Best/BestFigure"};
  Child<Button> open_best_leader_btn_{this, "OpenBestLeaderBtn"};
  Child<Object> step1_{this, "Step1"};
  Child<SkeletonGraphic> ribbon_{this, "Step1/Ribbon"};
  Child<LeaderCard> leader_card_{this, "Step1/LeaderCard"};
  // Shown in place of leader_card_, never beside it, for a shopkeeper already held and after an
  // unlock.
  Child<LeaderCard> leader_card_complete_{this, "Step1/LeaderCardComplete"};
  Child<Object> particle_unlock_{this, "Step1/ParticleUnlock"};
  Child<Button> skip_btn_{this, "SkipBtn"};
  Child<Object> step2_{this, "Step2"};
  Child<LeaderCardResult> leader_card_result_{this, "Step2/LeaderCardResult"};
  Child<LeaderCardResult> leader_card_complete_result_{this, "Step2/LeaderCardCompleteResult"};
  Child<Object> result_{this, "Step2/Result"};
  Child<Object> result_content_{this, "Step2/Result/Content"};
  Child<Object> result_clone_lock_{this, "Step2/Models/ResultCloneLock"};
  Child<Object> result_clone_unlock_{this, "Step2/Models/ResultCloneUnlock"};
  Child<Text> diamond_num_{this, "Step2/Top/DiamondNum/Value"};
  Child<Text> db_num_{this, "Step2/Top/DBNum/Value"};
  Child<Button> btn_ok_{this, "Step2/Bottom/BtnOK"};
  Child<Button> btn_again_{this, "Step2/Bottom/BtnAgain"};
  Child<Text> btn_again_label_{this, "Step2/Bottom/BtnAgain/Label"};
  Child<Text> need_zs_num_{this, "Step2/Bottom/BtnAgain/Price"};
  Child<Button> btn_again_db_{this, "Step2/Bottom/BtnAgainDB"};
  Child<Text> btn_again_db_label_{this, "Step2/Bottom/BtnAgainDB/Label"};
  Child<Text> need_db_num_{this, "Step2/Bottom/BtnAgainDB/Price"};

  // Cards shown from the current batch; OnSkip forces it to 10 so that the grid is chosen.
  int mDisplayNum = 0;
  // The entry on show, or an elite waiting for its tap; empty once the model has no more.
  std::optional<LeaderLotteryInfo> mCurLotteryInfo;
  // Set by OnSkip to stop callbacks that are still on their way from going on with the cards.
  bool mIsSkip = false;
  bool is_ten_ = false;
  // Set at the first accepted tap on an again button, before the panel closes.
  bool is_paying_ = false;
};

}  // namespace doorstep
