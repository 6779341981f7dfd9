#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace doorstep {

class Mixer;
class SoundRecording;

// Opens a Mixer and carries out commands on it, in order, away from the frame.
class MixerThread {
 public:
  using Command = std::function<void(Mixer&)>;

  explicit MixerThread(std::shared_ptr<SoundRecording> recording)
      : recording_(std::move(recording)) {}

  // Commands may be posted before this.
  void Start();
  // True once it is known that there is no device.
  bool HasFailed() const { return failed_; }

  // An earlier command's failure, such as a broken clip, is reported here, as a fault.
  void Post(Command command);
  void WaitUntilIdle();

 private:
  void Run(std::stop_token stop);
  void Serve(std::stop_token stop, Mixer& mixer);
  void ReportErrors();

  const std::shared_ptr<SoundRecording> recording_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  // The command in front stays there until it is done.
  std::deque<Command> commands_;
  std::vector<std::string> errors_;
  bool open_ = false;
  std::atomic<bool> failed_ = false;
  std::jthread thread_;
};

}  // namespace doorstep
