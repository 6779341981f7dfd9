#pragma once

#include <filesystem>
#include <stdexcept>

namespace doorstep {

// The profile cannot be used. The message is written for the player.
class ProfileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Another run of the game holds the profile.
class ProfileInUseError : public ProfileError {
 public:
  explicit ProfileInUseError(std::filesystem::path folder);
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// Claims a profile folder for as long as it lives, making the folder if needed. The system drops
// the claim when the process ends, so a crash never locks the player out.
class ProfileLock {
 public:
  explicit ProfileLock(const std::filesystem::path& folder);  // throws ProfileError
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;
  ~ProfileLock();

 private:
  int file_ = -1;
};

// The folder that holds everything of one player's: the saved game, pictures, logs and the embedded
// server's data.
class Profile {
 public:
  // $XDG_DATA_HOME/doorstep, or ~/.local/share/doorstep.
  static std::filesystem::path DefaultDir();

  // Claims the folder for this run and loads its saved values. Throws ProfileError.
  static void Open(const std::filesystem::path& folder);

  // A run that opened no profile gets a temporary folder, removed when the run ends.
  static const std::filesystem::path& Dir();
};

}  // namespace doorstep
