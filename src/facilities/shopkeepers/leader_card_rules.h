// What a shopkeeper's card shows, wherever it is shown: the draw, its result, a shop's shopkeeper
// tab, the shopkeeper's own panel, the collection book and the pool.
#pragma once

#include <string>
#include <string_view>

#include "facilities/shopkeepers/leader_info.h"

namespace doorstep {

class LeaderRow;

// The experience bar: "exp/need" toward the next level, or "Max" and full at the top.
struct LeaderCardSlider {
  std::string text;
  float fill = 0;
};
LeaderCardSlider GetLeaderCardSlider(const LeaderRow& row, int level, int exp);
std::string LeaderLevelNumText(int level);  // "Lv2"

// One star a level; those reached are filled.
struct LeaderCardStars {
  int count = 0;
  int filled = 0;
};
LeaderCardStars GetLeaderCardStars(const LeaderRow& row, int level);

// The drawn card's bar moves from the old share of its level to the new; a card that completed a
// level shows it full.
struct LeaderScheduleShares {
  float from = 0;
  float to = 0;
};
LeaderScheduleShares GetLeaderScheduleShares(const LeaderLotteryInfo& info, const LeaderRow& row);
// The card that unlocked its shopkeeper: it hands over to the unlock look rather than the next
// card.
bool IsUnlockJustNow(const LeaderLotteryInfo& info);
// After the bar: the unlock look 0.4 s on, or the next card 0.5 s on.
inline constexpr float kLeaderUnlockDelay = 0.4f;
inline constexpr float kLeaderNextCardDelay = 0.5f;
inline constexpr float kLeaderScheduleSeconds = 0.4f;

// A held shopkeeper as a shop's shopkeeper tab sees it.
enum class LeaderWorkState { Idle, WorkingHere, WorkingElsewhere };
LeaderWorkState GetLeaderWorkState(const LeaderInfo& data, int facility_id);
std::string_view LeaderWorkStateKey(LeaderWorkState state);  // "LeaderStateWorking", ...
// Putting one that works elsewhere to work asks first; an idle one goes at once.
bool IsTurnOnNeedConfirm(const LeaderInfo& data);
std::string_view LeaderTurnOnLabelKey(bool is_not_change);  // "LeaderTurnOn" or "LeaderChange"

// The shopkeeper's own panel, for one held or not (`data` null).
struct LeaderSoloLook {
  bool is_unlocked = false;
  bool is_working = false;
  int state_colour = 2;  // entry of StateTextColor2: 0 idle, 1 working, 2 locked
  std::string_view tips_key;
  std::string_view buff_tips_key;
  bool shows_next_buff = false;
  bool shows_get_button = false;
};
LeaderSoloLook GetLeaderSoloLook(const LeaderInfo* data, bool is_top_level, bool is_hide_btn);

// The result cell's glow: "texiao3" with skin "3" for Best, else "texiao12" with "2" or "1".
struct LeaderGlow {
  std::string_view figure;
  std::string_view skin;
};
LeaderGlow GetLeaderResultGlow(ELeaderStage stage);

}  // namespace doorstep
