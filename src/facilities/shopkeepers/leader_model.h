// The shopkeepers the player holds and the shopkeeper-coin balance. Every change is saved at once.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/manager.h"
#include "facilities/shopkeepers/leader_info.h"

namespace doorstep {

class LeaderRow;

// The row of exactly that id, or none.
LeaderRow FindLeaderRow(int leader_id);

// Entry L of the row's UpgradeExpArray takes a shopkeeper from level L to L + 1; their number is
// the top level.
int LeaderTopLevel(const LeaderRow& row);

// Adds one card to `info`: one level at most, when its experience covers the current level's need.
// Returns whether a level was gained.
bool CheckLevelup(LeaderInfo& info, const LeaderRow& row);

class LeaderModel final : public AbstractModel {
 public:
  const LeaderInfo* GetLeader(int leader_id) const;
  int GetLeaderIdByFacilityId(int facility_id) const;  // 0 when none works there
  bool IsFacilityEmpty(int facility_id) const { return GetLeaderIdByFacilityId(facility_id) == 0; }
  // Nothing, rather than an empty list, when none matches.
  std::optional<std::vector<LeaderInfo>> GetLeadersByClassify(EFacilityClassify classify,
                                                              bool is_need_completed) const;
  std::optional<std::vector<LeaderInfo>> GetLeadersByStage(ELeaderStage stage,
                                                           bool is_need_completed) const;
  int GetMyLeaderKindNum() const;  // unlocked ones; fragments do not count
  int GetFullLeaderKindNum() const;
  int GetMyLeaderAllAmount() const;
  bool IsLeaderEmpty() const { return GetMyLeaderKindNum() == 0; }
  bool IsLeaderMaxLv(int leader_id) const;
  // The kind and value of the buff at the held level, or at the next one.
  std::pair<ELeaderBuff, int> GetLeaderBuff(int leader_id, bool is_next) const;
  LeaderInfos CloneLeaderInfos() const { return infos_; }
  const LeaderInfos& Infos() const { return infos_; }

  int LeaderCoinNum() const;
  void SetLeaderCoinNum(int coins);
  void RefreshLeaderCoin(int add);

  std::string LeaderInfosFlag() const;
  // The empty text also empties the held shopkeepers.
  void SetLeaderInfosFlag(std::string_view text);

  // One card of the shopkeeper, and its coins.
  LeaderLotteryInfo AddLeader(int leader_id, int leader_coin, LeaderGetType get_type);
  void ClearLeaderById(int leader_id);
  void TurnOnLeader(int leader_id, int facility_id);
  void TurnOffLeader(int leader_id, int facility_id);
  void SaveInfos();
  // Reads the held shopkeepers again, after the cloud copy rewrote them.
  void DeserializationData();
  void ShowIdLog() const;

 protected:
  void OnInit() override { DeserializationData(); }

 private:
  LeaderInfo* Find(int leader_id);

  LeaderInfos infos_;
};

}  // namespace doorstep
