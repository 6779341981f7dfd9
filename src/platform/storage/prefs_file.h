#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/storage/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace doorstep {

// Lets a string_view look up a string key without a copy.
struct PrefKeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};
using PrefTable = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;
using PrefKeys = std::unordered_set<std::string, PrefKeyHash, std::equal_to<>>;

class PrefsFileError : public std::runtime_error {
 public:
  PrefsFileError(const std::string& message, bool damaged)
      : std::runtime_error(message), damaged_(damaged) {}

  // The file's content is at fault, as opposed to the disk or our right to use it.
  bool Damaged() const { return damaged_; }

 private:
  bool damaged_;
};

// The SQLite file behind the preference store. Every operation throws PrefsFileError.
class PrefsFile {
 public:
  // Puts an empty store at `path` in one step, so that a file found there later without its table
  // is known to be damaged.
  static void Create(const std::filesystem::path& path);

  // Opens an existing file and checks the whole of it.
  explicit PrefsFile(const std::filesystem::path& path);

  PrefTable ReadAll();
  // Brings the given keys in line with `values`, in one transaction.
  void Write(const PrefKeys& keys, const PrefTable& values);
  // Replaces `path` in one step with a copy of what has been written.
  void CopyTo(const std::filesystem::path& path);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  PrefsFile(const char* name, int flags);
  Statement Prepare(const char* sql);
  bool Step(const Statement& statement);  // true while there is a row
  [[noreturn]] void Fail(int code);

  std::unique_ptr<sqlite3, Closer> database_;
  Statement begin_, commit_, put_, erase_;
};

}  // namespace doorstep
