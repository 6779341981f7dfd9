/*
 * Opens RewardGainUI with a list of rewards and sets, through its chained calls, how they are paid
 * and what runs afterwards.
 */
#include "economy/rewards/grant_rewards.h"

#include "economy/rewards/panels/reward_gain_ui.h"

namespace doorstep {

void GrantRewardsAtOnce(std::vector<RewardInfo> rewards, std::string_view reason) {
  RewardGainUI::Instance()->Open(std::move(rewards), reason).SetConfig(true, false, false);
}

void GrantRewardsAtOnce(std::vector<RewardInfo> rewards, std::string_view reason,
                        std::string_view title, std::string_view introduction) {
  // Passes the same config as the overload above, so the two pay alike and differ in the heading
  // alone.
  RewardGainUI::Instance()
      ->Open(std::move(rewards), reason)
      .SetTitle(title, introduction)
      .SetConfig(true, false, false);
}

void GrantRewardsOnClose(std::vector<RewardInfo> rewards, std::string_view reason, Action on_get,
                         Action on_closed) {
  // SetConfig is not called here, so the panel keeps its own default config.
  RewardGainUI::Instance()
      ->Open(std::move(rewards), reason)
      .SetOnGet(std::move(on_get))
      .SetOnClick(std::move(on_closed));
}

// Covers all the grants above, as they share one panel.
bool RewardsShowing() { return RewardGainUI::InstanceIsActive(); }

}  // namespace doorstep
