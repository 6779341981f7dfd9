#include "server/store.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "server/database.h"
#include "wire/security_util.h"

namespace doorstep::server {
namespace {

// An acknowledged upload may be a player's only copy, so each commit waits for the disk.
constexpr char kSchema[] = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  BEGIN;
  CREATE TABLE IF NOT EXISTS accounts(account TEXT PRIMARY KEY, key TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS archives(
      account TEXT PRIMARY KEY, save_time TEXT NOT NULL, data TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS records(
      account TEXT, data_key TEXT, save_time TEXT NOT NULL, content TEXT NOT NULL,
      PRIMARY KEY(account, data_key));
  CREATE TABLE IF NOT EXISTS redemptions(code TEXT, user_id TEXT, PRIMARY KEY(code, user_id));
  COMMIT;
)";

std::string RandomKey() {
  std::array<unsigned char, 12> bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random source");
  return SecurityUtil::ToBase64(std::string(bytes.begin(), bytes.end()));
}

std::optional<std::string> KeyOf(Database& db, std::string_view account) {
  const auto row = db.Query("SELECT key FROM accounts WHERE account = ?", {account});
  if (!row) return std::nullopt;
  return row->front();
}

std::optional<StoredText> ToStoredText(std::optional<Database::Row> row) {
  if (!row) return std::nullopt;
  return StoredText{std::move(row->at(0)), std::move(row->at(1))};
}

Claim ClaimOf(Database& db, std::string_view code, std::string_view user, int max_uses) {
  if (db.Query("SELECT 1 FROM redemptions WHERE code = ? AND user_id = ?", {code, user})) {
    return Claim::kTakenBySelf;
  }
  if (max_uses == 0) return Claim::kOpen;
  const auto uses = db.Query("SELECT count(*) FROM redemptions WHERE code = ?", {code});
  return std::stoll(uses.value().front()) < max_uses ? Claim::kOpen : Claim::kTakenByOthers;
}

}  // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) {}
Store::~Store() = default;

Database& Store::Db() {
  if (!database_) {
    // The file holds every account's key: a folder made for it is the user's alone.
    if (std::filesystem::create_directories(file_.parent_path())) {
      std::filesystem::permissions(file_.parent_path(), std::filesystem::perms::owner_all);
    }
    auto database = std::make_unique<Database>(file_);
    database->Execute(kSchema);
    database_ = std::move(database);
  }
  return *database_;
}

void Store::Open() {
  const std::lock_guard lock(mutex_);
  Db();
}

std::string Store::SignIn(std::string_view account) {
  const std::lock_guard lock(mutex_);
  Db().Query("INSERT OR IGNORE INTO accounts VALUES(?, ?)", {account, RandomKey()});
  return KeyOf(Db(), account).value();
}

std::optional<std::string> Store::FindKey(std::string_view account) {
  const std::lock_guard lock(mutex_);
  return KeyOf(Db(), account);
}

void Store::SaveArchive(std::string_view account, const StoredText& archive) {
  const std::lock_guard lock(mutex_);
  Db().Query("INSERT OR REPLACE INTO archives VALUES(?, ?, ?)",
             {account, archive.save_time, archive.text});
}

std::optional<StoredText> Store::LoadArchive(std::string_view account) {
  const std::lock_guard lock(mutex_);
  return ToStoredText(
      Db().Query("SELECT save_time, data FROM archives WHERE account = ?", {account}));
}

void Store::SaveRecord(std::string_view account, std::string_view key, const StoredText& record) {
  const std::lock_guard lock(mutex_);
  Db().Query("INSERT OR REPLACE INTO records VALUES(?, ?, ?, ?)",
             {account, key, record.save_time, record.text});
}

std::optional<StoredText> Store::LoadRecord(std::string_view account, std::string_view key) {
  const std::lock_guard lock(mutex_);
  return ToStoredText(Db().Query(
      "SELECT save_time, content FROM records WHERE account = ? AND data_key = ?", {account, key}));
}

Claim Store::CheckCode(std::string_view code, std::string_view user, int max_uses) {
  const std::lock_guard lock(mutex_);
  return ClaimOf(Db(), code, user, max_uses);
}

Claim Store::RedeemCode(std::string_view code, std::string_view user, int max_uses) {
  const std::lock_guard lock(mutex_);
  Database& db = Db();
  Claim claim = Claim::kOpen;
  db.InTransaction([&] {
    claim = ClaimOf(db, code, user, max_uses);
    if (claim == Claim::kOpen) db.Query("INSERT INTO redemptions VALUES(?, ?)", {code, user});
  });
  return claim;
}

}  // namespace doorstep::server
