#pragma once

#include <vector>

#include "config/reward_info.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Shows a list of rewards, such as what an event will give, and grants none of them.
class RewardShowUI final : public ABaseSingletonFloatCanvas<RewardShowUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/RewardShowUI"};

  // TODO(CollectionCardSystemManager): the form that takes a list of collection-card rewards.
  void InitUI(std::string_view title, std::string_view introduction,
              const std::vector<RewardInfo>& rewards);
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  Child<Text> title_{this, "Title/Label"};
  Child<Text> introduction_{this, "Introduction"};
  Child<Object> item_{this, "Cells/BonusEntity"};
};

}  // namespace doorstep
