#pragma once

#include <array>
#include <map>
#include <string>

#include "config/reward_info.h"
#include "platform/base/date_time.h"
#include "platform/scene/parts.h"

namespace doorstep {

class BalanceLabel;

// What the shop works out: the time to the next server midnight, the worth of minutes of income,
// the experience packs, and the flights of what it sells onto its own balances. It sits on the
// shop's header, whose "Coins", "Diamonds" and "RenterExp" each hold a "Value" and a "Landing".
class Shop_Util final : public Component {
 public:
  // The packs of renter experience, and their prices in diamonds.
  static constexpr std::array<int, 3> EXPCount = {20, 200, 500};
  static constexpr std::array<int, 3> EXPDianomd = {160, 1600, 4000};

  // "HH:MM:SS" to the midnight after `now`.
  static std::string GetLeftTimeStr(DateTime now);
  static std::string GetLeftTimeStr();
  // The income of that many minutes in this district, never under its floor.
  static int GetTotalOutputWithMinutes(int minutes);
  static int OutputFloor(int minutes);

  // Shows the balances as they are, but for those that a flight is bringing.
  void Refresh();
  // Flies the reward to its balance, which then counts up. Only a show: it has been paid.
  void PlayGetMoneyEffect(RewardType type, Vec2 from_world);

  // Runs before a diamond flight; the shop recolours its prices.
  Action Action_RefreshEXP;

 private:
  void OnCreate() override;

  Child<BalanceLabel> coins_{this, "Coins/Value"};
  Child<BalanceLabel> diamonds_{this, "Diamonds/Value"};
  Child<BalanceLabel> renter_exp_{this, "RenterExp/Value"};
  std::map<RewardType, int> in_flight_;
};

}  // namespace doorstep
