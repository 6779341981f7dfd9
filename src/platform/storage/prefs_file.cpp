/*
 * Keeps the saved values in one SQLite table and turns SQLite's result codes into PrefsFileError.
 * Opening checks the file, prepares the statements that Write reuses and switches on the
 * write-ahead log; after that ReadAll loads the table and Write brings changed keys in line with
 * memory. Prepare and Step report their failures through Fail, which decides whether the file is
 * damaged or the disk is full.
 */
#include "platform/storage/prefs_file.h"

#include <sqlite3.h>

#include <cerrno>

#include "platform/base/format.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

std::string TextColumn(sqlite3_stmt* row, int column) {
  // The text is asked for before its length, because sqlite3_column_bytes measures the form the
  // column was last converted to. A NULL column gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

void Bind(sqlite3_stmt* statement, int index, int value) {
  sqlite3_bind_int(statement, index, value);
}
void Bind(sqlite3_stmt* statement, int index, float value) {
  sqlite3_bind_double(statement, index, value);
}
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay unchanged
  // until the statement has run. Write binds from its own arguments, which outlive the step.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

bool IsDiskFull(int system_error) {
  return system_error == ENOSPC || system_error == EDQUOT || system_error == EFBIG;
}

// The statements are declared after database_ and so are destroyed before it; sqlite3_close
// refuses a connection that still has statements.
void PrefsFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void PrefsFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsFile::PrefsFile(const char* name, int flags) {
  sqlite3* database = nullptr;
  const int code = sqlite3_open_v2(name, &database, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite can hand back a handle even when opening fails, so it is owned before Fail reads the
  // message from it and throws.
  database_.reset(database);
  if (code != SQLITE_OK) Fail(code);
}

PrefsFile::PrefsFile(const fs::path& path) : PrefsFile(path.c_str(), SQLITE_OPEN_READWRITE) {
  // A file that fails its check is kept as it was found.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (const Statement check = Prepare("PRAGMA integrity_check(1)");
      !Step(check) || TextColumn(check.get(), 0) != "ok") {
    throw PrefsFileError("the file fails its integrity check", true);
  }
  // Preparing needs the table, so a file without prefs fails here as damaged, before its journal
  // mode is touched.
  put_ = Prepare(
      "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  erase_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  begin_ = Prepare("BEGIN IMMEDIATE");
  commit_ = Prepare("COMMIT");
  // With a write-ahead log a commit need not wait for the disk to stay whole.
  Step(Prepare("PRAGMA journal_mode = WAL"));
  Step(Prepare("PRAGMA synchronous = NORMAL"));
  // Folding the log into the file does wait, so let it gather a few megabytes first.
  sqlite3_wal_autocheckpoint(database_.get(), 8000);
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PrefsFile::Create(const fs::path& path) {
  PrefsFile empty(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // A commit logs every page it touches, and most values are a few bytes.
  empty.Step(empty.Prepare("PRAGMA page_size = 1024"));
  // The value column has no type, so SQLite keeps the kind each value was bound with: a float 2
  // stays a FLOAT and does not come back from ReadAll as an int.
  empty.Step(empty.Prepare("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"));
  empty.CopyTo(path);
}

PrefTable PrefsFile::ReadAll() {
  PrefTable values;
  const Statement rows = Prepare("SELECT key, value FROM prefs");
  while (Step(rows)) {
    std::string key = TextColumn(rows.get(), 0);
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER:
        // Read as a double because sqlite3_column_int would keep only the low 32 bits of a larger
        // number.
        values.emplace(std::move(key), TruncateToInt(sqlite3_column_double(rows.get(), 1)));
        break;
      case SQLITE_FLOAT:
        values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(rows.get(), 1)));
        break;
      case SQLITE_TEXT:
        values.emplace(std::move(key), TextColumn(rows.get(), 1));
        break;
      default:
        break;
    }
  }
  return values;
}

void PrefsFile::Write(const PrefKeys& keys, const PrefTable& values) {
  try {
    Step(begin_);
    for (const std::string& key : keys) {
      const auto entry = values.find(key);
      // A key that is no longer in values was erased, so its row goes; if it never had a row, the
      // DELETE matches nothing.
      const Statement& statement = entry == values.end() ? erase_ : put_;
      Bind(statement.get(), 1, key);
      if (entry != values.end()) {
        std::visit([&](const auto& value) { Bind(statement.get(), 2, value); }, entry->second);
      }
      Step(statement);
    }
    Step(commit_);
  } catch (const PrefsFileError&) {
    // The error holds its own copy of the message, which the rollback therefore cannot overwrite.
    // If BEGIN itself failed there is nothing to roll back, and the result is ignored.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PrefsFile::CopyTo(const fs::path& path) {
  const std::string draft = path.string() + ".new";
  std::error_code error;
  // VACUUM INTO refuses a file that already has content, so the remains of an interrupted copy go
  // first.
  fs::remove(draft, error);
  fs::remove(draft + "-journal", error);
  const Statement copy = Prepare("VACUUM INTO ?1");
  Bind(copy.get(), 1, draft);
  Step(copy);
  fs::rename(draft, path, error);
  if (error) throw PrefsFileError(error.message(), false, IsDiskFull(error.value()));
}

void PrefsFile::Checkpoint() {
  const int code = sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                             nullptr, nullptr);
  if (code != SQLITE_OK) Fail(code);
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
  if (code != SQLITE_OK) Fail(code);
  return Statement(statement);
}

bool PrefsFile::Step(const Statement& statement) {
  const int code = sqlite3_step(statement.get());
  if (code == SQLITE_ROW) return true;
  // Reset after the last row or an error, so that a kept statement can be bound and run again.
  // After a row it stays active for the next call.
  sqlite3_reset(statement.get());
  if (code != SQLITE_DONE) Fail(code);
  return false;
}

void PrefsFile::Fail(int code) {
  // Our SQL is fixed, so a plain error means that the table is not there.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  // A full disk met while growing the log's index is only "disk I/O error" to SQLite.
  const bool full = code == SQLITE_FULL || IsDiskFull(sqlite3_system_errno(database_.get()));
  throw PrefsFileError(sqlite3_errmsg(database_.get()), damaged, full);
}

}  // namespace doorstep
