/*
 * Judges whether a good of the exchange shop can be bought, and buys it. ExchangeLeaderShopGood
 * relies on GetLeaderShopCellState for the same tests that a cell shows, and changes nothing until
 * all of them have passed.
 */
#include "facilities/shopkeepers/leader_exchange.h"

#include "core/lc_helper.h"
#include "core/session/time_manager.h"
#include "core/wallet/wallet.h"
#include "economy/currency_reasons.h"
#include "facilities/shopkeepers/leader_model.h"
#include "tables/leader_shop.h"

namespace doorstep {
namespace {

constexpr int kLeaderCard = 0;
constexpr int kRenterExp = 1;

}  // namespace

LeaderShopCellState GetLeaderShopCellState(const LeaderShopRow& row, const LeaderModel& model) {
  // LeaderId is consulted for cards only, so tenant experience never counts as being at the top
  // level.
  return {.is_top_level = row.ItemType() == kLeaderCard && model.IsLeaderMaxLv(row.LeaderId()),
          .is_short = model.LeaderCoinNum() < row.NeedNum()};
}

LeaderExchangeResult ExchangeLeaderShopGood(const LeaderShopRow& row, LeaderModel& model) {
  // An unknown item type is turned away first, before coins could be taken for nothing.
  if (row.ItemType() != kLeaderCard && row.ItemType() != kRenterExp) {
    return LeaderExchangeResult::NotForSale;
  }
  const LeaderShopCellState state = GetLeaderShopCellState(row, model);
  // When both reasons apply, the top level is the one reported.
  if (state.is_top_level) return LeaderExchangeResult::AtTopLevel;
  if (state.is_short) return LeaderExchangeResult::TooDear;
  if (row.ItemType() == kLeaderCard) {
    // A card as a draw would give it, but with no coins; it does not enter the draw history.
    model.AddLeader(row.LeaderId(), 0, LeaderGetType::Exchange);
    model.RefreshLeaderCoin(-row.NeedNum());
    // Sent to the change log only, with 1 for a card that counted and 0 coins.
    LC_Helper::SendLeaderChangeLog(LeaderRecordInfo(
        row.LeaderId(), 1, 0, TimeManager::Instance().GetServerDateTime().ToString()));
  } else {
    Wallet::Instance().RefreshRenterExp(row.ItemNum(), RenterExpReason::LeaderShop);
    model.RefreshLeaderCoin(-row.NeedNum());
  }
  return LeaderExchangeResult::Bought;
}

}  // namespace doorstep
