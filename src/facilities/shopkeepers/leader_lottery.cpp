/*
 * Draws shopkeeper cards, keeps the batch on show and the history, and handles the price.
 * GainLeaderCommond runs one draw: the system picks a stage by weight and then a shopkeeper within
 * it, LeaderModel adds the card, and LeaderLotteryModel queues the outcome and records it. Paying
 * is separate, through IsResourceEnough and UseResource, and the command charges nothing itself.
 */
#include "facilities/shopkeepers/leader_lottery.h"

#include <algorithm>

#include "cloud/server_data_helper.h"
#include "config/po_repository_manager.h"
#include "core/lc_helper.h"
#include "core/session/time_manager.h"
#include "core/wallet/wallet.h"
#include "economy/currency_reasons.h"
#include "facilities/shopkeepers/leader_model.h"
#include "platform/base/random.h"
#include "save/values/balances.h"
#include "tables/global.h"

namespace doorstep {
namespace {

int StageIndex(ELeaderStage stage) { return static_cast<int>(stage) - 1; }

// Entry stage - 1 of a list of the Global row, 0 where it has none.
bool HasStage(const StageWeights& weights, ELeaderStage stage) {
  return std::ranges::find(weights, stage, &StageWeights::value_type::first) != weights.end();
}

// Stages count from 1 and the lists from 0, so stage 2 reads list[1]. A stage of 0 or one past the
// end gives 0.
template <class List>
int ByStage(const List& list, ELeaderStage stage) {
  const int index = StageIndex(stage);
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

}  // namespace

ELeaderStage GetRandomWeightedResult(const StageWeights& weights) {
  int total = 0;
  for (const auto& [stage, weight] : weights) total += weight;
  // With weights 70, 25 and 5 the roll is 0 to 99. A roll of 80 fails against 70, becomes 10, and
  // falls within 25, so the second stage wins. When all weights are 0 the roll stays 0, which is
  // below none of them, and the result is None.
  int roll = total > 0 ? Random::Range(0, total) : 0;
  for (const auto& [stage, weight] : weights) {
    if (roll < weight) return stage;
    roll -= weight;
  }
  return ELeaderStage::None;
}

// ---- The batch being shown, and the history ----

void LeaderLotteryModel::AddLeaderLotteryInfo(const LeaderLotteryInfo& info) {
  queue_.push_back(info);
  // The queue keeps every card for showing one by one, while result_ has one entry per shopkeeper.
  // Two cards of the same one become a ChipNum of 2 with their coins added up.
  const auto at = std::ranges::find(result_, info.Id, &LeaderLotteryResultInfo::Id);
  if (at == result_.end()) {
    result_.emplace_back(info.Id, info.IsLevelUp, 1, info.leaderCoinNum);
    return;
  }
  at->ChipNum += 1;
  at->LeaderCoinNum += info.leaderCoinNum;
  // Once any card of the batch has raised the level, later cards can't unset it.
  at->IsLevelUp = at->IsLevelUp || info.IsLevelUp;
}

std::optional<LeaderLotteryInfo> LeaderLotteryModel::GetNextLeaderLotteryInfo() {
  if (queue_.empty()) return std::nullopt;
  LeaderLotteryInfo info = queue_.front();
  queue_.pop_front();
  return info;
}

void LeaderLotteryModel::ClearLotteryInfo() {
  // Showing cards empties queue_ but not result_, so without this call the next batch would be
  // added onto the old totals.
  queue_.clear();
  result_.clear();
}

void LeaderLotteryModel::AddRecord(const std::optional<LeaderRecordInfo>& record) {
  if (!record) return;
  records_.push_back(*record);
  // The oldest record is at the front. One comes in at a time, so dropping one keeps the list
  // within its limit.
  if (records_.size() > kMaxRecords) records_.erase(records_.begin());
  SaveInfos();
  LC_Helper::SendLeaderChangeLog(*record);
}

std::string LeaderLotteryModel::LeaderRecordsFlag() const {
  return LeaderKeys::LeaderRecordsFlag();
}

void LeaderLotteryModel::SetLeaderRecordsFlag(std::string_view text) {
  LeaderKeys::LeaderRecordsFlag.Set(std::string(text));
  // Clearing the saved text clears the list in memory as well; otherwise the next SaveInfos would
  // write the old records back. Any other text leaves records_ alone until DeserializationData
  // reads it.
  if (text.empty()) records_.clear();
}

void LeaderLotteryModel::SaveInfos() { SetLeaderRecordsFlag(WriteLeaderRecords(records_)); }

void LeaderLotteryModel::DeserializationData() {
  // An unreadable history is treated as an empty one.
  records_ = ReadLeaderRecords(LeaderRecordsFlag()).value_or(std::vector<LeaderRecordInfo>{});
}

void LeaderLotteryModel::CheckNewDay() {
  const int day = TimeManager::Instance().GetServerDateTime().DayStamp();
  // Any different day resets the count, an earlier one as well as a later one.
  if (day == VideoForGetLeaderTime()) return;
  LeaderKeys::VideoForGetLeaderTime.Set(day);
  LeaderKeys::VideoGetLeaderTodayCount.Set(0);
}

int LeaderLotteryModel::VideoForGetLeaderTime() const {
  return LeaderKeys::VideoForGetLeaderTime();
}

int LeaderLotteryModel::VideoGetLeaderTodayCount() const {
  return LeaderKeys::VideoGetLeaderTodayCount();
}

void LeaderLotteryModel::AddVideoGetLeaderTodayCount() {
  // The day isn't checked here, so CheckNewDay has to run first for the count to belong to today.
  LeaderKeys::VideoGetLeaderTodayCount.Add(1);
}

// ---- Choosing a card ----

void LeaderLotterySystem::OnInit() {
  // The prices are copied once, and both the check and the charge use these copies, so they agree
  // on the amount.
  const GlobalRow global = PoRepositoryManager::Global();
  CostNum = global.LeaderGetCostNum();
  CostNum10 = global.LeaderGetCostNum10();
  CostDaibiNum = global.LeaderGetCostDaibiNum();
  CostDaibiNum10 = global.LeaderGetCostDaibiNum10();
}

LeaderModel& LeaderLotterySystem::Model() const { return *GetModel<LeaderModel>(); }
LeaderLotteryModel& LeaderLotterySystem::Lottery() const { return *GetModel<LeaderLotteryModel>(); }

std::pair<int, int> LeaderLotterySystem::GetOneLotteryId() {
  int id = -1;
  // A player with no shopkeepers draws from the first-draw pool, which uses neither the stage
  // weights nor the count toward a sure Best.
  if (Model().GetMyLeaderKindNum() == 0) {
    id = GetOneLotteryId_First().first;
  } else {
    const auto [stage, pool] = RandomOutLeaderStage();
    id = RandomOutLeaderId(stage, pool);
  }
  // An id of -1 means no card. The coins are settled before the card is added, so they follow the
  // shopkeeper's level as it was before this draw.
  return {id, id == -1 ? 0 : GetLeaderCoin(id)};
}

std::pair<int, int> LeaderLotterySystem::GetOneLotteryId_First() {
  const auto pool = PoRepositoryManager::Global().LeaderFirstGetPool();
  if (pool.size() == 0) return {-1, 0};
  // Each entry is equally likely, so an id listed twice comes up twice as often.
  const int id = pool[Random::Range(0, static_cast<int>(pool.size()))];
  return {id, GetLeaderCoin(id)};
}

std::pair<std::vector<LeaderRow>, StageWeights> LeaderLotterySystem::GetPool(
    bool is_kick_out_max) const {
  const auto probability = PoRepositoryManager::Global().LeaderProbability();
  std::vector<LeaderRow> pool;
  StageWeights weights;
  for (const LeaderRow row : LeaderReps()) {
    if (is_kick_out_max && Model().IsLeaderMaxLv(row.Id())) continue;
    pool.push_back(row);
    // A stage's weight goes in once, with its first row; otherwise a stage with five shopkeepers
    // would weigh five times as much. Stages with no row in the pool get no weight.
    if (!HasStage(weights, row.Stage())) {
      weights.emplace_back(row.Stage(), ByStage(probability, row.Stage()));
    }
  }
  return {std::move(pool), std::move(weights)};
}

std::pair<ELeaderStage, std::vector<LeaderRow>> LeaderLotterySystem::RandomOutLeaderStage() {
  // Shopkeepers at the top level stay in: drawing one again pays the top level's coins.
  auto [pool, weights] = GetPool(false);
  // AssureBest reads this flag, so the stage has to be drawn before RandomOutLeaderId is called.
  mIsExistBestLeader = HasStage(weights, ELeaderStage::Best);
  return {GetRandomWeightedResult(weights), std::move(pool)};
}

void LeaderLotterySystem::AssureBest(ELeaderStage& stage) {
  if (!mIsExistBestLeader) return;
  LeaderLotteryModel& lottery = Lottery();
  // With a LeaderMinimum of 10, nine draws in a row without Best bring the count to 9, and the
  // tenth is turned into Best whatever was rolled.
  if (lottery.NotBestTime >= PoRepositoryManager::Global().LeaderMinimum() - 1) {
    stage = ELeaderStage::Best;
    lottery.NotBestTime = 0;
    DebugLogError("【触发效果】保底精英");
  } else if (stage == ELeaderStage::Best) {
    lottery.NotBestTime = 0;
  } else {
    lottery.NotBestTime += 1;
  }
}

int LeaderLotterySystem::RandomOutLeaderId(ELeaderStage stage, const std::vector<LeaderRow>& pool) {
  // Leaves before AssureBest, so a draw that can't give a card doesn't move the count.
  if (pool.empty()) return -1;
  // May replace the stage, so it has to come before the candidates are gathered.
  AssureBest(stage);
  std::vector<int> candidates;
  for (const LeaderRow& row : pool) {
    if (row.Stage() == stage) candidates.push_back(row.Id());
  }
  // At a setting of 30, rolls 0 to 29 favour shopkeepers that the player has fragments of but
  // hasn't unlocked. The choice narrows within the drawn stage only, and stays as it was when none
  // qualifies.
  if (Random::Range(0, 100) < PoRepositoryManager::Global().LeaderSpecialProbability()) {
    std::vector<int> begun;
    for (int id : candidates) {
      const LeaderInfo* info = Model().GetLeader(id);
      if (info && info->Level == 0 && info->Exp > 0) begun.push_back(id);
    }
    if (!begun.empty()) {
      candidates = std::move(begun);
    } else {
      DebugLogError("【触发效果】更好收集已有的,但是一个都没有。。。给你机会不珍惜。。");
    }
  }
  // No row has the drawn stage, as when the weights gave None.
  if (candidates.empty()) return -1;
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

int LeaderLotterySystem::GetLeaderCoin(int leader_id) const {
  const LeaderRow row = FindLeaderRow(leader_id);
  if (!row) return 0;
  const GlobalRow global = PoRepositoryManager::Global();
  // The two lists hold the coins per stage, one for shopkeepers already at the top level and one
  // for the rest.
  return Model().IsLeaderMaxLv(leader_id) ? ByStage(global.LeaderCoinMax(), row.Stage())
                                          : ByStage(global.LeaderCoinNotMax(), row.Stage());
}

// ---- Paying ----

bool LeaderLotterySystem::IsResourceEnough(bool is_diamond_not_db, bool is_ten) const {
  if (is_diamond_not_db) return GameDataManager::Diamond() >= (is_ten ? CostNum10 : CostNum);
  return GetDBNum() >= (is_ten ? CostDaibiNum10 : CostDaibiNum);
}

// The result tells which currency was charged, true for diamonds, not whether the charge
// succeeded. The balance isn't tested here, so ask IsResourceEnough first with the same arguments.
bool LeaderLotterySystem::UseResource(bool is_diamond_not_db, bool is_ten) {
  if (is_diamond_not_db) {
    Wallet::Instance().RefreshDiamond(-(is_ten ? CostNum10 : CostNum), DiamondReason::GetLeader);
    return true;
  }
  Wallet::Instance().RefreshLeaderdb(-(is_ten ? CostDaibiNum10 : CostDaibiNum),
                                     LeaderDBReason::GambleLeader);
  return false;
}

int LeaderLotterySystem::GetDBNum() const { return GameDataManager::TotalLeaderDB(); }

bool LeaderLotterySystem::IsAllMaxLv() const {
  // Stops at the first shopkeeper below the top; an empty table counts as all at the top.
  for (const LeaderRow row : LeaderReps()) {
    if (!Model().IsLeaderMaxLv(row.Id())) return false;
  }
  return true;
}

// ---- One draw ----

void GainLeaderCommond::OnExecute() {
  const auto [id, coins] = GetSystem<LeaderLotterySystem>()->GetOneLotteryId();
  // Nothing was drawn, so nothing is added, queued, recorded or saved.
  if (id == -1) {
    DebugLogError("全满级！！");
    return;
  }
  // The draw shop opens the draw panel once the whole batch is queued.
  const LeaderLotteryInfo info = GetModel<LeaderModel>()->AddLeader(id, coins, _type);
  const Ref<LeaderLotteryModel> lottery = GetModel<LeaderLotteryModel>();
  lottery->AddLeaderLotteryInfo(info);
  // A card for a shopkeeper already at the top is recorded with 0, though its coins are still
  // noted.
  lottery->AddRecord(LeaderRecordInfo(id, info.isMaxAlready ? 0 : 1, coins,
                                      TimeManager::Instance().GetServerDateTime().ToString()));
  // Comes last, so the save is asked for once the card is in the model; with no helper it is
  // skipped.
  if (const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance()) cloud->SaveDataByAuto();
}

}  // namespace doorstep
