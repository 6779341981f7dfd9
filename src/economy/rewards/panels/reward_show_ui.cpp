/*
 * Fills a panel with one cloned cell per reward and touches no balance. InitCardRewards only
 * translates card entries into RewardInfo and hands them to InitUI.
 */
#include "economy/rewards/panels/reward_show_ui.h"

#include "core/sound/sound_manager.h"
#include "economy/rewards/panels/bonus_entity.h"
#include "economy/rewards/panels/reward_gain_ui.h"

namespace doorstep {

REGISTER_COMPONENT(RewardShowUI);

void RewardShowUI::InitUI(std::string_view title, std::string_view introduction,
                          const std::vector<RewardInfo>& rewards) {
  // Lower than the 200 of RewardGainUI, so a grant opened over this panel is in front.
  SortRewardPanel(*this, 100);
  SoundManager::PlaySound("Anniversary/UI_Get_Rewards");
  title_->SetContent(title);
  introduction_->SetContent(introduction);
  bool furniture = false;
  for (const RewardInfo& reward : rewards) {
    const Ref<Object> cell = Clone(*item_, item_->Parent());
    cell->SetActive(true);
    cell->Get<BonusEntity>()->Set(reward.reward_type, reward.value, reward.extra_param);
    furniture |= reward.reward_type == RewardType::Furniture;
  }
  // One piece of furniture anywhere in the list is enough to replace the caller's introduction.
  if (furniture) introduction_->SetContent(Tr("ActivityChristmasUI_DuihuanTips"));
}

void RewardShowUI::InitCardRewards(std::string_view title, std::string_view introduction,
                                   const std::vector<CollectionCardRewardInfo>& rewards) {
  std::vector<RewardInfo> shown;
  for (const CollectionCardRewardInfo& reward : rewards) {
    const bool furniture = reward._type == RewardType::Furniture;
    // A card entry keeps the furniture id in _value, so {Furniture, 1203} becomes value 1 with
    // extra_param 1203, while {Diamond, 50} stays value 50 with extra_param 0.
    shown.push_back({reward._type, furniture ? 1 : reward._value, furniture ? reward._value : 0});
  }
  InitUI(title, introduction, shown);
}

}  // namespace doorstep
