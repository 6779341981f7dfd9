#include "server/store.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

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
  CREATE TABLE IF NOT EXISTS transfer_codes(
      account TEXT PRIMARY KEY, code TEXT NOT NULL, expires INTEGER NOT NULL, claimer TEXT);
  CREATE TABLE IF NOT EXISTS transfer_misses(account TEXT NOT NULL, at INTEGER NOT NULL);
  COMMIT;
)";

// Accounts made before profiles kept a secret have no column for it.
constexpr char kAddSecret[] = "ALTER TABLE accounts ADD COLUMN secret TEXT";

// Symbols that no one reads as one another; 32 of them, so a random byte picks one evenly.
constexpr std::string_view kCodeSymbols = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int kCodeLength = 8;

void FillRandom(unsigned char* bytes, size_t size) {
  if (RAND_bytes(bytes, static_cast<int>(size)) != 1) throw std::runtime_error("no random source");
}

// Secrets and codes are kept only as digests, tied to their account.
std::string Digest(std::string_view account, std::string_view secret) {
  const std::string text = std::string(account) + '\n' + std::string(secret);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return SecurityUtil::ToBase64(std::string(digest.begin(), digest.end()));
}

bool SameDigest(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

int64_t Seconds(Time time) { return time.time_since_epoch().count(); }

std::optional<std::string> KeyOf(Database& db, std::string_view account) {
  const auto row = db.Query("SELECT key FROM accounts WHERE account = ?", {account});
  if (!row) return std::nullopt;
  return row->front();
}

std::string RandomKey() {
  std::array<unsigned char, 12> bytes;
  FillRandom(bytes.data(), bytes.size());
  return SecurityUtil::ToBase64(std::string(bytes.begin(), bytes.end()));
}

// A proved, unspent transfer code lets its claimer in beside the owner.
bool ClaimedBy(Database& db, std::string_view account, std::string_view digest) {
  const auto claimer = db.Query(
      "SELECT claimer FROM transfer_codes WHERE account = ? AND claimer IS NOT NULL", {account});
  return claimer && SameDigest(claimer->front(), digest);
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
    if (!database->Query("SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'secret'", {})) {
      database->Execute(kAddSecret);
    }
    database_ = std::move(database);
  }
  return *database_;
}

void Store::Open() {
  const std::lock_guard lock(mutex_);
  Db();
}

std::optional<std::string> Store::SignIn(std::string_view account, std::string_view secret) {
  const std::lock_guard lock(mutex_);
  Database& db = Db();
  std::optional<std::string> key;
  db.InTransaction([&] {
    const auto row = db.Query("SELECT key, secret FROM accounts WHERE account = ?", {account});
    if (secret.empty()) {
      if (!row) db.Query("INSERT INTO accounts(account, key) VALUES(?, ?)", {account, RandomKey()});
      if (!row || row->at(1).empty()) key = KeyOf(db, account);
      return;
    }
    const std::string digest = Digest(account, secret);
    if (!row) {
      db.Query("INSERT INTO accounts(account, key, secret) VALUES(?, ?, ?)",
               {account, RandomKey(), digest});
    } else if (row->at(1).empty()) {
      db.Query("UPDATE accounts SET secret = ? WHERE account = ?", {digest, account});
    } else if (!SameDigest(row->at(1), digest) && !ClaimedBy(db, account, digest)) {
      return;
    }
    key = KeyOf(db, account);
  });
  return key;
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

std::string Store::IssueTransferCode(std::string_view account, Time expires) {
  std::array<unsigned char, kCodeLength> bytes;
  FillRandom(bytes.data(), bytes.size());
  std::string code;
  for (const unsigned char byte : bytes) code += kCodeSymbols[byte % kCodeSymbols.size()];
  const std::lock_guard lock(mutex_);
  Db().Query("INSERT OR REPLACE INTO transfer_codes VALUES(?, ?, ?, NULL)",
             {account, Digest(account, code), std::to_string(Seconds(expires))});
  return code;
}

TransferProof Store::ProveTransfer(std::string_view account, std::string_view code,
                                   std::string_view secret, Time now) {
  const std::lock_guard lock(mutex_);
  Database& db = Db();
  TransferProof proof = TransferProof::kWrong;
  db.InTransaction([&] {
    const std::string hour_ago = std::to_string(Seconds(now - std::chrono::hours(1)));
    db.Query("DELETE FROM transfer_misses WHERE at <= ?", {hour_ago});
    const auto misses =
        db.Query("SELECT count(*) FROM transfer_misses WHERE account = ?", {account});
    if (std::stoll(misses.value().front()) >= kTransferMissesAnHour) {
      proof = TransferProof::kLocked;
      return;
    }
    const auto live = db.Query("SELECT code FROM transfer_codes WHERE account = ? AND expires > ?",
                               {account, std::to_string(Seconds(now))});
    if (live && !secret.empty() && SameDigest(live->front(), Digest(account, code))) {
      db.Query("UPDATE transfer_codes SET claimer = ? WHERE account = ?",
               {Digest(account, secret), account});
      proof = TransferProof::kProved;
    } else {
      db.Query("INSERT INTO transfer_misses VALUES(?, ?)", {account, std::to_string(Seconds(now))});
    }
  });
  return proof;
}

void Store::SaveRecordSpendingTransfer(std::string_view account, std::string_view key,
                                       const StoredText& record) {
  const std::lock_guard lock(mutex_);
  Database& db = Db();
  db.InTransaction([&] {
    db.Query("INSERT OR REPLACE INTO records VALUES(?, ?, ?, ?)",
             {account, key, record.save_time, record.text});
    if (db.Query("SELECT 1 FROM transfer_codes WHERE account = ? AND claimer IS NOT NULL",
                 {account})) {
      db.Query("DELETE FROM transfer_codes WHERE account = ?", {account});
      db.Query("UPDATE accounts SET key = ? WHERE account = ?", {RandomKey(), account});
    }
  });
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
