#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/assets.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/storage/prefs_file.h"

namespace doorstep {

// How many times a round of kills kills the game: DOORSTEP_KILLS, or 10.
inline int KillsAsked() {
  const char* asked = std::getenv("DOORSTEP_KILLS");
  const std::optional<int> kills = asked ? TryParseInt(asked) : std::nullopt;
  return kills.value_or(10);
}

// The game as a player runs it, in a process of its own, until it is killed.
class GameProcess {
 public:
  explicit GameProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), (Assets::ProgramDir() / "doorstep-playtest").string());
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int error = posix_spawn(&pid_, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    output_ = output[0];
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
  }
  ~GameProcess() {
    Kill();
    close(output_);
  }

  // Waits for the script's first line, which it prints once the district is open.
  void WaitForTheDistrict() const {
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) {
    }
  }

  // What it has printed and not yet been read, once it has ended.
  std::string Printed() const {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(output_, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    return text;
  }

  // Whether it ended by itself within the time, with every line of its script held.
  bool WaitForExit(std::chrono::milliseconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Whether it was still playing: a game that ended by itself has failed to boot or to play.
  bool Kill() {
    if (pid_ == 0) return false;
    int status = 0;
    const bool running = waitpid(pid_, &status, WNOHANG) == 0;
    if (running) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
    pid_ = 0;
    return running;
  }

 private:
  pid_t pid_ = 0;
  int output_ = -1;
};

// Writes a play script beside the profile, and gives its path.
inline std::string ScriptFile(const std::filesystem::path& profile, const std::string& script) {
  const std::filesystem::path file =
      profile.parent_path() / (profile.filename().string() + ".play");
  std::ofstream(file) << script;
  return file.string();
}

// The arguments of a game on the profile that plays the script in district 1, with consent to the
// privacy statement given, and the extra ones before the script.
inline std::vector<std::string> GameArguments(const std::filesystem::path& profile,
                                              const std::string& script,
                                              std::vector<std::string> extra = {}) {
  std::vector<std::string> arguments = {"--profile", profile.string(),
                                        "--scene",   "Scene1_new",
                                        "--pref",    "PrivacyStatementAndUserAgree=1"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  arguments.push_back(script);
  return arguments;
}

// A saved game as text, one `KEY=VALUE` a line (tests/fixtures/*.prefs), as --pref arguments.
inline std::vector<std::string> PrefArguments(const std::string& text) {
  std::vector<std::string> arguments;
  for (const std::string& line : Split(text, '\n')) {
    if (!line.empty() && !line.starts_with('#'))
      arguments.insert(arguments.end(), {"--pref", line});
  }
  return arguments;
}

inline void CopyProfile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::remove_all(to);
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// Whether `after` holds each watched key as `save` does, present or not.
inline bool HoldsAsIn(const std::vector<std::string>& watched, const PrefTable& save,
                      const PrefTable& after) {
  for (const std::string& key : watched) {
    const auto want = save.find(key);
    const auto got = after.find(key);
    if ((want == save.end()) != (got == after.end())) return false;
    if (want != save.end() && want->second != got->second) return false;
  }
  return true;
}

}  // namespace doorstep
