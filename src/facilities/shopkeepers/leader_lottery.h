// The draw: which card comes, what it costs, the pity count and the day's video draws.
#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "core/framework/manager.h"
#include "facilities/shopkeepers/leader_info.h"
#include "tables/leader.h"

namespace doorstep {

class LeaderModel;

// One shopkeeper of the batch being shown.
struct LeaderLotteryResultInfo {
  LeaderLotteryResultInfo(int id, bool is_level_up, int chip_num, int leader_coin_num)
      : Id(id), ChipNum(chip_num), LeaderCoinNum(leader_coin_num), IsLevelUp(is_level_up) {}

  int Id = 0;
  int ChipNum = 0;  // its cards in the batch
  int LeaderCoinNum = 0;
  bool IsLevelUp = false;
};

// The stages present in the table with their weights, in the order they first occur.
using StageWeights = std::vector<std::pair<ELeaderStage, int>>;

// A stage by weight; None when nothing is taken (all weights 0).
ELeaderStage GetRandomWeightedResult(const StageWeights& weights);

class LeaderLotteryModel final : public AbstractModel {
 public:
  explicit LeaderLotteryModel(int free_ads_count = 5) : FreeAdsCount(free_ads_count) {}

  const int FreeAdsCount;
  // Draws in a row without a Best card. Memory only: it starts again with the program.
  int NotBestTime = 0;

  void AddLeaderLotteryInfo(const LeaderLotteryInfo& info);
  std::optional<LeaderLotteryInfo> GetNextLeaderLotteryInfo();
  const std::vector<LeaderLotteryResultInfo>& GetLotteryResult() const { return result_; }
  bool IsMoreThenOneResult() const { return result_.size() > 1; }
  void ClearLotteryInfo();

  // History, oldest first, at most kMaxRecords.
  static constexpr int kMaxRecords = 100;
  const std::vector<LeaderRecordInfo>& LeaderRecords() const { return records_; }
  void AddRecord(const std::optional<LeaderRecordInfo>& record);
  std::string LeaderRecordsFlag() const;
  void SetLeaderRecordsFlag(std::string_view text);  // the empty text empties the history
  void SaveInfos();
  void DeserializationData();

  // Starts the day's video draws again when the server's day has changed since the last.
  void CheckNewDay();
  int VideoForGetLeaderTime() const;
  int VideoGetLeaderTodayCount() const;
  void AddVideoGetLeaderTodayCount();
  int VideoTodayRemainCount() const { return FreeAdsCount - VideoGetLeaderTodayCount(); }
  bool IsCanGetVideoToday() const { return VideoTodayRemainCount() > 0; }

 protected:
  void OnInit() override { DeserializationData(); }

 private:
  std::deque<LeaderLotteryInfo> queue_;
  std::vector<LeaderLotteryResultInfo> result_;  // in order of first appearance
  std::vector<LeaderRecordInfo> records_;
};

class LeaderLotterySystem final : public AbstractSystem {
 public:
  LeaderLotterySystem(int cost, int cost10, int cost_db, int cost_db10, bool is_exist_best)
      : CostNum(cost),
        CostNum10(cost10),
        CostDaibiNum(cost_db),
        CostDaibiNum10(cost_db10),
        mIsExistBestLeader(is_exist_best) {}

  int CostNum;
  int CostNum10;
  int CostDaibiNum;
  int CostDaibiNum10;

  // (id, coins); id -1 when nothing can be drawn.
  std::pair<int, int> GetOneLotteryId();
  std::pair<int, int> GetOneLotteryId_First();
  std::pair<ELeaderStage, std::vector<LeaderRow>> RandomOutLeaderStage();
  int RandomOutLeaderId(ELeaderStage stage, const std::vector<LeaderRow>& pool);
  // Every row, or with is_kick_out_max those not held at the top level.
  std::pair<std::vector<LeaderRow>, StageWeights> GetPool(bool is_kick_out_max) const;
  void AssureBest(ELeaderStage& stage);
  int GetLeaderCoin(int leader_id) const;

  bool IsResourceEnough(bool is_diamond_not_db, bool is_ten) const;
  // Pays without testing the balance: callers test IsResourceEnough just before. True when
  // diamonds were paid.
  bool UseResource(bool is_diamond_not_db, bool is_ten);
  int GetDBNum() const;
  bool IsAllMaxLv() const;

 protected:
  void OnInit() override;

 private:
  LeaderModel& Model() const;
  LeaderLotteryModel& Lottery() const;

  bool mIsExistBestLeader;
};

// One card, drawn and added. A paid batch pays once, then sends one of these a card.
class GainLeaderCommond final : public AbstractCommand {
 public:
  explicit GainLeaderCommond(LeaderGetType type = LeaderGetType::Ads) : _type(type) {}

 protected:
  void OnExecute() override;

 private:
  LeaderGetType _type;
};

}  // namespace doorstep
