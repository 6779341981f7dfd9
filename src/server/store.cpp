/*
 * Keeps accounts, archives, records, gift redemptions and transfer codes in one SQLite file. A
 * call that needs the database takes the mutex and then asks Db() for it; the first such call
 * makes the file private, creates the tables, adds late columns and ends old claims. The helpers
 * at the top take an open Database and lock nothing, so they can be combined inside one
 * transaction. Work that reads before it writes, or writes twice, runs in InTransaction. Sign-in
 * and transfer meet in the claimer digest: ProveTransfer stores it, and SignIn and FindKeys look
 * it up through LiveClaim.
 */
#include "server/store.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <unistd.h>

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
  CREATE TABLE IF NOT EXISTS gift_redemptions(
      code TEXT, account TEXT, user_id TEXT NOT NULL, PRIMARY KEY(code, account));
  CREATE TABLE IF NOT EXISTS transfer_codes(
      account TEXT PRIMARY KEY, code TEXT NOT NULL, expires INTEGER NOT NULL, claimer TEXT);
  CREATE TABLE IF NOT EXISTS transfer_guesses(
      account TEXT NOT NULL, claimer TEXT NOT NULL, address TEXT NOT NULL, at INTEGER NOT NULL);
  DROP TABLE IF EXISTS transfer_misses;
  COMMIT;
)";

// Columns that later versions added to tables that older stores already have.
struct AddedColumn {
  const char* table;
  const char* column;
  // Must add the very column named above: the name decides whether this runs, so a mismatch would
  // run it again at the next opening and fail.
  const char* sql;
};
// kSchema leaves these columns out, so a new store gets them by the same path as an old one. Both
// may be null, and SignIn takes an empty secret to mean an account that is not bound yet.
constexpr AddedColumn kAddedColumns[] = {
    // Accounts made before profiles kept a secret.
    {"accounts", "secret", "ALTER TABLE accounts ADD COLUMN secret TEXT"},
    // The key that a proved code gives its claimer, never the owner's.
    {"transfer_codes", "claim_key", "ALTER TABLE transfer_codes ADD COLUMN claim_key TEXT"},
};

constexpr std::filesystem::perms kOwnerOnlyFile =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// Symbols that no one reads as one another; 32 of them, so a random byte picks one evenly.
constexpr std::string_view kCodeSymbols = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
// Eight symbols out of 32 give 32^8, about 1.1 × 10^12 codes.
constexpr int kCodeLength = 8;

void FillRandom(unsigned char* bytes, size_t size) {
  // RAND_bytes returns 1 only on success. Throwing on the rest keeps a key or code from being
  // built out of unfilled bytes.
  if (RAND_bytes(bytes, static_cast<int>(size)) != 1) throw std::runtime_error("no random source");
}

// Secrets and codes are kept only as digests, tied to their account.
std::string Digest(std::string_view account, std::string_view secret) {
  // The line break marks where the account ends, so account "ab" with secret "c" and account "a"
  // with secret "bc" give different digests.
  const std::string text = std::string(account) + '\n' + std::string(secret);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return SecurityUtil::ToBase64(std::string(digest.begin(), digest.end()));
}

// The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
// sides. Its running time does not tell where two digests differ.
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

// A proved code's claim, while its code lives: the claimer's digest and its own key.
std::optional<Database::Row> LiveClaim(Database& db, std::string_view account, Time now) {
  // A code that expires at second 1000 is live at 999 and dead at 1000; ProveTransfer draws the
  // same line. Callers take the columns by position, claimer at 0 and claim_key at 1. The time
  // goes in as text, and the INTEGER affinity of `expires` makes SQLite compare numbers.
  return db.Query(
      "SELECT claimer, claim_key FROM transfer_codes WHERE account = ? AND claimer IS NOT NULL "
      "AND claim_key IS NOT NULL AND expires > ?",
      {account, std::to_string(Seconds(now))});
}

int64_t Count(Database& db, const char* sql, std::initializer_list<std::string_view> values) {
  // Only for a statement that yields a row with a number first, as count(*) does even over no
  // rows; value() throws when there is no row.
  return std::stoll(db.Query(sql, values).value().front());
}

// Makes the data folder and its files the user's alone, and the database file before SQLite
// does, so that the journal files it makes beside it take the same mode.
void KeepPrivate(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  fs::create_directories(file.parent_path());
  fs::permissions(file.parent_path(), fs::perms::owner_all);
  if (!fs::exists(file)) {
    // An empty file is a valid new database to SQLite, so creating it here with mode 0600 leaves
    // the rest to the schema.
    const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (made < 0) throw std::runtime_error("cannot make " + file.string());
    ::close(made);
  }
  // Files from an earlier run may carry a wider mode, so it is set again at each opening. Side
  // files that do not exist are skipped.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const fs::path path = file.string() + suffix;
    if (fs::is_regular_file(path)) fs::permissions(path, kOwnerOnlyFile);
  }
}

// Before claims had keys of their own, a claimer was given the owner's key, and kept it after its
// code had expired or been replaced. Such an account gets a new key, which its owner's next sign-in
// fetches, and the claim ends.
void EndClaimsThatHeldTheOwnersKey(Database& db) {
  db.InTransaction([&] {
    // Each pass takes one account and deletes the row that matched, which is what ends the loop.
    // The new key and the deletion share a transaction, so no account is left with its key changed
    // and its old claim still standing.
    while (const auto claimed = db.Query(
               "SELECT account FROM transfer_codes WHERE claimer IS NOT NULL AND claim_key IS NULL",
               {})) {
      db.Query("UPDATE accounts SET key = ? WHERE account = ?", {RandomKey(), claimed->front()});
      db.Query("DELETE FROM transfer_codes WHERE account = ?", {claimed->front()});
    }
  });
}

std::optional<StoredText> ToStoredText(std::optional<Database::Row> row) {
  // The SELECT must name save_time first and the text second, as those in LoadArchive and
  // LoadRecord do.
  if (!row) return std::nullopt;
  return StoredText{std::move(row->at(0)), std::move(row->at(1))};
}

// Gift codes are kept per signed-in account. Those redeemed before accounts were asked for are
// kept under the game's id of the player alone, and still count.
Claim ClaimOf(Database& db, std::string_view code, std::string_view user, std::string_view account,
              int max_uses) {
  // Asked before the limit, so the player who took the last use is told that the code is already
  // theirs and not that others used it up.
  if (db.Query("SELECT 1 FROM gift_redemptions WHERE code = ? AND account = ?", {code, account}) ||
      db.Query("SELECT 1 FROM redemptions WHERE code = ? AND user_id = ?", {code, user})) {
    return Claim::kTakenBySelf;
  }
  if (max_uses == 0) return Claim::kOpen;
  // Old and new redemptions share one limit. With max_uses 3, one old and one new leave the code
  // open; one old and two new close it to everyone else.
  const int64_t uses = Count(db, "SELECT count(*) FROM gift_redemptions WHERE code = ?", {code}) +
                       Count(db, "SELECT count(*) FROM redemptions WHERE code = ?", {code});
  return uses < max_uses ? Claim::kOpen : Claim::kTakenByOthers;
}

}  // namespace

Store::Store(std::filesystem::path file) : file_(std::move(file)) {}
// Defined here because the header only declares Database, and unique_ptr needs the full type to
// delete it.
Store::~Store() = default;

// The mutex is not recursive, so this must not lock it, and a method that holds it must not call
// another that locks.
Database& Store::Db() {
  if (!database_) {
    // The file holds every account's key.
    KeepPrivate(file_);
    // Held in a local until every step has succeeded. If one throws, database_ stays null and the
    // next call starts over.
    auto database = std::make_unique<Database>(file_);
    database->Execute(kSchema);
    for (const auto& [table, column, sql] : kAddedColumns) {
      // SQLite refuses to add a column that exists, so each is looked up first. This comes after
      // kSchema, which makes the tables, and before the old claims are ended, which reads
      // claim_key.
      if (!database->Query("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, column})) {
        database->Execute(sql);
      }
    }
    EndClaimsThatHeldTheOwnersKey(*database);
    database_ = std::move(database);
  }
  return *database_;
}

void Store::Open() {
  const std::lock_guard lock(mutex_);
  Db();
}

std::optional<std::string> Store::SignIn(std::string_view account, std::string_view secret,
                                         Time now) {
  const std::lock_guard lock(mutex_);
  Database& db = Db();
  // Stays empty unless a branch below grants a key, so an empty result means that the sign-in was
  // refused.
  std::optional<std::string> key;
  db.InTransaction([&] {
    const auto row = db.Query("SELECT key, secret FROM accounts WHERE account = ?", {account});
    if (secret.empty()) {
      if (!row) db.Query("INSERT INTO accounts(account, key) VALUES(?, ?)", {account, RandomKey()});
      // A new account, or one with no secret yet, gets its key; a bound account gets none without
      // its secret.
      if (!row || row->at(1).empty()) key = KeyOf(db, account);
      return;
    }
    const std::string digest = Digest(account, secret);
    if (!row) {
      db.Query("INSERT INTO accounts(account, key, secret) VALUES(?, ?, ?)",
               {account, RandomKey(), digest});
    } else if (row->at(1).empty()) {
      // The first secret to arrive binds the account. Its key does not change, so profiles already
      // holding it go on working.
      db.Query("UPDATE accounts SET secret = ? WHERE account = ?", {digest, account});
    } else if (!SameDigest(row->at(1), digest)) {
      // The digest covers account and secret just as in ProveTransfer, so it can be matched with
      // the claimer's. Returning here matters: falling through would hand out the owner's key.
      const auto claim = LiveClaim(db, account, now);
      if (claim && SameDigest(claim->at(0), digest)) key = claim->at(1);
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

std::optional<AccountKeys> Store::FindKeys(std::string_view account, Time now) {
  const std::lock_guard lock(mutex_);
  Database& db = Db();
  auto owner = KeyOf(db, account);
  if (!owner) return std::nullopt;
  AccountKeys keys{std::move(*owner), std::nullopt};
  // An expired or unproved code leaves `claimer` empty and the owner's key still valid.
  if (auto claim = LiveClaim(db, account, now)) keys.claimer = std::move(claim->at(1));
  return keys;
}

void Store::SaveArchive(std::string_view account, const StoredText& archive) {
  const std::lock_guard lock(mutex_);
  // The newest call wins: save_time is stored but not compared with the row it replaces. The
  // values follow the table's column order.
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
  // Byte 37 gives 37 % 32 = 5, the symbol F.
  for (const unsigned char byte : bytes) code += kCodeSymbols[byte % kCodeSymbols.size()];
  const std::lock_guard lock(mutex_);
  // Replacing the row clears claimer and claim_key too, so a new code ends an earlier claim at
  // once. Only the digest is stored, which makes the returned text the one chance to show the
  // code.
  Db().Query(
      "INSERT OR REPLACE INTO transfer_codes(account, code, expires, claimer, claim_key) "
      "VALUES(?, ?, ?, NULL, NULL)",
      {account, Digest(account, code), std::to_string(Seconds(expires))});
  return code;
}

TransferProof Store::ProveTransfer(std::string_view account, std::string_view code,
                                   std::string_view secret, std::string_view address, Time now) {
  const std::lock_guard lock(mutex_);
  Database& db = Db();
  TransferProof proof = TransferProof::kWrong;
  const std::string claimer = Digest(account, secret);
  const std::string at = std::to_string(Seconds(now));
  db.InTransaction([&] {
    // Clears old misses of all accounts, so the counts below need no time test. A miss at second
    // 1000 still counts at 4599 and is gone at 4600.
    db.Query("DELETE FROM transfer_guesses WHERE at <= ?",
             {std::to_string(Seconds(now - std::chrono::hours(1)))});
    // A stranger's misses count against the stranger, never against the account's owner.
    if (Count(db, "SELECT count(*) FROM transfer_guesses WHERE account = ? AND claimer = ?",
              {account, claimer}) >= kTransferMissesAnHour ||
        Count(db, "SELECT count(*) FROM transfer_guesses WHERE address = ?", {address}) >=
            kTransferMissesAnHourFromAnAddress) {
      // After five misses in the hour the sixth try is refused even with the right code. A refused
      // try is not recorded, so it does not prolong the lock.
      proof = TransferProof::kLocked;
      return;
    }
    const auto live = db.Query("SELECT code FROM transfer_codes WHERE account = ? AND expires > ?",
                               {account, at});
    // An empty secret can prove nothing and counts as a miss. In the UPDATE, SQLite reads the old
    // claimer throughout, so the CASE compares with whoever proved the code before: the same
    // secret keeps its key, another one gets a fresh key and takes over the claim.
    if (live && !secret.empty() && SameDigest(live->front(), Digest(account, code))) {
      // Proving again keeps the key that the claimer may already hold.
      db.Query(
          "UPDATE transfer_codes SET claim_key = CASE WHEN claimer = ? AND claim_key IS NOT NULL "
          "THEN claim_key ELSE ? END, claimer = ? WHERE account = ?",
          {claimer, RandomKey(), claimer, account});
      proof = TransferProof::kProved;
    } else {
      // A wrong code, an expired one and an account without any code all end here alike.
      db.Query("INSERT INTO transfer_guesses VALUES(?, ?, ?, ?)", {account, claimer, address, at});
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
    // Only a proved code is spent; one that nobody has claimed yet stays valid.
    db.Query("DELETE FROM transfer_codes WHERE account = ? AND claimer IS NOT NULL", {account});
  });
}

Claim Store::CheckCode(std::string_view code, std::string_view user, std::string_view account,
                       int max_uses) {
  const std::lock_guard lock(mutex_);
  // Reserves nothing: the answer can change before RedeemCode, which asks again.
  return ClaimOf(Db(), code, user, account, max_uses);
}

Claim Store::RedeemCode(std::string_view code, std::string_view user, std::string_view account,
                        int max_uses) {
  const std::lock_guard lock(mutex_);
  Database& db = Db();
  Claim claim = Claim::kOpen;
  db.InTransaction([&] {
    // Checked and marked under one lock and in one transaction, so two players cannot both take
    // the last use.
    claim = ClaimOf(db, code, user, account, max_uses);
    if (claim == Claim::kOpen) {
      db.Query("INSERT INTO gift_redemptions VALUES(?, ?, ?)", {code, account, user});
    }
  });
  return claim;
}

}  // namespace doorstep::server
