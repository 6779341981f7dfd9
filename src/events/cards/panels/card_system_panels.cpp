// The manager's two calls that put up panels: the reward panel, and the packs being opened.

#include "economy/rewards/panels/reward_gain_ui.h"
#include "events/cards/card_system.h"
#include "events/cards/panels/open_package_ui.h"
#include "ui/base/tr.h"

namespace doorstep {

void CollectionCardSystemManager::GainCardReward(
    const std::vector<CollectionCardRewardInfo>& _rewardList, bool bActivityOver) {
  RewardGainUI& panel =
      RewardGainUI::Instance()->Open(MergeCardRewards(_rewardList), "CollectionCardReward_Get");
  panel.SetConfig(true, true, false);
  if (bActivityOver) panel.SetTitle(Tr("FacePuzzleUI_RewardTitle"), Tr("Common_ActivityOver"));
}

void CollectionCardSystemManager::ShowPackageAnimation() {
  if (PackageInfoList.empty()) return;
  CollectionCardOpenPackageAnimationUI::Instance()->InitUI();
}

}  // namespace doorstep
