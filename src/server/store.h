#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/time_text.h"

namespace doorstep::server {

class Database;

struct StoredText {
  std::string save_time;
  std::string text;
};

// What a transfer code proved.
enum class TransferProof { kProved, kWrong, kLocked };

// A transfer code, and the claim that proving it makes, live this long. A claiming profile may miss
// an account's code this many times an hour, and one address this many times over all accounts.
inline constexpr std::chrono::minutes kTransferCodeLife{30};
inline constexpr int kTransferMissesAnHour = 5;
inline constexpr int kTransferMissesAnHourFromAnAddress = 20;

// The keys that open an account: the owner's, and while a proved code lives its claimer's own,
// which only reads the copy and writes the move's mark.
struct AccountKeys {
  std::string owner;
  std::optional<std::string> claimer;
};

// How a gift code stands for one player.
enum class Claim { kOpen, kTakenBySelf, kTakenByOthers };

// Everything the server remembers: accounts, archives, keyed records and redeemed gift codes. Any
// thread may call it. A write has reached the disk when its call returns, and a failure throws.
// The file is opened on first need, so a game that never signs in pays nothing for it.
class Store {
 public:
  explicit Store(std::filesystem::path file);
  ~Store();

  // Opens the file now, to learn early that it cannot be used.
  void Open();

  // The account's key, for a profile that holds its secret. An unknown account is made, with a
  // random key, and bound to the secret; an account made before secrets existed is bound by its
  // first sign-in that brings one. Another secret gets none, unless it has proved a transfer code
  // that still lives and is unspent: then it gets the claim's own key. With no secret at all only
  // an unbound account signs in, and stays unbound.
  std::optional<std::string> SignIn(std::string_view account, std::string_view secret, Time now);
  std::optional<std::string> FindKey(std::string_view account);
  std::optional<AccountKeys> FindKeys(std::string_view account, Time now);

  void SaveArchive(std::string_view account, const StoredText& archive);
  std::optional<StoredText> LoadArchive(std::string_view account);

  void SaveRecord(std::string_view account, std::string_view key, const StoredText& record);
  std::optional<StoredText> LoadRecord(std::string_view account, std::string_view key);

  // A new transfer code for the account, valid until `expires`; it replaces any earlier one.
  std::string IssueTransferCode(std::string_view account, Time expires);
  // Whether `code` is the account's live transfer code. A right code lets `secret` sign in to the
  // account, with a key of its own, until the code expires, is replaced or is spent. Each wrong
  // one is a miss of that secret and of `address`; either one locked is refused whatever it gives.
  TransferProof ProveTransfer(std::string_view account, std::string_view code,
                              std::string_view secret, std::string_view address, Time now);
  // Writes a keyed record. When the account holds a proved transfer code, the code is spent in the
  // same commit, and with it the claimer's key.
  void SaveRecordSpendingTransfer(std::string_view account, std::string_view key,
                                  const StoredText& record);

  // `max_uses` is the number of players who may redeem the code; 0 is any number. A player is its
  // signed-in account; one who redeemed before accounts were asked for is the game's id for it.
  Claim CheckCode(std::string_view code, std::string_view user, std::string_view account,
                  int max_uses);
  // The same, and an open code is marked as this account's.
  Claim RedeemCode(std::string_view code, std::string_view user, std::string_view account,
                   int max_uses);

 private:
  Database& Db();  // Call with the mutex held.

  const std::filesystem::path file_;
  std::mutex mutex_;
  std::unique_ptr<Database> database_;
};

}  // namespace doorstep::server
