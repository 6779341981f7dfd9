#pragma once

#include <string_view>
#include <vector>

#include "config/reward_info.h"
#include "platform/base/ref.h"

namespace doorstep {

// Shows the rewards and pays them in the same frame, with their fly-ins: what a progress track
// pays as a threshold is crossed, so that a kill after the count cannot lose them.
void GrantRewardsAtOnce(std::vector<RewardInfo> rewards, std::string_view reason);
// The same under a heading of its own that says what the rewards are for.
void GrantRewardsAtOnce(std::vector<RewardInfo> rewards, std::string_view reason,
                        std::string_view title, std::string_view introduction);

// Shows the rewards and pays them as the panel closes, or sooner if the game pauses under it.
// `on_get` runs in the frame of the grant, so that what must be saved with them is; `on_closed`
// once the panel has gone.
void GrantRewardsOnClose(std::vector<RewardInfo> rewards, std::string_view reason, Action on_get,
                         Action on_closed);

// A panel of rewards is up.
bool RewardsShowing();

}  // namespace doorstep
