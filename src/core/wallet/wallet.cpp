/*
 * Changes the player's balances in the saved game data and tells listeners and analytics about it.
 * The Refresh methods add an amount and report it with its reason, while the plain setters only
 * store and signal. Coins are kept by district and all pass through SetCoin; the other balances
 * have one total each. Each change ends by emitting `changed`, except for coins, where the report
 * follows it.
 */
#include "core/wallet/wallet.h"

#include <cmath>

#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "platform/android/analytics.h"
#include "platform/base/per_run.h"
#include "save/values/balances.h"
#include "save/values/daily.h"
#include "save/values/decoration.h"
#include "save/values/economy_events.h"
#include "save/values/game.h"

namespace doorstep {
namespace {

// What a currency's analytics events are called.
struct EventNames {
  // Gain and loss are prefixes, joined in Report to the amount's name or to the reason.
  std::string_view gain;
  std::string_view loss;
  std::string_view amount;
};

constexpr EventNames kCoinEvents{"gold_get:", "gold_Consume:", "gold_change_amount"};
constexpr EventNames kDiamondEvents{"diamond_get:", "diamond_consume:", "diamond_change_amount"};
constexpr EventNames kDecorationCoinEvents{
    "decorationCoin_get:", "decorationCoin_consume:", "diamond_change_amount"};
constexpr EventNames kRenterExpEvents{
    "renterexp_get:", "renterexp_consume:", "renterexp_change_amount"};
constexpr EventNames kTicketEvents{"adskip_get:", "adskip_consume:", "adskip_change_amount"};

// The sign picks the prefix and the size is sent as a positive number. Spending 50 coins sends
// "gold_Consume:gold_change_amount" with 50, then "gold_Consume:reason:" followed by the reason.
// Zero sends nothing.
void Report(const EventNames& names, double amount, std::string_view reason) {
  if (amount == 0) return;
  const std::string_view prefix = amount > 0 ? names.gain : names.loss;
  Analytics::NewDesignEvent(Concat(prefix, names.amount), static_cast<float>(std::abs(amount)));
  Analytics::NewDesignEvent(Concat(prefix, "reason:", reason));
}

}  // namespace

Wallet& Wallet::Instance() { return PerRun<Wallet>(); }

int Wallet::District() const {
  // 0 means that no district has been named, so it can't serve as a district's own id here.
  return district_ != 0 ? district_ : GameDataManager::CurrentSceneID();
}

void Wallet::Changed() { changed.Emit(); }

float Wallet::GetCoin(int scene_id) const {
  return GameDataManager::GetCoin(scene_id == kCurrentDistrict ? District() : scene_id);
}

void Wallet::SetCoin(float coin, int scene_id) {
  // Resolved once, so that the balance is stored under a real id and listeners hear that id, not
  // kCurrentDistrict.
  const int district = scene_id == kCurrentDistrict ? District() : scene_id;
  GameDataManager::SetCoin(district, coin);
  // Sent after the store, so a listener that reads the balance finds the new one.
  coin_changed.Emit(district);
  Changed();
}

void Wallet::RefreshCoin(float amount, std::string_view reason) {
  // A dropped gain changes nothing, sends no signal and is not reported. Losses go through even
  // while the player is idle.
  if (amount > 0 && GameManager::PlayerIsIdle()) return;
  ChangeCoinOf(District(), amount, reason);
}

void Wallet::ChangeCoinOf(int scene_id, float amount, std::string_view reason) {
  // SetCoin sends both signals, so Changed() isn't called again here.
  SetCoin(GetCoin(scene_id) + amount, scene_id);
  Report(kCoinEvents, amount, reason);
}

int Wallet::GetDiamond() const { return GameDataManager::Diamond(); }

void Wallet::SetDiamond(int diamond) {
  GameDataManager::Diamond.Set(diamond);
  Changed();
}

void Wallet::RefreshDiamond(int amount, std::string_view reason) {
  // Read before the amount is added, because the change log wants the balance on both sides.
  const int before = GetDiamond();
  GameDataManager::Diamond.Add(amount);
  Report(kDiamondEvents, amount, reason);
  LC_Helper::SendDiamondChangeLog(before, amount, GetDiamond(), reason);
  GameDataManager::GAPoint_DiamondPointFromReason(reason);
  Changed();
}

void Wallet::RefreshDecorationCoin(int amount, std::string_view reason) {
  // Added as double, since the sum of two ints may not fit an int.
  const double total = static_cast<double>(GameDataManager::DecorationCoin()) + amount;
  GameDataManager::SetDecorationCoin(TruncateToInt(total));
  Report(kDecorationCoinEvents, amount, reason);
  Changed();
}

void Wallet::RefreshRenterExp(int exp, std::string_view reason) {
  const int before = GameDataManager::TotalRenterExp();
  GameDataManager::TotalRenterExp.Add(exp);
  const int after = GameDataManager::TotalRenterExp();
  // Listeners get both totals, so they can tell which thresholds were crossed without keeping the
  // old one.
  renter_exp_changed.Emit(before, after);
  Report(kRenterExpEvents, exp, reason);
  LC_Helper::SendRenterExpChangeLog(before, exp, after, reason);
  // The flag is true only for a gain; a zero amount counts with the losses.
  GameDataManager::GAPoint_RenterExp(exp > 0, reason);
  Changed();
}

// Goes to its own analytics point with the signed amount, and not through Report.
void Wallet::RefreshLeaderdb(int db, std::string_view reason) {
  GameDataManager::TotalLeaderDB.Add(db);
  GameDataManager::GAPoint_LeaderDB(db > 0, reason, db);
  Changed();
}

int Wallet::GetAdsSkipTickets() const { return GameDataManager::AdsSkipTickets(); }

void Wallet::RefreshAdsSkipTickets(int amount, std::string_view reason) {
  GameDataManager::AdsSkipTickets.Add(amount);
  Report(kTicketEvents, amount, reason);
  Changed();
}

}  // namespace doorstep
