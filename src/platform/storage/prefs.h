#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace doorstep {

using PrefValue = std::variant<int, float, std::string>;

// Lets a string_view look up a string key without a copy.
struct PrefKeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};
using PrefTable = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;
using PrefKeys = std::unordered_set<std::string, PrefKeyHash, std::equal_to<>>;

// What the player should be told about the saved game.
enum class StoreNotice : uint8_t {
  kRestoredFromBackup,  // the file was damaged; recent progress may be gone
  kStartedAfresh,       // the file was damaged and there was no usable backup
  kCannotWrite,         // progress is only in memory until the disk takes it again
};

// The saved game: integers, floats and texts by key. Reads come from memory. Everything written in
// one frame reaches the disk together at the frame's end, so there is nothing to flush. Most code
// names its values with the types of saved.h and does not come here.
//
// No read throws: an integer and a float read as each other, and any other mismatch, or a text that
// should hold a number and does not, reads as the fallback and is logged once a run.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  // A whole number kept as its decimal text, for those wider than an integer.
  static int64_t GetInt64(std::string_view key, int64_t fallback = 0);
  // A text that names something by its number, such as a skin's "2".
  static std::string GetNumberText(std::string_view key, std::string_view fallback);
  static bool HasKey(std::string_view key) { return Find(key) != nullptr; }
  // Logs, once a run for each key, that its value is not what it should be and reads as its
  // default.
  static void NoteUnreadable(std::string_view key, std::string_view wanted);
  // Valid until the next write.
  static const PrefValue* Find(std::string_view key);
  // Goes up with every write that changed a value: what is worked out from saved values alone
  // can be kept while it stands.
  static uint64_t Changes();

  static void SetInt(std::string_view key, int value) { Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Set(key, value); }
  static void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
  }
  static void Set(std::string_view key, PrefValue value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // For a test that spoils each value that the game reads: from now on every key looked up is added
  // to `keys`, until it is called with null or the run ends.
  static void RecordReadsInto(PrefKeys* keys);

  // The oldest notice that has not been taken yet.
  static std::optional<StoreNotice> TakeNotice();
};

// Makes a change that takes several frames all or nothing. Nothing reaches the disk while a hold
// lives. If it ends without Release, because the game quit or the work threw, every write since it
// began is undone. Holds nest.
class CommitHold {
 public:
  CommitHold();
  CommitHold(const CommitHold&) = delete;
  CommitHold& operator=(const CommitHold&) = delete;
  ~CommitHold() { End(false); }

  void Release() { End(true); }

 private:
  void End(bool keep);

  bool held_ = true;
};

}  // namespace doorstep
