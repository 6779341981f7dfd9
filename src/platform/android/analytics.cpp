/*
 * Sends each design event to a short queue in memory, to the log file if it is open, and to
 * listeners. Initialize opens the file; events made earlier reach the queue and the listeners but
 * are not written afterwards.
 */
#include "platform/android/analytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "platform/base/clock.h"
#include "platform/base/per_run.h"
#include "platform/storage/profile.h"

namespace doorstep {
namespace {

constexpr size_t kRecentLimit = 256;

struct AnalyticsLog {
  void Open() {
    const std::filesystem::path path = Profile::Dir() / "analytics.log";
    // Write also calls Open when the log is full, so the current file must be closed before it is
    // renamed and reopened.
    file.close();
    std::error_code error;
    size = std::filesystem::file_size(path, error);
    // A log that does not exist yet counts as empty.
    if (error) size = 0;
    if (size >= Analytics::kLogLimit) {
      std::filesystem::rename(path, Profile::Dir() / "analytics.old.log", error);
      // Zero makes the open below truncate, so the log starts afresh even if the rename failed.
      size = 0;
    }
    file.open(path, size == 0 ? std::ios::trunc : std::ios::app);
  }

  void Write(const DesignEvent& event) {
    const int64_t unix_time = (Clock::UtcTicks() - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond;
    std::string line = fmt::format("{}\t{}", unix_time, event.name);
    // Keeps each event on one line.
    std::ranges::replace(line, '\n', ' ');
    if (event.value) line += fmt::format("\t{}", *event.value);
    file << line << '\n';
    size += line.size() + 1;
    if (size >= Analytics::kLogLimit) Open();
  }

  std::deque<DesignEvent> recent;
  Signal<const DesignEvent&> made;
  std::ofstream file;
  size_t size = 0;
};

}  // namespace

void Analytics::Initialize() { PerRun<AnalyticsLog>().Open(); }

void Analytics::NewDesignEvent(std::string_view name, std::optional<float> value) {
  auto& log = PerRun<AnalyticsLog>();
  if (log.recent.size() == kRecentLimit) log.recent.pop_front();
  log.recent.push_back({std::string(name), value});
  if (log.file.is_open()) log.Write(log.recent.back());
  log.made.Emit(log.recent.back());
}

const std::deque<DesignEvent>& Analytics::Recent() { return PerRun<AnalyticsLog>().recent; }

Signal<const DesignEvent&>& Analytics::Made() { return PerRun<AnalyticsLog>().made; }

}  // namespace doorstep
