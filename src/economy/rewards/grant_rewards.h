#pragma once

#include <string_view>
#include <vector>

#include "config/reward_info.h"

namespace doorstep {

// Shows the rewards and pays them in the same frame, with their fly-ins: what a progress track
// pays as a threshold is crossed, so that a kill after the count cannot lose them.
void GrantRewardsAtOnce(std::vector<RewardInfo> rewards, std::string_view reason);

}  // namespace doorstep
