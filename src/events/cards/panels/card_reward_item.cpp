/*
 * Draws one reward by its type; the line with the time is switched off first and only coins switch
 * it on again, so a cell can be set anew.
 */
#include "events/cards/panels/card_reward_item.h"

#include "config/reward_info.h"
#include "economy/rewards/reward_look.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(CollectionCardUI_RewardItem);

void CollectionCardUI_RewardItem::SetReward(int type, int value, bool bGet) {
  got_->SetActive(bGet);
  time_line_->SetActive(false);
  const auto kind = static_cast<RewardType>(type);
  switch (kind) {
    case RewardType::Coin: {
      time_line_->SetActive(true);
      time_text_->SetContent(Tr("CoinUnit", ToString(value, "N0")));
      // The value is minutes of income, so CoinsOf turns it into the amount shown, while the line
      // beneath keeps the minutes.
      return ShowRewardLook(kind, CoinsOf({kind, value, 0}), *icon_, *count_, false);
    }
    case RewardType::Furniture:
      if (!ShowFurnitureIcon(value, *icon_, 1)) {
        LogError("配置有误，请检查[BuildingSystemFurniture]表：{}", value);
      }
      // A furniture value is an id, not an amount, so a fixed text takes the count's place.
      count_->SetContent(Tr("Common_Limit"));
      return;
    case RewardType::Diamond:
    case RewardType::RenterExp:
    case RewardType::DecorationCoin:
    case RewardType::LeaderDB:
      return ShowRewardLook(kind, value, *icon_, *count_, false);
    default:
      return ShowRewardLook(RewardType::Coin, value, *icon_, *count_, false);
  }
}

}  // namespace doorstep
