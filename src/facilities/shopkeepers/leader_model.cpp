/*
 * Keeps the held shopkeepers as one list in memory, with a text copy in the saved game. Lookups
 * search the list by id, shop or stage and take what is fixed for a shopkeeper, such as its buffs
 * and level needs, from its table row. A new card, a posting or a removal changes the list and
 * then writes the whole of it out through SaveInfos. DeserializationData goes the other way and
 * replaces the list with what the text holds. The coin balance has a saved key of its own.
 */
#include "facilities/shopkeepers/leader_model.h"

#include <algorithm>

#include "platform/android/analytics.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "tables/leader.h"

namespace doorstep {

// Gives the empty row when the id found differs from the one asked for, so callers test the row
// before they read it.
LeaderRow FindLeaderRow(int leader_id) {
  // Id 0 would find the first row.
  const LeaderRow row = LeaderReps().GetByPK(leader_id);
  return row && row.Id() == leader_id ? row : LeaderRow();
}

int LeaderTopLevel(const LeaderRow& row) { return static_cast<int>(row.UpgradeExpArray().size()); }

// Experience beyond the need is kept. With needs {1, 3, 5}, a shopkeeper at level 1 with 4
// experience pays 3 and stands at level 2 with 1 left. Saving is left to the caller.
bool CheckLevelup(LeaderInfo& info, const LeaderRow& row) {
  // Besides stopping at the top, this keeps the index below within the array.
  if (info.Level >= LeaderTopLevel(row)) return false;
  const int need = row.UpgradeExpArray()[info.Level];
  if (info.Exp < need) return false;
  info.Exp -= need;
  info.Level += 1;
  // The level here is the new one: shopkeeper 12 reaching level 3 sends
  // "gameplay_MangerUpgrade_3:12".
  Analytics::NewDesignEvent(Concat(Format("gameplay_MangerUpgrade_{0}:", info.Level), info.Id));
  return true;
}

const LeaderInfo* LeaderModel::GetLeader(int leader_id) const {
  const auto at = std::ranges::find(infos_, leader_id, &LeaderInfo::Id);
  return at == infos_.end() ? nullptr : &*at;
}

// Shares the const search and takes the const off again. The pointer goes stale once infos_ grows
// or loses an entry, so use it at once.
LeaderInfo* LeaderModel::Find(int leader_id) {
  return const_cast<LeaderInfo*>(std::as_const(*this).GetLeader(leader_id));
}

int LeaderModel::GetLeaderIdByFacilityId(int facility_id) const {
  // 0 is where an idle shopkeeper "works": nobody works at no shop.
  if (facility_id <= 0) return 0;
  const auto at = std::ranges::find(infos_, facility_id, &LeaderInfo::FacilityId);
  return at == infos_.end() ? 0 : at->Id;
}

std::optional<std::vector<LeaderInfo>> LeaderModel::GetLeadersByClassify(
    EFacilityClassify classify, bool is_need_completed) const {
  std::vector<LeaderInfo> found;
  for (const LeaderInfo& info : infos_) {
    // The kind of shop is read from the table, so a held shopkeeper without a row is left out
    // here. GetLeadersByStage uses the stage stored with the shopkeeper and needs no row.
    const LeaderRow row = FindLeaderRow(info.Id);
    if (!row || row.Classify() != classify) continue;
    if (!is_need_completed || info.Level > 0) found.push_back(info);
  }
  if (found.empty()) return std::nullopt;
  return found;
}

std::optional<std::vector<LeaderInfo>> LeaderModel::GetLeadersByStage(
    ELeaderStage stage, bool is_need_completed) const {
  std::vector<LeaderInfo> found;
  for (const LeaderInfo& info : infos_) {
    if (info.Stage == stage && (!is_need_completed || info.Level > 0)) found.push_back(info);
  }
  if (found.empty()) return std::nullopt;
  return found;
}

int LeaderModel::GetMyLeaderKindNum() const {
  return static_cast<int>(std::ranges::count_if(infos_, [](auto& info) { return info.Level > 0; }));
}

int LeaderModel::GetFullLeaderKindNum() const { return LeaderReps().Count(); }

int LeaderModel::GetMyLeaderAllAmount() const {
  int amount = 0;
  for (const LeaderInfo& info : infos_) amount += info.Amount;
  return amount;
}

bool LeaderModel::IsLeaderMaxLv(int leader_id) const {
  const LeaderInfo* info = GetLeader(leader_id);
  if (!info) return false;
  const LeaderRow row = FindLeaderRow(leader_id);
  return row && info->Level >= LeaderTopLevel(row);
}

// Level L reads entry L - 1, and level 0 gives the kind with value 0. With values {5, 10} and
// level 1 held, the current value is 5 and the next 10. Asking for the next at level 2 runs past
// the end, which logs an error and gives 0.
std::pair<ELeaderBuff, int> LeaderModel::GetLeaderBuff(int leader_id, bool is_next) const {
  const LeaderRow row = FindLeaderRow(leader_id);
  if (!row) return {ELeaderBuff::None, 0};
  const LeaderInfo* info = GetLeader(leader_id);
  const int level = (info ? info->Level : 0) + (is_next ? 1 : 0);
  const auto values = row.BuffValue();
  if (level > static_cast<int>(values.size())) {
    LogError("数据异常");
    return {row.BuffType(), 0};
  }
  return {row.BuffType(), level > 0 ? values[level - 1] : 0};
}

int LeaderModel::LeaderCoinNum() const { return LeaderKeys::LeaderCoinNum(); }
void LeaderModel::SetLeaderCoinNum(int coins) { LeaderKeys::LeaderCoinNum.Set(coins); }
void LeaderModel::RefreshLeaderCoin(int add) { SetLeaderCoinNum(LeaderCoinNum() + add); }

std::string LeaderModel::LeaderInfosFlag() const { return LeaderKeys::LeaderInfosFlag(); }

// A text that isn't empty goes to the saved key alone. Call DeserializationData before anything
// saves, or SaveInfos writes the old list over it.
void LeaderModel::SetLeaderInfosFlag(std::string_view text) {
  LeaderKeys::LeaderInfosFlag.Set(std::string(text));
  if (text.empty()) infos_.clear();
}

LeaderLotteryInfo LeaderModel::AddLeader(int leader_id, int leader_coin,
                                         LeaderGetType /*get_type*/) {
  // Taken before the card is added, since that same card may bring the top level. At the top a
  // card changes neither amount nor experience, but its coins are still paid.
  const bool was_max = IsLeaderMaxLv(leader_id);
  const LeaderRow row = FindLeaderRow(leader_id);
  LeaderLotteryInfo result{.Id = leader_id,
                           .Stage = row ? row.Stage() : ELeaderStage::None,
                           .leaderCoinNum = leader_coin,
                           .isMaxAlready = was_max};
  LeaderInfo* info = Find(leader_id);
  if (info) {
    result.oldLevel = info->Level;
    result.oldExp = info->Exp;
    if (!was_max) {
      info->Amount += 1;
      info->Exp += 1;
    }
  } else {
    // The first card counts as 1 experience, so a first need of 1 unlocks the shopkeeper in this
    // same call.
    infos_.push_back({.Id = leader_id, .Exp = 1, .Amount = 1, .Stage = result.Stage});
    info = &infos_.back();
  }
  result.IsLevelUp = row && CheckLevelup(*info, row);
  result.newLevel = info->Level;
  result.newExp = info->Exp;
  SaveInfos();
  RefreshLeaderCoin(leader_coin);
  if (GetMyLeaderKindNum() == GetFullLeaderKindNum()) DebugLogError("全收集到了，但是没有全满级");
  Analytics::NewDesignEvent(Concat("gameplay_ManagerDraw:", leader_id));
  if (was_max) Analytics::NewDesignEvent(Concat("gameplay_ManagerFull:", leader_id));
  return result;
}

void LeaderModel::ClearLeaderById(int leader_id) {
  std::erase_if(infos_, [&](const LeaderInfo& info) { return info.Id == leader_id; });
  SaveInfos();
}

void LeaderModel::TurnOnLeader(int leader_id, int facility_id) {
  LeaderInfo* info = Find(leader_id);
  if (!info) return;
  info->FacilityId = facility_id;
  SaveInfos();
}

void LeaderModel::TurnOffLeader(int leader_id, int facility_id) {
  LeaderInfo* info = Find(leader_id);
  if (!info) return;
  // A wrong shop is logged, yet the shopkeeper is still set idle.
  if (info->FacilityId != facility_id) LogError("数据异常！！");
  info->FacilityId = 0;
  SaveInfos();
}

void LeaderModel::SaveInfos() { LeaderKeys::LeaderInfosFlag.Set(WriteLeaderInfos(infos_)); }

void LeaderModel::DeserializationData() {
  const std::string text = LeaderKeys::LeaderInfosFlag();
  std::optional<LeaderInfos> read = ReadLeaderInfos(text);
  if (!read) LogError("LeaderInfosFlag could not be read; the shopkeepers start empty: {}", text);
  // After a failed read the saved text stays as it was until the next save replaces it.
  infos_ = read.value_or(LeaderInfos{});
}

void LeaderModel::ShowIdLog() const {
  if (infos_.empty()) {
    DebugLogError("无");
    return;
  }
  std::string log;
  for (const LeaderInfo& info : infos_) {
    log += Format("id:<color=#FF6A6A>{0}</color>是{1}等级，是{2}经验,共中了{3}次\n", info.Id,
                  info.Level, info.Exp, info.Amount);
  }
  log +=
      Format("{0}/{1}, {2}", GetMyLeaderKindNum(), GetFullLeaderKindNum(), GetMyLeaderAllAmount());
  DebugLogError(log);
}

}  // namespace doorstep
