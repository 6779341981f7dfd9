#include "platform/render/driver_cores.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#if defined(__linux__)
#include <sched.h>
#endif

namespace doorstep {
namespace {

// Software OpenGL's threads that fill pixels are named after it.
constexpr std::string_view kDriverThreadName = "llvmpipe-";
// And it makes as many as this setting says, or one for each core.
constexpr const char* kDriverThreadsSetting = "LP_NUM_THREADS";

}  // namespace

void DriverCores::LimitDriverThreads() {
  if (std::thread::hardware_concurrency() <= kMostDriverThreads) return;
  setenv(kDriverThreadsSetting, std::to_string(kMostDriverThreads).c_str(), /*overwrite=*/0);
}

#if defined(__linux__)
namespace {

// Calls `visit` with the id of each of the driver's threads.
template <class Visit>
void ForEachDriverThread(Visit visit) {
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (!name.starts_with(kDriverThreadName)) continue;
    const std::string id = task.path().filename().string();
    pid_t thread = 0;
    if (std::from_chars(id.data(), id.data() + id.size(), thread).ec == std::errc()) visit(thread);
  }
}

}  // namespace

DriverCores::DriverCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) {
    given_up_ = true;
    return;
  }
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &set)) all_.push_back(core);
  }
  // On two cores or one there is nothing to spare.
  given_up_ = all_.size() <= 2;
}

DriverCores::~DriverCores() {
  if (held_) SetDriverThreads(all_);
}

void DriverCores::BeforeFrame(bool small) {
  drawing_held_ = false;
  if (given_up_) return;
  small_in_a_row_ = small ? small_in_a_row_ + 1 : 0;
  const bool hold = small_in_a_row_ >= kSmallFramesBeforeHeld;
  if (hold != held_) Hold(hold);
  drawing_held_ = held_;
}

void DriverCores::AfterFrame(std::chrono::steady_clock::duration took) {
  if (!std::exchange(drawing_held_, false) || !held_) return;
  const bool slow = took > kSlowFrame;
  quick_in_a_row_ = slow ? 0 : quick_in_a_row_ + 1;
  size_t cores = cores_while_small_;
  if (slow) cores = std::min({cores * 2, kMostCoresWhileSmall, all_.size()});
  if (quick_in_a_row_ >= kQuickFramesBeforeNarrowed) {
    cores = std::max(cores / 2, kFewestCoresWhileSmall);
    quick_in_a_row_ = 0;
  }
  if (cores == cores_while_small_) return;
  cores_while_small_ = cores;
  Hold(true);
}

void DriverCores::Hold(bool hold) {
  std::vector<int> cores = all_;
  if (hold) {
    // From the core after the one that the game's thread, which hands the driver its passes, is
    // on: one core of the driver's alone wakes its threads where the game's thread is not busy.
    const auto here = std::ranges::find(all_, sched_getcpu());
    const size_t first = here == all_.end() ? 0 : (here - all_.begin() + 1) % all_.size();
    std::rotate(cores.begin(), cores.begin() + static_cast<std::ptrdiff_t>(first), cores.end());
    cores.resize(cores_while_small_);
  }
  if (!SetDriverThreads(cores)) {
    given_up_ = true;
    held_ = false;
    return;
  }
  held_ = hold;
}

bool DriverCores::SetDriverThreads(const std::vector<int>& cores) const {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int core : cores) CPU_SET(core, &set);
  bool any = false;
  ForEachDriverThread(
      [&](pid_t thread) { any = sched_setaffinity(thread, sizeof set, &set) == 0 || any; });
  return any;
}

std::vector<size_t> DriverCores::ThreadCores() {
  std::vector<size_t> cores;
  ForEachDriverThread([&](pid_t thread) {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(thread, sizeof set, &set) == 0) {
      cores.push_back(static_cast<size_t>(CPU_COUNT(&set)));
    }
  });
  return cores;
}

#else

DriverCores::DriverCores() : given_up_(true) {}
DriverCores::~DriverCores() = default;
void DriverCores::BeforeFrame(bool) {}
void DriverCores::AfterFrame(std::chrono::steady_clock::duration) {}
void DriverCores::Hold(bool) {}
bool DriverCores::SetDriverThreads(const std::vector<int>&) const { return false; }
std::vector<size_t> DriverCores::ThreadCores() { return {}; }

#endif

}  // namespace doorstep
