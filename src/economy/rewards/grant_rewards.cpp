#include "economy/rewards/grant_rewards.h"

#include "economy/rewards/panels/reward_gain_ui.h"

namespace doorstep {

void GrantRewardsAtOnce(std::vector<RewardInfo> rewards, std::string_view reason) {
  RewardGainUI::Instance()->Open(std::move(rewards), reason).SetConfig(true, false, false);
}

}  // namespace doorstep
