#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/storage/prefs.h"
#include "platform/storage/prefs_file.h"

namespace doorstep {

// What stands behind Prefs: every value in memory, the keys changed since the last commit, and the
// file with its backup. Until it is opened it works in memory alone. The engine drives it.
class PreferenceStore {
 public:
  static constexpr int kFramesBetweenRetries = 60;
  // Five minutes of play: the most that a damaged write-ahead log can lose.
  static constexpr int kFramesBetweenCheckpoints = 5 * 60 * 60;

  PreferenceStore() = default;
  ~PreferenceStore() { CommitAndBackUp(); }

  // A damaged file is moved aside and the backup takes its place. Throws ProfileError when the
  // file cannot be used for any other reason.
  void Open(const std::filesystem::path& path);

  const PrefValue* Find(std::string_view key) const;
  // From now on, every key looked up is added to `keys`; null stops it.
  void RecordReadsInto(PrefKeys* keys) { reads_ = keys; }
  const PrefTable& Values() const { return values_; }
  // Goes up with every value written, erased or read in anew.
  uint64_t Changes() const { return changes_; }
  void Set(std::string_view key, PrefValue value);
  void Erase(std::string_view key);
  void Clear();

  // Commits the frame's writes. Those of a commit that failed stay pending and are tried again.
  void EndFrame();
  // For pausing and quitting: a backup waits for the disk, which an ordinary frame must not.
  void CommitAndBackUp();

  void BeginHold() { ++holds_; }
  void EndHold(bool keep);

  std::optional<StoreNotice> TakeNotice();

 private:
  bool TryLoad();
  void Recover();
  void NoteChange(std::string_view key, const PrefValue* old_value);
  void Commit();
  void Checkpoint();
  std::filesystem::path BackupPath() const { return path_.string() + ".backup"; }

  PrefTable values_;
  uint64_t changes_ = 0;
  // The game reads the same few dozen values every step; hashing each key every time was a tenth
  // of a step's lookups. A slot answers while no value has been written, erased or read in since
  // (a value's place in the table stands until it is erased).
  struct KeptFind {
    std::string key;
    const PrefValue* value = nullptr;
    uint64_t changes = ~uint64_t{0};
  };
  mutable std::array<KeptFind, 64> kept_finds_;
  PrefKeys pending_;
  PrefKeys* reads_ = nullptr;
  std::deque<StoreNotice> notices_;

  std::filesystem::path path_;
  std::optional<PrefsFile> file_;
  bool backup_is_stale_ = true;
  bool failing_ = false;
  int frames_until_retry_ = 0;
  int frames_until_checkpoint_ = kFramesBetweenCheckpoints;

  int holds_ = 0;
  bool hold_abandoned_ = false;
  std::unordered_map<std::string, std::optional<PrefValue>> before_hold_;
};

}  // namespace doorstep
