/*
 * Keeps the saved game's values in memory and writes changed keys to a database file, with a
 * backup to fall back on. Set, Erase and Clear report to NoteChange, which marks keys as pending
 * and, during a hold, remembers their old values. EndFrame commits what is pending and now and
 * then folds in the log. Open has to load or recover the file first, as keys changed without one
 * are not marked for writing.
 */
#include "platform/storage/preference_store.h"

#include <utility>

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/storage/profile.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

// Keeps a damaged file, and the log that belongs to it, for whoever may be able to mend it.
void MoveAside(const fs::path& path) {
  std::string aside;
  // Counts up while the name is taken: if ".damaged-1" exists, ".damaged-2" is tried next.
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = Concat(path.string(), ".damaged-", number);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
  }
}

// Said as the notice in play says it, since the player can mend it.
ProfileError DiskFullError(const fs::path& path) {
  return ProfileError(Concat("The disk is full, so the saved game ", path.string(),
                             " cannot be opened. Make some room on the disk, then start the game "
                             "again."));
}

ProfileError CannotOpenError(const fs::path& path, const char* why) {
  return ProfileError(Concat("Cannot open the saved game ", path.string(), ": ", why));
}

}  // namespace

void PreferenceStore::Open(const fs::path& path) {
  path_ = path;
  try {
    // With only the backup left this is not a new game: TryLoad gives false for the missing file
    // and Recover copies the backup.
    if (!fs::exists(path_) && !fs::exists(BackupPath())) {
      MoveAside(path_);  // a log left from a deleted game must not be replayed into the new one
      PrefsFile::Create(path_);
    }
    if (!TryLoad()) Recover();
  } catch (const PrefsFileError& error) {
    throw error.DiskFull() ? DiskFullError(path_) : CannotOpenError(path_, error.what());
  } catch (const fs::filesystem_error& error) {
    throw IsDiskFull(error.code().value()) ? DiskFullError(path_)
                                           : CannotOpenError(path_, error.what());
  } catch (const std::runtime_error& error) {
    throw CannotOpenError(path_, error.what());
  }
  pending_.clear();
  CommitAndBackUp();
}

// False means missing, empty or damaged, which Recover can deal with. Other errors are thrown on,
// so a file that merely cannot be opened now is not moved aside.
bool PreferenceStore::TryLoad() {
  try {
    if (!fs::exists(path_) || fs::is_empty(path_)) return false;
    values_ = file_.emplace(path_).ReadAll();
    ++changes_;
    return true;
  } catch (const PrefsFileError& error) {
    file_.reset();
    if (!error.Damaged()) throw;
    LogError("The saved game {} is damaged: {}", path_.string(), error.what());
    return false;
  }
}

void PreferenceStore::Recover() {
  // The copy below needs the place free, since copy_file fails if the target exists.
  MoveAside(path_);
  if (fs::exists(BackupPath())) {
    fs::copy_file(BackupPath(), path_);
    if (TryLoad()) {
      LogWarning("The saved game was restored from its backup.");
      notices_.push_back(StoreNotice::kRestoredFromBackup);
      return;
    }
    MoveAside(path_);
  }
  LogError("There is no usable backup of the saved game; starting afresh.");
  PrefsFile::Create(path_);
  file_.emplace(path_);
  notices_.push_back(StoreNotice::kStartedAfresh);
}

const PrefValue* PreferenceStore::Find(std::string_view key) const {
  // Comes before the early return below, so that reads answered from a kept find are noted as
  // well, and so are keys with no value.
  if (reads_ && !reads_->contains(key)) reads_->emplace(key);
  // A slot chosen without hashing the whole key: keys built from one pattern differ at their end.
  const size_t size = key.size();
  // For "level1" and "level2" the sums differ by 3, from the last character, before the remainder
  // is taken.
  const size_t slot = size == 0 ? 0
                                : (size * 7 + static_cast<unsigned char>(key[size - 1]) * 3 +
                                   static_cast<unsigned char>(key[size / 2])) %
                                      kept_finds_.size();
  KeptFind& kept = kept_finds_[slot];
  // NoteChange raises changes_, which puts all kept answers out of date at once. A key that was
  // not found is kept too, as null.
  if (kept.changes == changes_ && kept.key == key) return kept.value;
  const auto entry = values_.find(key);
  kept.key = key;
  kept.value = entry == values_.end() ? nullptr : &entry->second;
  kept.changes = changes_;
  return kept.value;
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
  if (const auto entry = values_.find(key); entry == values_.end()) {
    NoteChange(key, nullptr);
    values_.emplace(key, std::move(value));
  } else if (entry->second != value) {
    // Has to run before the assignment, while the old value is still there to be remembered.
    NoteChange(key, &entry->second);
    entry->second = std::move(value);
  }
}

void PreferenceStore::Erase(std::string_view key) {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return;
  NoteChange(key, &entry->second);
  values_.erase(entry);
}

void PreferenceStore::Clear() {
  for (const auto& [key, value] : values_) NoteChange(key, &value);
  values_.clear();
  ++changes_;
}

void PreferenceStore::NoteChange(std::string_view key, const PrefValue* old_value) {
  ++changes_;
  if (file_ && !pending_.contains(key)) pending_.emplace(key);
  if (holds_ == 0) return;
  // Only the first change in a hold is recorded: going from 5 to 6 to 7 keeps 5. An empty entry
  // means that the key did not exist.
  const auto [entry, first] = before_hold_.try_emplace(std::string(key));
  if (first && old_value) entry->second = *old_value;
}

void PreferenceStore::EndHold(bool keep) {
  hold_abandoned_ |= !keep;
  // Only the end of the outermost hold acts, and one abandoned hold undoes the changes of all
  // those around it. As holds_ is now 0, the Set and Erase calls below do not add to before_hold_
  // while it is being walked.
  if (--holds_ > 0) return;
  if (std::exchange(hold_abandoned_, false)) {
    for (auto& [key, value] : before_hold_) {
      if (value) {
        Set(key, std::move(*value));
      } else {
        Erase(key);
      }
    }
  }
  before_hold_.clear();
}

void PreferenceStore::EndFrame() {
  // The retry countdown runs only while saving fails; otherwise each frame commits.
  if (!failing_ || --frames_until_retry_ <= 0) Commit();
  if (--frames_until_checkpoint_ <= 0 && !failing_) Checkpoint();
}

void PreferenceStore::Checkpoint() {
  frames_until_checkpoint_ = kFramesBetweenCheckpoints;
  if (!file_) return;
  try {
    file_->Checkpoint();
  } catch (const PrefsFileError& error) {
    LogError("Cannot fold the log into the saved game: {}", error.what());
  }
}

void PreferenceStore::Commit() {
  // Nothing is written during a hold, so a group of changes that may yet be undone does not reach
  // the file.
  if (pending_.empty() || holds_ > 0) return;
  try {
    file_->Write(pending_, values_);
    // Reached only if the write worked. After a failure the keys stay pending and go out with the
    // next try.
    pending_.clear();
    backup_is_stale_ = true;
    if (std::exchange(failing_, false)) LogWarning("Saving works again.");
  } catch (const PrefsFileError& error) {
    frames_until_retry_ = kFramesBetweenRetries;
    // The log line and the notice come once per run of failures, not at each retry.
    if (std::exchange(failing_, true)) return;
    LogError("Cannot save to {}: {}", path_.string(), error.what());
    notices_.push_back(StoreNotice::kCannotWrite);
  }
}

void PreferenceStore::CommitAndBackUp() {
  Commit();
  if (!failing_) Checkpoint();
  if (!file_ || !backup_is_stale_) return;
  try {
    file_->CopyTo(BackupPath());
    // If the copy throws, the backup stays marked as stale and the next call tries again.
    backup_is_stale_ = false;
  } catch (const PrefsFileError& error) {
    LogError("Cannot back up the saved game: {}", error.what());
  }
}

std::optional<StoreNotice> PreferenceStore::TakeNotice() {
  if (notices_.empty()) return std::nullopt;
  const StoreNotice notice = notices_.front();
  notices_.pop_front();
  return notice;
}

}  // namespace doorstep
