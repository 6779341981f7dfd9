#pragma once

#include <string_view>

namespace doorstep {

// Keeps, in the saved game itself, what the changes of coins, diamonds, decoration coins and
// tenants' experience add up to by their reason, from now until the run ends:
// "ledger:coins:spent:RoomUpdate_Consume" holds the sum of what was paid for that as a text, and
// "ledger:coins:got:…" what came in; "ledger:diamonds:…", "ledger:decoration:…" and
// "ledger:experience:…" the same. The board's festival coins, Christmas coins and card points go
// under "ledger:festival:…", "ledger:christmas:…" and "ledger:cardpoints:…", a purchase with its
// reason and what it bought: "ledger:festival:spent:redeem:59". A reason may be used both ways.
// Each sum is written in the frame of its change, so that whatever reaches the disk holds the
// changes and their ledger together, and a run killed at any moment can be audited.
inline constexpr std::string_view kLedgerPrefix = "ledger:";
void KeepLedgerInSavedGame();

}  // namespace doorstep
