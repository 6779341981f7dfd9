// The exchange shop: shopkeeper coins for a shopkeeper's card or tenant experience.
#pragma once

namespace doorstep {

class LeaderModel;
class LeaderShopRow;

// How a good of the shop stands for the player now.
struct LeaderShopCellState {
  bool is_top_level = false;  // a card of a shopkeeper at the top: shows Max, never sold
  bool is_short = false;      // the balance is below the price
  bool IsAllowed() const { return !is_top_level && !is_short; }
};
LeaderShopCellState GetLeaderShopCellState(const LeaderShopRow& row, const LeaderModel& model);

enum class LeaderExchangeResult { Bought, TooDear, AtTopLevel, NotForSale };

// Buys the good once it is confirmed. The price and the top level are tested again here, not only
// when the cell was drawn: a second confirm of the same cell must not overspend nor buy past Max.
LeaderExchangeResult ExchangeLeaderShopGood(const LeaderShopRow& row, LeaderModel& model);

}  // namespace doorstep
