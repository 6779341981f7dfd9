/*
 * Chooses the folder for a player's data, claims it through a lock file and opens the store inside
 * it. The claim and the folder stay in one ProfileState for the run; Dir returns that folder, or
 * makes a temporary one when none is set.
 */
#include "platform/storage/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/base/format.h"
#include "platform/base/per_run.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temporary_folder.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

struct ProfileState {
  fs::path folder;
  std::optional<ProfileLock> lock;
  std::optional<TemporaryFolder> temporary;
};

fs::path AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  // A relative value counts as unset: XDG_DATA_HOME=data falls through to HOME, while /data gives
  // /data/doorstep.
  return value != nullptr && *value == '/' ? value : "";
}

}  // namespace

ProfileInUseError::ProfileInUseError(fs::path folder)
    : ProfileError(Concat("Doorstep is already running with the profile ", folder.string(),
                          ". Close it first, or choose another folder with --profile.")),
      folder_(std::move(folder)) {}

ProfileLock::ProfileLock(const fs::path& folder) {
  std::error_code error;
  if (fs::create_directories(folder, error)) {
    fs::permissions(folder, fs::perms::owner_all, error);  // it holds the account's ids
  }
  // A flock belongs to the open file, so without O_CLOEXEC a program started by the game could
  // keep the claim after the game has gone.
  file_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file_ >= 0 && flock(file_, LOCK_EX | LOCK_NB) == 0) return;

  // An error from preparing the folder is kept as the earlier cause. errno is read before close,
  // which may change it, and the file is closed here because no destructor runs after this throw.
  if (!error) error.assign(errno, std::generic_category());
  if (file_ >= 0) close(file_);
  if (error == std::errc::operation_would_block) {
    throw ProfileInUseError(folder);
  }
  throw ProfileError(Concat("Cannot use the profile ", folder.string(), ": ", error.message()));
}

ProfileLock::~ProfileLock() { close(file_); }

fs::path Profile::DefaultDir() {
  if (const fs::path data = AbsolutePathIn("XDG_DATA_HOME"); !data.empty()) {
    return data / "doorstep";
  }
  const fs::path home = AbsolutePathIn("HOME");
  if (home.empty()) throw ProfileError("There is no home folder; name a profile with --profile.");
  return home / ".local/share/doorstep";
}

void Profile::Open(const fs::path& folder) {
  // Made before the store, so that the claim outlasts the store's last write.
  ProfileState& state = PerRun<ProfileState>();
  state.lock.emplace(folder);
  // Made absolute so that a later change of the working directory does not move the profile.
  state.folder = fs::absolute(folder);
  PerRun<PreferenceStore>().Open(state.folder / "prefs.db");
}

const fs::path& Profile::Dir() {
  ProfileState& state = PerRun<ProfileState>();
  if (state.folder.empty()) state.folder = state.temporary.emplace().Path();
  return state.folder;
}

}  // namespace doorstep
