#pragma once

#include <string_view>

#include "platform/base/signal.h"

namespace doorstep {

// The player's balances, which belong to the whole run and not to a district's scene: the
// decoration editor and the mini-games pay and charge through it as the districts do. A change is
// saved at once and reported with its reason (currency_reasons.h); then `changed` is heard, which
// is how the HUD knows to redraw. An amount may be negative, and so may a balance: callers see
// first that the player can pay.
//
// Coins are kept by district. Those of the district being played are meant unless one is named;
// outside a district, those of the district that the player is in.
class Wallet {
 public:
  static constexpr int kCurrentDistrict = -1;

  // There is one whether a district is loaded or not.
  static Wallet& Instance();

  // The district whose coins are meant. A district's scene names itself as it is created.
  int District() const;
  void SetDistrict(int scene_id) { district_ = scene_id; }

  float GetCoin(int scene_id = kCurrentDistrict) const;
  // Not reported: for a price worked out elsewhere, a code that sets it, or the developer's tools.
  void SetCoin(float coin, int scene_id = kCurrentDistrict);
  // A gain is dropped while the player is idle.
  void RefreshCoin(float amount, std::string_view reason);
  // A named district's coins, reported as RefreshCoin's are, but never dropped: a bank's trade
  // pays with one district's coins and may buy another's.
  void ChangeCoinOf(int scene_id, float amount, std::string_view reason);

  int GetDiamond() const;
  // Not reported, like SetCoin.
  void SetDiamond(int diamond);
  void RefreshDiamond(int amount, std::string_view reason);

  void RefreshDecorationCoin(int amount, std::string_view reason);
  void RefreshRenterExp(int exp, std::string_view reason);
  void RefreshLeaderdb(int db, std::string_view reason);
  int GetAdsSkipTickets() const;
  void RefreshAdsSkipTickets(int amount, std::string_view reason);

  // Any balance has changed.
  Signal<> changed;
  // A district's coins have changed; it hears the district's id.
  Signal<int> coin_changed;
  // The tenants' experience has changed; it hears the total before and after.
  Signal<int, int> renter_exp_changed;

 private:
  void Changed();

  int district_ = 0;
};

}  // namespace doorstep
