// The sign-in week's arithmetic, as plain functions: the state of each day, the days' rewards, and
// a sign, which spends, marks and counts in one go.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/reward_info.h"

namespace doorstep {

enum class ActivitySignStatus { Miss, Signing, Signed, Unsigned, Resgin };

struct SignDayReward {
  RewardType type = RewardType::Coin;
  int value = 0;  // coins: minutes of income; furniture: its id

  bool operator==(const SignDayReward&) const = default;
};

// Each of `days` days, with today at `today` days from the first (below 0 before it): signed by its
// bit; a past day is open to a make-up while some remain; the last day waits for every earlier one.
std::vector<ActivitySignStatus> SignDayStates(int days, int today, int sign_flag, int used_repair,
                                              int total_resign);

// The days' rewards: the FestivalSign rows of that festival (empty for the plain sign-in), in
// order, one a day; a day without a row pays 0 minutes of income.
std::vector<SignDayReward> FestivalSignRewards(std::string_view festival, int days);

enum class SignOutcome { Signed, AlreadySigned, NotOpen, NoMakeUpLeft, NoDiamond };

// Signs day `day`, if its state allows. A make-up spends its diamonds (reason
// "SevenSignActivity_Consume") and counts one make-up; then the day's bit is set. All of it is
// written in this frame, with the reward that the caller pays on Signed, so that one commit holds
// it all or none of it.
SignOutcome SignDay(int day, bool make_up, ActivitySignStatus status);

// The table-driven day cell (ActivitySevenSign): its states, in the order of its state objects.
enum class SevenSignRewardState { WaitSign, Signing, RepairSign, Signed, UnSign, MaxState };

// Its make-up has a price of its own, whatever the sign-in's settings say.
inline constexpr int kSevenSignResignDiamond = 50;

// A row's RewardItem, "kind:count" ("money:30" is 30 minutes of income, "furniture:10" a piece);
// none unless it has exactly two parts and the count is a whole number.
struct SevenSignReward {
  std::string kind;
  int count = 0;
};
std::optional<SevenSignReward> ParseSevenSignReward(std::string_view reward_item);

// The table-driven cell's sign of day `day`: as SignDay, with the fixed price, for a cell whose
// host offered the tap. A day already signed, or a make-up when none remain, changes nothing.
SignOutcome SignTableDay(int day, bool make_up);

}  // namespace doorstep
