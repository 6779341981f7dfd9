#pragma once

#include "config/reward_info.h"
#include "platform/scene/parts.h"

namespace doorstep {

// One of a reward cell's faces, each for some kinds of reward.
class BonusTypeEntity : public Component {
 public:
  virtual void Set(const RewardInfo& reward) = 0;
};

// The cell that shows any one reward, and grants nothing: "Prefabs/UI/Rewards/BonusEntity".
class BonusEntity final : public Component {
 public:
  // Gives the face that it shows, or none for a kind that does not exist.
  Ref<BonusTypeEntity> Set(RewardType type, int val, int extra_param);
  // Fades it, as collected.
  void SetGot();

 private:
  Ref<BonusTypeEntity> FaceFor(RewardType type) const;

  OptionalChild<BonusTypeEntity> coin_reward_{this, "Coin"};
  OptionalChild<BonusTypeEntity> normal_reward_{this, "Normal"};
  OptionalChild<BonusTypeEntity> furniture_reward_{this, "Furniture"};
  OptionalChild<BonusTypeEntity> collection_pack_reward_{this, "Pack"};
  OptionalChild<BonusTypeEntity> activity_key_reward_{this, "Key"};
};

}  // namespace doorstep
