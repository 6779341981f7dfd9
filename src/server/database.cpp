/*
 * Turns SQLite's status codes into exceptions and its rows into vectors of strings. The error text
 * belongs to the connection's latest call, so Check has to follow directly on the call it judges.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace doorstep::server {
namespace {

constexpr int kBusyMilliseconds = 2000;

// A NULL column becomes an empty string. The text is fetched before its size, since fetching may
// convert the value and the size must be that of the converted text.
Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int i = 0; i < sqlite3_column_count(statement); ++i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
    row.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, i)));
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(file.c_str(), &connection);
  // SQLite usually hands back a connection even when opening fails, so it is owned before the
  // check: Check reads its message, and the throw still closes it.
  connection_.reset(connection);
  Check(status);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

void Database::Execute(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

std::optional<Database::Row> Database::Query(const char* sql,
                                             std::initializer_list<std::string_view> values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(statement, sqlite3_finalize);
  int index = 0;
  // Parameters count from 1. SQLITE_STATIC makes no copy, so the viewed text must outlive the
  // statement, which is finalized before this call returns.
  for (const std::string_view value : values) {
    // A null pointer would bind NULL instead of the empty text.
    Check(sqlite3_bind_text64(statement, ++index, value.empty() ? "" : value.data(), value.size(),
                              SQLITE_STATIC, SQLITE_UTF8));
  }
  std::optional<Row> first;
  int status = sqlite3_step(statement);
  // Stepping goes on past the first row, so the statement finishes and an error in a later step
  // still throws.
  for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
    if (!first) first = ReadRow(statement);
  }
  if (status != SQLITE_DONE) Check(status);
  return first;
}

void Database::InTransaction(const std::function<void()>& work) {
  // Takes the write lock at once, so no other connection can write between what `work` reads and
  // what it writes. It stands outside the try: if it fails, there is nothing here to roll back.
  Execute("BEGIN IMMEDIATE");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    // Some errors roll back by themselves, so this one may have nothing to do.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int status) const {
  if (status == SQLITE_OK) return;
  throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace doorstep::server
