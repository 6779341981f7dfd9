/*
 * Runs a queue of downloads from OnUpdate. downloads_ holds the whole batch, next_ is the first
 * job not yet started and active_ holds those in transfer. End frees a place in active_, and a
 * later update fills it.
 */
#include "config/loader/ex_data_downloader.h"

#include <algorithm>

#include "config/loader/download.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/net/http.h"

namespace doorstep {
namespace {

constexpr double kKilobyte = 1024;
constexpr double kMegabyte = 1024 * kKilobyte;

}  // namespace

REGISTER_COMPONENT(ExDataDownloader);

std::string ExDataDownloader::GetDisplaySize(double bytes) {
  // 1536 bytes give "1.50KB", and 1023 stay "1023.00B".
  if (bytes >= kMegabyte) return Format("{0:f2}MB", bytes / kMegabyte);
  if (bytes >= kKilobyte) return Format("{0:f2}KB", bytes / kKilobyte);
  return Format("{0:f2}B", bytes);
}

std::string ExDataDownloader::GetDisplaySpeed(double bytes_per_second) {
  return GetDisplaySize(bytes_per_second) + "/s";
}

void ExDataDownloader::AddDownload(std::string url, const std::filesystem::path& folder,
                                   std::string name, std::string_view hash, int64_t length) {
  downloads_.push_back(
      std::make_shared<Download>(std::move(url), folder, std::move(name), hash, length));
}

void ExDataDownloader::StartDownload() {
  running_ = true;
  last_sample_time_ = Clock::RealNow();
}

void ExDataDownloader::OnUpdate() {
  if (!running_) return;
  // This must come before the test below: it leaves active_ empty only when no job is waiting
  // either, so empty means the batch is over.
  StartWaiting();
  if (active_.empty()) {
    ReportFinished();
  } else if (Clock::RealNow() - last_sample_time_ >= kSampleTime) {
    ReportProgress();
  }
}

void ExDataDownloader::StartWaiting() {
  while (next_ < downloads_.size() && active_.size() < kMaxDownloads) {
    // Two files with the same contents would share a temporary file, so they take turns.
    const auto clashes = [&](const auto& job) {
      return job->TempPath() == downloads_[next_]->TempPath();
    };
    // The jobs behind the clashing one wait too, since the queue is never taken out of order.
    if (std::ranges::any_of(active_, clashes)) return;
    Start(downloads_[next_++]);
  }
}

void ExDataDownloader::Start(const std::shared_ptr<Download>& job) {
  active_.push_back(job);
  job->Open();
  // An earlier attempt can have left every byte but not the check, so only Finish remains to be
  // done.
  if (job->Position() == job->Length()) return End(job, "");

  HttpRequest request = HttpRequest::Get(job->Url());
  // With 40 bytes on disk this asks for "bytes=40-", the 41st byte onwards.
  if (job->Position() > 0) request.headers = {{"Range", Concat("bytes=", job->Position(), "-")}};
  request.sink = [self = Ref<ExDataDownloader>(this), job](int status, std::string_view piece) {
    // The component can be gone while the request still runs; false then ends the transfer.
    if (!self) return false;
    self->bytes_since_sample_ += std::ssize(piece);
    return job->Receive(status, piece);
  };
  Http::Send(this, std::move(request),
             [this, job](const HttpResponse& response) { End(job, response.error); });
}

void ExDataDownloader::End(const std::shared_ptr<Download>& job, std::string error) {
  job->Finish(std::move(error));
  if (!job->Error().empty()) LogError("could not download {}: {}", job->Name(), job->Error());
  // job must not refer to an element of active_, which this erases. Callers pass an element of
  // downloads_ or their own copy.
  std::erase(active_, job);
  LogInfo("OnFinished:{0}, {1}", std::ranges::count_if(downloads_, &Download::Finished),
          downloads_.size());
}

void ExDataDownloader::ReportProgress() {
  int64_t position = 0;
  int64_t size = 0;
  // Waiting and finished jobs count too, so the total size holds steady through the batch.
  for (const auto& job : downloads_) {
    position += job->Position();
    size += job->Length();
  }
  const double now = Clock::RealNow();
  const double seconds = now - std::exchange(last_sample_time_, now);
  // Both exchanges start a new sample, so the speed covers only the time since the last report:
  // 1024 bytes in 0.5 seconds give 2048.
  on_update.Emit(position, size, std::exchange(bytes_since_sample_, 0) / seconds);
}

void ExDataDownloader::ReportFinished() {
  std::vector<std::string> failed;
  for (const auto& job : std::exchange(downloads_, {})) {
    if (!job->Error().empty()) failed.push_back(job->Name());
  }
  // The state is reset before the signal, so that a handler can queue and start another batch at
  // once.
  next_ = 0;
  running_ = false;
  on_finished.Emit(failed);
}

}  // namespace doorstep
