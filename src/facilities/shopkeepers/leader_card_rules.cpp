/*
 * Turns a shopkeeper's table row and progress into the texts, bar shares, star counts and string
 * keys that cards and panels show. The functions keep no state, so they can be called in any order
 * and repeated freely. Those that take a row measure the level against LeaderTopLevel, and both
 * bar functions divide by Need, so a share is experience over the cost of one level.
 */
#include "facilities/shopkeepers/leader_card_rules.h"

#include <algorithm>

#include "facilities/shopkeepers/leader_model.h"
#include "platform/base/format.h"
#include "tables/leader.h"

namespace doorstep {
namespace {

// An entry of the row's UpgradeExpArray, which the compiler holds to at least 1.
float Need(const LeaderRow& row, int level) {
  return static_cast<float>(std::max(1, row.UpgradeExpArray()[level]));
}

}  // namespace

LeaderCardSlider GetLeaderCardSlider(const LeaderRow& row, int level, int exp) {
  // The cost entries run from 0 to the top level minus 1, so the top level has to be answered
  // before the lookup. Below it, 3 experience against an entry of 10 gives "3/10" and a fill of
  // 0.3.
  if (level >= LeaderTopLevel(row)) return {"Max", 1};
  const int need = row.UpgradeExpArray()[level];
  return {Format("{0}/{1}", exp, need), static_cast<float>(exp) / Need(row, level)};
}

std::string LeaderLevelNumText(int level) { return Format("Lv{0}", level); }

LeaderCardStars GetLeaderCardStars(const LeaderRow& row, int level) {
  const int count = LeaderTopLevel(row);
  return {count, std::clamp(level, 0, count)};
}

LeaderScheduleShares GetLeaderScheduleShares(const LeaderLotteryInfo& info, const LeaderRow& row) {
  const int last = LeaderTopLevel(row) - 1;
  // With no levels, last is -1 and would index before the array, so the bar simply stands full.
  if (last < 0) return {1, 1};
  // Levels are capped at the last entry, because a shopkeeper at the top has a level one past it.
  const float from = static_cast<float>(info.oldExp) / Need(row, std::min(info.oldLevel, last));
  // Zero experience after a card means that it completed a level: from 4 of 5, the bar runs from
  // 0.8 to 1 instead of falling back to 0.
  const float to = info.newExp == 0
                       ? 1.f
                       : static_cast<float>(info.newExp) / Need(row, std::min(info.newLevel, last));
  return {from, to};
}

bool IsUnlockJustNow(const LeaderLotteryInfo& info) {
  return info.newLevel == 1 && info.newExp == 0;
}

LeaderWorkState GetLeaderWorkState(const LeaderInfo& data, int facility_id) {
  // An idle shopkeeper also has FacilityId 0, so without the second test a facility_id of 0 would
  // report it as working here.
  if (data.FacilityId == facility_id && facility_id != 0) return LeaderWorkState::WorkingHere;
  return data.FacilityId > 0 ? LeaderWorkState::WorkingElsewhere : LeaderWorkState::Idle;
}

std::string_view LeaderWorkStateKey(LeaderWorkState state) {
  switch (state) {
    case LeaderWorkState::WorkingHere:
      return "LeaderStateWorking";
    case LeaderWorkState::WorkingElsewhere:
      return "LeaderStateWorkon";
    case LeaderWorkState::Idle:
      break;
  }
  return "LeaderStateIdle";
}

bool IsTurnOnNeedConfirm(const LeaderInfo& data) { return data.FacilityId > 0; }

std::string_view LeaderTurnOnLabelKey(bool is_not_change) {
  return is_not_change ? "LeaderTurnOn" : "LeaderChange";
}

LeaderSoloLook GetLeaderSoloLook(const LeaderInfo* data, bool is_top_level, bool is_hide_btn) {
  LeaderSoloLook look;
  look.is_unlocked = data && data->Level > 0;
  look.is_working = data && data->FacilityId != 0;
  // Locked is tested first, so it wins over working.
  look.state_colour = !look.is_unlocked ? 2 : look.is_working ? 1 : 0;
  look.tips_key = look.is_unlocked ? "LeaderTips4" : "LeaderTips3";
  look.buff_tips_key = look.is_unlocked ? "LeaderTips5" : "LeaderTips6";
  look.shows_next_buff = !is_top_level;
  look.shows_get_button = !is_top_level && !is_hide_btn;
  return look;
}

LeaderGlow GetLeaderResultGlow(ELeaderStage stage) {
  if (stage == ELeaderStage::Best) return {"texiao3", "3"};
  return {"texiao12", stage == ELeaderStage::Better ? "2" : "1"};
}

}  // namespace doorstep
