#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace doorstep::server {

class Database;

struct StoredText {
  std::string save_time;
  std::string text;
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

  // The account's key; an unknown account is made, with a random one.
  std::string SignIn(std::string_view account);
  std::optional<std::string> FindKey(std::string_view account);

  void SaveArchive(std::string_view account, const StoredText& archive);
  std::optional<StoredText> LoadArchive(std::string_view account);

  void SaveRecord(std::string_view account, std::string_view key, const StoredText& record);
  std::optional<StoredText> LoadRecord(std::string_view account, std::string_view key);

  // `max_uses` is the number of players who may redeem the code; 0 is any number.
  Claim CheckCode(std::string_view code, std::string_view user, int max_uses);
  // The same, and an open code is marked as this user's.
  Claim RedeemCode(std::string_view code, std::string_view user, int max_uses);

 private:
  Database& Db();  // Call with the mutex held.

  const std::filesystem::path file_;
  std::mutex mutex_;
  std::unique_ptr<Database> database_;
};

}  // namespace doorstep::server
