#pragma once

#include <vector>

#include "config/reward_info.h"
#include "events/cards/collection_activity.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Shows a list of rewards, such as what an event will give, and grants none of them.
class RewardShowUI final : public ABaseSingletonFloatCanvas<RewardShowUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/RewardShowUI"};

  void InitUI(std::string_view title, std::string_view introduction,
              const std::vector<RewardInfo>& rewards);
  // A card's or an album's rewards, entry by entry: a piece of furniture is one of that piece.
  void InitCardRewards(std::string_view title, std::string_view introduction,
                       const std::vector<CollectionCardRewardInfo>& rewards);
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  Child<Text> title_{this, "Title/Label"};
  Child<Text> introduction_{this, "Introduction"};
  Child<Object> item_{this, "Cells/BonusEntity"};
};

}  // namespace doorstep
