#pragma once

#include <condition_variable>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace doorstep {

// The mixer's output, left and right in turn, handed from its thread to whoever wants to hear it.
class SoundRecording {
 public:
  void Append(std::span<const float> samples);
  // Waits until `seconds` more have been mixed, and gives everything not taken yet.
  std::vector<float> TakeAfter(float seconds);

 private:
  std::mutex mutex_;
  std::condition_variable grown_;
  std::vector<float> samples_;
};

std::string EncodeWav(std::span<const float> samples);

}  // namespace doorstep
