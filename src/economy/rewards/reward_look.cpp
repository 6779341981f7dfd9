/*
 * Turns a reward into what a cell shows, an icon, a coloured amount or a furniture picture, and
 * works out what a coin reward is worth. The coin functions share one rule: extra_param 0 means
 * that value counts minutes of income, otherwise value is already in coins.
 */
#include "economy/rewards/reward_look.h"

#include "config/global_config.h"
#include "core/lc_helper.h"
#include "events/activities/cloud_activity_manager.h"
#include "platform/base/format.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rooms/income.h"
#include "save/values/balances.h"
#include "tables/building_system_furniture.h"

namespace doorstep {
namespace {

Color ValueColor(RewardType type) {
  switch (type) {
    case RewardType::Coin:
    case RewardType::ActivityKey:
      return Color::Rgb(0xC98A0B);
    case RewardType::Diamond:
    case RewardType::LeaderCoin:
      return Color::Rgb(0x3592C4);
    case RewardType::RenterExp:
      return Color::Rgb(0x35998A);
    case RewardType::DecorationCoin:
    case RewardType::FestivalCoin:
      return Color::Rgb(0xD9596B);
    case RewardType::SkipAds:
      return Color::Rgb(0x8561BD);
    default:
      return Color::Rgb(0x5B4636);
  }
}

}  // namespace

void ShowRewardLook(RewardType type, int value, Image& icon, Text& label, bool keep_color) {
  // A key belongs to the activity that grants keys now, and has no look without one.
  if (type == RewardType::ActivityKey && !CloudActivityManager::Instance()->HasGainKeyInfo())
    return;
  const Sprite sprite = GlobalConfig::Instance().GetIcon(type);
  // Both early returns come before any change, so icon and label keep what they had.
  if (!sprite) return;
  icon.SetSprite(sprite);
  label.SetContent(ToString(value, "N0"));
  if (!keep_color) label.SetColor(ValueColor(type));
}

bool ShowFurnitureIcon(int furniture_id, Image& icon, float scale) {
  const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(furniture_id);
  if (!row) return false;
  icon.SetSprite(LC_Helper::GetFurnitureShopItemIconPath(row));
  // Native size first, then the scale: with a scale of 1.5 and a row scaler of 80 the picture is
  // 1.5 * 80 / 100 = 1.2 times its native size.
  icon.SetNativeSize();
  icon.GetObject().SetLocalScale(scale * static_cast<float>(row.FurnitureIconScaler()) / 100);
  return true;
}

int CoinsOf(const RewardInfo& reward) {
  // Minutes are converted when asked, so the same reward can pay more once income has grown.
  return reward.extra_param == 0 ? GetMaxSceneTotalIncomeWithMinutes(reward.value) : reward.value;
}

std::string MinutesOf(const RewardInfo& reward) {
  // For a reward fixed in coins, extra_param holds its minutes times 100: 3000 reads "30" and 1250
  // reads "12.5". With 0 the minutes are value itself.
  const int hundredths = reward.extra_param;
  if (hundredths <= 0) return ToString(reward.value);
  return hundredths % 100 == 0 ? ToString(hundredths / 100) : ToString(hundredths / 100.0, "N1");
}

}  // namespace doorstep
