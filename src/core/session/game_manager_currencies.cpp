// The district's door to the run's wallet: its own coins, and the idle rule.

#include "core/session/game_manager.h"
#include "core/wallet/wallet.h"

namespace doorstep {

// Every call goes to the one Wallet and no balance is kept here; GetCoin and SetCoin add the
// district's scene id, and RefreshCoin alone can drop a change.
Signal<int>& GameManager::DataChangedCallback() { return Wallet::Instance().coin_changed; }

float GameManager::GetCoin(int scene_id) const {
  // kCurrentScene stands for the session's own district and is swapped for its id before the
  // wallet sees it; other ids pass unchanged.
  return Wallet::Instance().GetCoin(scene_id == kCurrentScene ? cur_scene_id_ : scene_id);
}

void GameManager::SetCoin(float coin) { Wallet::Instance().SetCoin(coin, cur_scene_id_); }

void GameManager::RefreshCoin(float amount, std::string_view reason) {
  // While idle, a gain of 50 is dropped and no listener hears of it, but a cost of -50 still goes
  // through.
  if (amount > 0 && idle_) return;
  Wallet::Instance().RefreshCoin(amount, reason);
  // Raised after the wallet call, so that listeners don't run ahead of the change.
  OnCoinChangedHandles.Emit();
}

int GameManager::GetDiamond() const { return Wallet::Instance().GetDiamond(); }

void GameManager::RefreshDiamond(int amount, std::string_view reason) {
  Wallet::Instance().RefreshDiamond(amount, reason);
}

void GameManager::RefreshDecorationCoin(int amount, std::string_view reason) {
  Wallet::Instance().RefreshDecorationCoin(amount, reason);
}

void GameManager::RefreshRenterExp(int exp, std::string_view reason) {
  Wallet::Instance().RefreshRenterExp(exp, reason);
}

void GameManager::RefreshLeaderdb(int db, std::string_view reason) {
  Wallet::Instance().RefreshLeaderdb(db, reason);
}

int GameManager::GetAdsSkipTickets() const { return Wallet::Instance().GetAdsSkipTickets(); }

void GameManager::RefreshAdsSkipTickets(int amount, std::string_view reason) {
  Wallet::Instance().RefreshAdsSkipTickets(amount, reason);
}

}  // namespace doorstep
