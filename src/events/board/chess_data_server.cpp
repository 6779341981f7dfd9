/*
 * Keeps the player's standing on the board (dice, place, festival coins, shop purchases) in saved
 * values and holds the map that the board plays. Init comes first: it takes the activity, reads
 * the shop's two maps into memory, grants the day's dice and then gets the board's map, from a
 * local file or the server. Changes to the shop are made in memory and both maps are written out
 * at once. Days are reckoned through Now, and AddNumDice and AddFestivalCoin signal their changes
 * to listeners.
 */
#include "events/board/chess_data_server.h"

#include <algorithm>

#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "core/wallet/wallet.h"
#include "economy/currency_reasons.h"
#include "economy/token_changes.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/board/chess_config.h"
#include "events/board/festival/panels/exchange_shop_enter_ui.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "save/client/net_request.h"
#include "save/values/activities.h"
#include "save/values/codecs.h"
#include "save/values/minigames.h"

namespace doorstep {
namespace {

namespace Board = GameDataManager;
using Kind = chess::RewardType;

DateTime Now() { return TimeManager::Instance().GetServerDateTime(); }

std::map<int, int> ReadMap(const SavedString& saved) {
  return GameDataManager::ParseToDictionary(saved()).value_or(std::map<int, int>{});
}

}  // namespace

REGISTER_COMPONENT(ChessDataServer);

int ChessToday() { return Now().DayStamp(); }

void ChessDataServer::Init(const CloudActivityInfo& info, bool is_festival) {
  // Compared before info_ is overwritten; afterwards the keys would match every time.
  const bool same_instance = info.Key == info_.Key;
  info_ = info;
  is_festival_ = is_festival;
  shop_item_buy_time_ = ReadMap(Board::ShopItemBuyTimeFlag);
  shop_item_buy_count_ = ReadMap(Board::ShopItemBuyCountFlag);
  AddInitNumDice();
  // The calendar builds its list again at midnight under the board: the map of this instance
  // stays while the piece may be hopping over it.
  if (same_instance && map_ && map_key_ == info.Key && GameManager::InChessScene()) return;
  GetMapData();
}

void ChessDataServer::RefreshData() {
  Board::NumDice.Set(0);
  Board::ChessCurrIndex.Set(0);
  Board::ExtraNumDice.Set(0);
  Board::FestivalCoin.Set(0);
  // With 0 the next AddInitNumDice grants dice even if today's were already given.
  Board::LastResetDiceTime.Set(0);
  Board::DicePurchaseFlag.Set("");
  Board::ShopItemBuyTimeFlag.Set("");
  Board::ShopItemBuyCountFlag.Set("");
  // The copies in memory go too, or the next SaveShopMaps would write the old purchases back.
  if (const Ref<ChessDataServer> found = Cached()) {
    found->shop_item_buy_time_.clear();
    found->shop_item_buy_count_.clear();
  }
  const int next = Board::MapID() + 1;
  Board::MapID.Set(next > MAX_MAP_NUM ? 1 : next);
  ClearFestivalCoinsGot();
}

void ChessDataServer::AddInitNumDice() {
  const int today = ChessToday();
  const int last = Board::LastResetDiceTime();
  // A stamp ahead of today also stops here, so a clock that goes back brings no second grant.
  if (last != 0 && last >= today) return;
  Board::ExtraNumDice.Set(0);
  // Added to what is left, so unspent dice carry over to the next day.
  AddNumDice(INIT_NUM_DICE, "daily_reward");
  Board::LastResetDiceTime.Set(today);
}

const ChessFestivalArtConfig* ChessDataServer::GetArtConfig() const {
  if (!is_festival_) return nullptr;
  return CloudActivityManager::Instance()->GetFestivalArtConfig(info_.Festival);
}

bool ChessDataServer::IsTimeout() const { return !info_.IsInDuring(Now()); }

// With an end at midnight opening day 10 and now noon on day 8, 1 gives false and 2 gives true.
bool ChessDataServer::IsFinishAfter(int days) const { return Now().AddDays(days) > info_.EndTime; }

void ChessDataServer::Step() { remain_time_get_dice_ = Now().Date().AddDays(1) - Now(); }

int ChessDataServer::NumDice() { return Board::NumDice(); }
int ChessDataServer::ExtraNumDice() { return Board::ExtraNumDice(); }
int ChessDataServer::CurrIndex() { return Board::ChessCurrIndex(); }
void ChessDataServer::SetCurrIndex(int index) { Board::ChessCurrIndex.Set(index); }
bool ChessDataServer::CanAddNumDice() { return ExtraNumDice() < MAX_EXTRA_NUM_DICE; }
int ChessDataServer::FestivalCoin() { return Board::FestivalCoin(); }

// Takes negative values too and stops at 0: 2 dice and -5 leave 0. Listeners get the new total,
// not the change.
void ChessDataServer::AddNumDice(int val, std::string_view) {
  Board::NumDice.Set(std::max(NumDice() + val, 0));
  DiceChanged.Emit(NumDice());
}

// Does not test the limit itself; CanAddNumDice answers that. The count of extra dice goes back to
// 0 with the daily grant.
void ChessDataServer::AddExtraDie(std::string_view reason) {
  AddNumDice(1, reason);
  Board::ExtraNumDice.Set(ExtraNumDice() + 1);
}

bool ChessDataServer::AddFestivalCoin(int val, std::string_view reason, int redeem_id) {
  // Unlike with dice, a cost that is not covered changes nothing: with 30 coins, -50 returns false
  // and sends no signal, while -30 leaves 0.
  if (FestivalCoin() + val < 0) return false;
  Board::FestivalCoin.Set(FestivalCoin() + val);
  TokenChanged().Emit({"festival", val, reason, redeem_id});
  return true;
}

void ChessDataServer::AddFestivalCoinWithEffect(Vec2 position, int value) {
  SoundManager::PlaySound("Monopoly/Monopoly_board_FesTokenFly");
  // The coins are in before the entry plays, so the total handed to it already includes them.
  AddFestivalCoin(value, "event_get");
  RewardShown.Emit(Kind::festivalCoin, position, value);
  if (const Ref<ExChangeShopEnterUI> entry = ExChangeShopEnterUI::Instance()) {
    entry->PlayAnima(position, value, FestivalCoin());
  }
}

std::vector<int> ChessDataServer::GetListFestivalCoinsGot() {
  std::vector<int> squares;
  const std::string text = Board::FestivalCoinsGot();
  std::size_t start = 0;
  while (start < text.size()) {
    // The last piece has no comma, so it runs to the text's end; start then passes the size and
    // the loop stops. A piece that is no number is skipped: "3,x,17" gives 3 and 17.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    if (const std::optional<int> square = TryParseInt(text.substr(start, comma - start))) {
      squares.push_back(*square);
    }
    start = comma + 1;
  }
  return squares;
}

void ChessDataServer::AddFestivalCoinGotOnMap(int index) {
  const std::string text = Board::FestivalCoinsGot();
  Board::FestivalCoinsGot.Set(text.empty() ? Concat(index) : Concat(text, ",", index));
}

void ChessDataServer::ClearFestivalCoinsGot() { Board::FestivalCoinsGot.Set(""); }

void ChessDataServer::GetReward(const std::vector<chess::RewardData>& rewards, Vec2 position) {
  Wallet& wallet = Wallet::Instance();
  for (const chess::RewardData& reward : rewards) {
    const int v = reward.value;
    // A kind outside the enum matches no case and is passed over; the other rewards still count.
    switch (static_cast<Kind>(reward.type)) {
      case Kind::coin: {
        // CoinsOf turns the map's value into the amount that is both paid and shown.
        const int amount = CoinsOf(v);
        wallet.RefreshCoin(static_cast<float>(amount), GoldReason::ChessActivity);
        RewardShown.Emit(Kind::coin, position, amount);
        break;
      }
      case Kind::gem:
        wallet.RefreshDiamond(v, DiamondReason::ChessActivity);
        RewardShown.Emit(Kind::gem, position, v);
        break;
      case Kind::flower:
        wallet.RefreshRenterExp(v, RenterExpReason::ChessActivity);
        RewardShown.Emit(Kind::flower, position, v);
        break;
      case Kind::leaderCoin:
        LeaderManager::Instance().GetModel<LeaderModel>()->RefreshLeaderCoin(v);
        break;
      case Kind::leaderDB:
        wallet.RefreshLeaderdb(v, LeaderDBReason::ChessActivity);
        break;
      case Kind::dice:
        AddNumDice(v, "game_get");
        RewardShown.Emit(Kind::dice, position, v);
        break;
      case Kind::move:
        if (on_get_reward_move_) on_get_reward_move_(v);
        break;
      case Kind::festivalCoin:
        AddFestivalCoinWithEffect(position, v);
        break;
    }
  }
}

std::string ChessDataServer::MapFileName(bool is_festival, bool chinese) {
  if (is_festival) return chinese ? FILE_NAME_FESTIVAL_CHINESE : FILE_NAME_FESTIVAL;
  return chinese ? FILE_NAME_NORMAL_CHINESE : FILE_NAME_NORMAL;
}

void ChessDataServer::GetMapData() {
  // A developer's build plays the editor's map, when there is one, and fetches nothing.
  if (Vals::Instance().debug_mod && ChessConfig::Instance().HasMapData()) return ReadLocalMap();
  const bool chinese = Vals::Instance().version == ActivityValidVersion::CHS;
  const std::string url = CloudActivityManager::ContentUrl(MapFileName(is_festival_, chinese));
  if (url.empty() || !Http::IsReachable()) return;
  const int fetch = ++fetch_;
  // Works in two steps: the body is read into a local map, and the step handed back stores it, so
  // map_ is untouched while reading may still throw. The key is copied now, because info_ may name
  // another activity by the time the answer comes.
  const auto read = [this, fetch, key = info_.Key](const std::string& body) -> Action {
    const Json json = Json::Parse(body);
    chess::MapData map;
    try {
      map = chess::ReadBoardMap(json);
    } catch (const FormatError& error) {
      LogWarning("{}", error.what());  // names the fault, never the body
      throw;
    }
    return [this, fetch, key, map = std::move(map)]() mutable {
      // Only the newest fetch may store: if fetch 4 answers after 5 has begun, it is dropped.
      if (fetch != fetch_) return;
      map_ = std::move(map);
      map_key_ = key;
    };
  };
  // A map that does not read leaves the last one; the request logs why.
  NetRequest::Fetch(this, url, read, nullptr);
}

void ChessDataServer::ReadLocalMap() {
  ++fetch_;  // a fetch still under way has nothing more to say
  const std::optional<std::string> text = ChessConfig::Instance().GetMapData();
  try {
    if (!text) throw FormatError("board map: the local file does not read");
    // ReadBoardMap throws before the assignment, so a bad file leaves the former map and its key.
    map_ = chess::ReadBoardMap(Json::Parse(*text));
    map_key_ = info_.Key;
  } catch (const std::exception& error) {
    LogWarning("{} ({})", error.what(), ChessConfig::Instance().MapPath());
  }
}

void ChessDataServer::SaveShopMaps() const {
  Board::ShopItemBuyTimeFlag.Set(GameDataManager::ParseToString(shop_item_buy_time_));
  Board::ShopItemBuyCountFlag.Set(GameDataManager::ParseToString(shop_item_buy_count_));
}

void ChessDataServer::SetBuyTime(int item_id) {
  shop_item_buy_time_[item_id] = ChessToday();
  SaveShopMaps();
}

int ChessDataServer::GetBuyTime(int item_id) const {
  const auto found = shop_item_buy_time_.find(item_id);
  // 0 means that no purchase is on record.
  return found == shop_item_buy_time_.end() ? 0 : found->second;
}

void ChessDataServer::AddBuyCount(int item_id, int val) {
  shop_item_buy_count_[item_id] += val;
  SaveShopMaps();
}

void ChessDataServer::ClearBuyCount(int item_id) {
  shop_item_buy_count_[item_id] = 0;
  SaveShopMaps();
}

int ChessDataServer::GetBuyCount(int item_id) const {
  const auto found = shop_item_buy_count_.find(item_id);
  return found == shop_item_buy_count_.end() ? 0 : found->second;
}

// Starts the count anew on a new day. The count survives only if SetBuyTime has stamped today, so
// a purchase needs both: after AddBuyCount alone, the next call here sets it back to 0.
void ChessDataServer::RefreshBuyCount(int item_id) {
  if (GetBuyTime(item_id) != ChessToday()) ClearBuyCount(item_id);
}

bool ChessDataServer::CanPurchaseDiceToday() {
  const std::string flag = Board::DicePurchaseFlag();
  std::vector<int> parts;
  std::size_t start = 0;
  // Reads year-month-day; a flag in another form, the empty one included, allows the purchase.
  while (start <= flag.size() && !flag.empty()) {
    const std::size_t dash = std::min(flag.find('-', start), flag.size());
    const std::optional<int> part = TryParseInt(flag.substr(start, dash - start));
    if (!part) return true;
    parts.push_back(*part);
    start = dash + 1;
  }
  if (parts.size() != 3) return true;
  const DateTime now = Now();
  try {
    const DateTime stamped(parts[0], parts[1], parts[2]);
    // The day number repeats each year, so the year is compared too.
    return !(stamped.Year() == now.Year() && stamped.DayOfYear() == now.DayOfYear());
  } catch (const std::exception&) {
    return true;
  }
}

void ChessDataServer::MakeTimeStampDicePurchase() {
  // Without the server's time nothing is stamped and the former flag stays.
  if (!TimeManager::Instance().IsGetServerTime()) return;
  const DateTime now = Now();
  Board::DicePurchaseFlag.Set(Concat(now.Year(), "-", now.Month(), "-", now.Day()));
}

}  // namespace doorstep
