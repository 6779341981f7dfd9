#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace doorstep::server {

// One SQLite connection. Values reach SQL only as bound parameters, and every failure throws
// std::runtime_error.
class Database {
 public:
  using Row = std::vector<std::string>;

  explicit Database(const std::filesystem::path& file);

  // Runs statements that take no values.
  void Execute(const char* sql);
  // Runs one statement to its end and gives its first row, if it has any.
  std::optional<Row> Query(const char* sql, std::initializer_list<std::string_view> values);
  // Commits what `work` does, or nothing if it throws.
  void InTransaction(const std::function<void()>& work);

 private:
  void Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace doorstep::server
