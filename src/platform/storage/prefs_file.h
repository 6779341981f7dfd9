#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace doorstep {

class PrefsFileError : public std::runtime_error {
 public:
  PrefsFileError(const std::string& message, bool damaged, bool disk_full = false)
      : std::runtime_error(message), damaged_(damaged), disk_full_(disk_full) {}

  // The file's content is at fault, as opposed to the disk or our right to use it.
  bool Damaged() const { return damaged_; }
  // The disk had no room for what had to be written, whatever SQLite called it.
  bool DiskFull() const { return disk_full_; }

 private:
  bool damaged_;
  bool disk_full_;
};

// Whether a system error means that the disk, or the file's allowance on it, has no more room.
bool IsDiskFull(int system_error);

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
  // Folds the write-ahead log into the file and empties it, so that what has been written so far no
  // longer depends on the log: a log damaged later loses only what came after.
  void Checkpoint();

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
