#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/activities/cloud_activity_info.h"
#include "events/board/board_map.h"
#include "platform/base/date_time.h"
#include "platform/base/math.h"
#include "platform/base/signal.h"
#include "ui/base/singleton.h"

namespace doorstep {

class ChessFestivalArtConfig;

// The board game's state beyond its scene, for the instance of the calendar that it belongs to:
// the map fetched from the server, the dice and their daily allowance, the extra dice bought
// today, the piece's square, the festival coins and the squares they were taken from on this lap,
// the exchange shop's counters, the district to return to and the income that scales coins. It
// pays the board's reward lists. Made on first use, and kept across scenes.
class ChessDataServer final : public DontDestroyOnLoadSingletonScript<ChessDataServer> {
 public:
  static constexpr char FILE_NAME_NORMAL[] = "chessData.json";
  static constexpr char FILE_NAME_FESTIVAL[] = "chessFestivalData.json";
  static constexpr char FILE_NAME_NORMAL_CHINESE[] = "chessData_Chinese.json";
  static constexpr char FILE_NAME_FESTIVAL_CHINESE[] = "chessFestivalData_Chinese.json";
  static constexpr int MAX_MAP_NUM = 2;
  static constexpr int INIT_NUM_DICE = 12;
  static constexpr int MAX_EXTRA_NUM_DICE = 18;

  // The calendar hands over its pick of the running or coming boards at every build of its list.
  void Init(const CloudActivityInfo& info, bool is_festival);
  // A new instance: dice, square, extra dice, festival coins, stamps and counters start afresh,
  // and the next map of the two is played.
  static void RefreshData();
  // Twelve dice once a server day, added to those left; the day's extra dice start again.
  void AddInitNumDice();

  const CloudActivityInfo& Info() const { return info_; }
  bool HasActivity() const { return !info_.Key.empty(); }
  bool IsFestival() const { return is_festival_; }
  // The skin of the activity's festival; null for a normal board.
  const ChessFestivalArtConfig* GetArtConfig() const;
  // The activity no longer runs.
  bool IsTimeout() const;
  // It ends within that many days from now.
  bool IsFinishAfter(int days) const;
  // Until the next server midnight, when the next twelve come.
  TimeSpan RemainTimeGetDice() const { return remain_time_get_dice_; }
  void Step();

  int IncomePerMinute() const { return income_per_minute_; }
  void SetIncomePerMinute(int income) { income_per_minute_ = income; }
  int EnterSceneID() const { return enter_scene_id_; }
  void SetEnterSceneID(int id) { enter_scene_id_ = id; }

  // Dice and festival coins; the reasons are not recorded.
  static int NumDice();
  static int ExtraNumDice();
  static int CurrIndex();
  static void SetCurrIndex(int index);
  void AddNumDice(int val, std::string_view reason);
  static bool CanAddNumDice();
  // One extra die, bought today; the day's count goes up with it.
  void AddExtraDie(std::string_view reason);
  static int FestivalCoin();
  // Refused, and false, when the balance would fall below 0.
  bool AddFestivalCoin(int val, std::string_view reason, int redeem_id = 0);
  void AddFestivalCoinWithEffect(Vec2 position, int value);
  static std::vector<int> GetListFestivalCoinsGot();
  static void AddFestivalCoinGotOnMap(int index);
  static void ClearFestivalCoinsGot();

  // Pays a reward list of the board, its effects starting at the world position given.
  void GetReward(const std::vector<chess::RewardData>& rewards, Vec2 position);
  // A "move" reward hops the piece on that many squares; the board scene sets it.
  void AddListenerOnGetRewardMove(std::function<void(int)> callback) {
    on_get_reward_move_ = std::move(callback);
  }
  // The coins that a coin reward of that value pays: minutes of income, or a loss in coins.
  int CoinsOf(int value) const { return value >= 1 ? value * income_per_minute_ : value; }

  // The current map, or null until one has arrived.
  const chess::MapData* Map() const { return map_ ? &*map_ : nullptr; }
  // A map that the server gave, checked; a map that cannot be played leaves the last one.
  void SetMap(chess::MapData map) { map_ = std::move(map); }
  static std::string MapFileName(bool is_festival, bool chinese);

  // The exchange shop's purchases by item: the day of the last and how many that day.
  void SetBuyTime(int item_id);
  int GetBuyTime(int item_id) const;
  void AddBuyCount(int item_id, int val);
  void ClearBuyCount(int item_id);
  int GetBuyCount(int item_id) const;
  bool IsAllowToday(int item_id, int max_count) const { return GetBuyCount(item_id) < max_count; }
  void RefreshBuyCount(int item_id);

  // The dice pack's once-a-day stamp.
  static bool CanPurchaseDiceToday();
  static void MakeTimeStampDicePurchase();

  // Heard by the board's panel: the dice count, a reward's look, a loss.
  Signal<int> DiceChanged;
  Signal<chess::RewardType, Vec2, int> RewardShown;

 private:
  void OnUpdate() override { Step(); }
  void GetMapData();
  // The editor's map, read at once; one that does not read leaves the last map, with a warning.
  void ReadLocalMap();
  void SaveShopMaps() const;

  CloudActivityInfo info_;
  bool is_festival_ = false;
  TimeSpan remain_time_get_dice_;
  int income_per_minute_ = 0;
  int enter_scene_id_ = 1;
  std::optional<chess::MapData> map_;
  std::string map_key_;  // the instance whose map is held
  std::map<int, int> shop_item_buy_time_;
  std::map<int, int> shop_item_buy_count_;
  std::function<void(int)> on_get_reward_move_;
  int fetch_ = 0;
};

// Today's server day: year × 1000 + day of the year.
int ChessToday();

}  // namespace doorstep
