#pragma once

#include <map>
#include <string_view>

#include "config/reward_info.h"
#include "events/activities/cloud_activity_info.h"
#include "platform/scene/parts.h"
#include "ui/widgets/balance_label.h"

namespace doorstep {

// Flies coins, diamonds and experience from where they were won to their counters, which then
// count up. A flight's callback may be what pays the reward, so it is held here until it has run.
class RewardFlyIns final : public Component {
 public:
  struct Kind;

  // A reward that has no counter does not fly, and calls back at once.
  void Play(RewardType type, Vec2 from_world, Action on_arrival);
  // Runs every callback that is still waiting. The flights go on.
  void FinishAll();

 private:
  void OnPause() override { FinishAll(); }
  void OnDisable() override { FinishAll(); }

  // Effects are kept under their counter, for the next flight there.
  static Ref<Object> IdleEffect(const Kind& kind, Ref<Object> landing);
  void FlyToButton(CloudActivityType owner, std::string_view effect_name, Vec2 from_world,
                   Action on_arrival);
  void Finish(int flight);
  void ShowExpBadge();
  void HideExpBadgeSoon();

  Child<Object> renter_exp_badge_{this, "RenterExp"};
  Tween badge_shrink_;
  std::map<int, Action> waiting_;  // By flight.
  int flights_ = 0;
};

}  // namespace doorstep
