/*
 * Works out how the days of the sign-in week stand, what they pay, and whether a sign goes
 * through. The states are computed from plain numbers, while signing reads and writes the saved
 * marks, the repair count and the diamonds. SignDay checks the state its caller passes in,
 * SignTableDay leaves that to its host, and both end in MarkDay. Neither pays the reward: the
 * caller does so when the outcome is Signed.
 */
#include "events/activities/sign/sign_rules.h"

#include <charconv>

#include "config/global_config.h"
#include "core/session/game_manager.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/local/activity_rules.h"
#include "save/values/balances.h"
#include "tables/festival_sign.h"

namespace doorstep {
namespace {

// The make-up's spend and count, and the day's mark, all in this frame.
SignOutcome MarkDay(int day, bool make_up, int price) {
  // Both refusals come before the first write, so a refused make-up costs nothing and leaves the
  // day unmarked. Holding exactly the price is enough.
  if (make_up) {
    const ActivitySignConfig& config = GlobalConfig::Instance().GetActivitySignConfig();
    if (ActivityManager::UsedRepairCount() >= config.total_resgin_count) {
      return SignOutcome::NoMakeUpLeft;
    }
    if (GameDataManager::Diamond() < price) return SignOutcome::NoDiamond;
    GameManager::Instance()->RefreshDiamond(-price, "SevenSignActivity_Consume");
    ActivityManager::UsedRepairCount.Set(ActivityManager::UsedRepairCount() + 1);
  }
  ActivityManager::SetDaySigned(day);
  return SignOutcome::Signed;
}

}  // namespace

std::vector<ActivitySignStatus> SignDayStates(int days, int today, int sign_flag, int used_repair,
                                              int total_resign) {
  std::vector<ActivitySignStatus> states;
  int signed_number = 0;
  // Counted over the whole week beforehand, because the last day's state depends on how many days
  // are signed.
  for (int day = 0; day < days; ++day) signed_number += DayMarked(sign_flag, day);
  for (int day = 0; day < days; ++day) {
    // Tested first, so a signed day stays Signed wherever today falls.
    if (DayMarked(sign_flag, day)) {
      states.push_back(ActivitySignStatus::Signed);
    } else if (day < today) {
      states.push_back(used_repair < total_resign ? ActivitySignStatus::Resgin
                                                  : ActivitySignStatus::Miss);
    } else if (day > today) {
      states.push_back(ActivitySignStatus::Unsigned);
    } else {
      // Today, unsigned: the last day only once every earlier day is signed.
      const bool last = day == days - 1;
      // Today is unsigned here, so the count covers only other days. In a week of 7 with today at
      // 6, six marks open the last day and five leave it a Miss.
      states.push_back(last && signed_number != days - 1 ? ActivitySignStatus::Miss
                                                         : ActivitySignStatus::Signing);
    }
  }
  return states;
}

std::vector<SignDayReward> FestivalSignRewards(std::string_view festival, int days) {
  std::vector<SignDayReward> rewards;
  for (const FestivalSignRow row : FestivalSignPoRepository()) {
    if (static_cast<int>(rewards.size()) == days) break;
    if (row.Festival() != festival) continue;
    rewards.push_back({static_cast<RewardType>(row.ItemType()), row.ItemNum()});
  }
  // Pads a short table with default rewards of 0 coins. A negative `days` never matches the size
  // test in the loop, so the rows gathered are dropped here.
  rewards.resize(std::max(days, 0));
  return rewards;
}

SignOutcome SignDay(int day, bool make_up, ActivitySignStatus status) {
  if (ActivityManager::GetDayIsSign(day)) return SignOutcome::AlreadySigned;
  // The button has to fit the state: a make-up needs Resgin and a plain sign needs Signing. Any
  // other pairing is refused before something is spent.
  if (status != (make_up ? ActivitySignStatus::Resgin : ActivitySignStatus::Signing)) {
    return status == ActivitySignStatus::Miss ? SignOutcome::NoMakeUpLeft : SignOutcome::NotOpen;
  }
  return MarkDay(day, make_up,
                 GlobalConfig::Instance().GetActivitySignConfig().resign_custom_diamond);
}

std::optional<SevenSignReward> ParseSevenSignReward(std::string_view reward_item) {
  const size_t colon = reward_item.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view count = reward_item.substr(colon + 1);
  if (count.empty() || count.find(':') != std::string_view::npos) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
  // The number must reach the end of the text: "money:30" gives 30, but "money:30x" stops early
  // and is refused, as is a count too large for an int.
  if (error != std::errc() || end != count.data() + count.size()) return std::nullopt;
  return SevenSignReward{std::string(reward_item.substr(0, colon)), value};
}

SignOutcome SignTableDay(int day, bool make_up) {
  // A negative day has no mark to set, so it is turned down before the marks are read.
  if (day < 0 || ActivityManager::GetDayIsSign(day)) return SignOutcome::AlreadySigned;
  return MarkDay(day, make_up, kSevenSignResignDiamond);
}

}  // namespace doorstep
