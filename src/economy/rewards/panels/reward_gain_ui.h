#pragma once

#include <string>
#include <vector>

#include "config/reward_info.h"
#include "ui/framework/panel.h"

namespace doorstep {

class BonusEntity;

// Shows a list of rewards and grants it, exactly once: as it closes, or sooner if it is told to, is
// given another list, or the game is paused.
//
//   RewardGainUI::Instance()->Open(rewards, "UpActivity").SetConfig(true, false, false);
class RewardGainUI final : public ABaseSingletonFloatCanvas<RewardGainUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/RewardGainUI"};

  static bool IsCollectionPack(RewardType type);
  // Outside the card activity a pack is paid in diamonds. Any other reward is given back.
  static RewardInfo CheckCollectionPackData(const RewardInfo& reward);

  // The one reason goes with every currency.
  RewardGainUI& Open(std::vector<RewardInfo> rewards, std::string_view reason);
  RewardGainUI& SetTitle(std::string_view title, std::string_view introduction);
  // Runs on closing, after the grant.
  RewardGainUI& SetOnClick(Action callback);
  // Runs in the frame of the grant, however it comes: on closing, sooner, or as the game pauses.
  // What must be saved with the rewards belongs here.
  RewardGainUI& SetOnGet(Action callback);
  // Grant now rather than on closing; fly nothing to the HUD; grant nothing at all.
  RewardGainUI& SetConfig(bool no_wait, bool no_effect, bool no_get);

  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  // Grants nothing.
  void JustClose();

 private:
  void OnPause() override { GetAtOnce(); }

  void Get();
  void GetAtOnce();
  void Process(const RewardInfo& reward) const;

  Child<Text> title_{this, "Title/Label"};
  Child<Text> introduction_{this, "Introduction"};
  Child<Object> item_{this, "Cells/BonusEntity"};
  Child<Object> collection_pack_explain_{this, "PackExplain"};

  std::vector<RewardInfo> rewards_;
  std::vector<Ref<BonusEntity>> cells_;
  std::string reason_;
  Action call_back_;
  Action on_get_;
  bool open_ = false;
  bool no_effect_ = false;
  bool no_get_ = false;
};

// Puts a panel of rewards just over the HUD when it is alone, and otherwise at `order`.
void SortRewardPanel(AFloatCanvas& panel, int order);

}  // namespace doorstep
