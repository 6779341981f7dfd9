#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace doorstep {

class Download;

// Fetches a list of files into a folder, a few at a time, carrying on where an earlier attempt
// stopped. A file that fails does not hold up the others.
class ExDataDownloader : public Component {
 public:
  static constexpr int kMaxDownloads = 3;
  static constexpr double kSampleTime = 0.5;  // Real seconds between reports of progress.

  // "1.50MB" and "1.50MB/s".
  static std::string GetDisplaySize(double bytes);
  static std::string GetDisplaySpeed(double bytes_per_second);

  // Throws, and adds nothing, for a name that leaves the folder or a hash that is no SHA-256.
  void AddDownload(std::string url, const std::filesystem::path& folder, std::string name,
                   std::string_view hash, int64_t length);
  void StartDownload();

  // Bytes so far, bytes in all, and bytes a second.
  Signal<int64_t, int64_t, float> on_update;
  // Every job has ended. It is given the names of those that failed.
  Signal<const std::vector<std::string>&> on_finished;

 private:
  void OnUpdate() override;
  void StartWaiting();
  void Start(const std::shared_ptr<Download>& job);
  void End(const std::shared_ptr<Download>& job, std::string error);
  void ReportProgress();
  void ReportFinished();

  std::vector<std::shared_ptr<Download>> downloads_;
  std::vector<std::shared_ptr<Download>> active_;
  size_t next_ = 0;
  bool running_ = false;
  double last_sample_time_ = 0;
  int64_t bytes_since_sample_ = 0;
};

}  // namespace doorstep
