/*
 * Collects mixed samples on one thread for a reader waiting on another, and packs samples into a
 * WAV file.
 */
#include "platform/audio/recording.h"

#include <cstdint>
#include <utility>

#include "platform/audio/mixer.h"

namespace doorstep {

void SoundRecording::Append(std::span<const float> samples) {
  const std::lock_guard lock(mutex_);
  samples_.insert(samples_.end(), samples.begin(), samples.end());
  grown_.notify_all();
}

std::vector<float> SoundRecording::TakeAfter(float seconds) {
  std::unique_lock lock(mutex_);
  // Counted on top of what is already stored: 0.5 s asks for 12000 frames, or 24000 samples, more.
  // Doubling after the truncation keeps the number of added samples even.
  const size_t wanted = samples_.size() + static_cast<size_t>(seconds * kSampleRate) * 2;
  grown_.wait(lock, [&] { return samples_.size() >= wanted; });
  return std::exchange(samples_, {});
}

std::string EncodeWav(std::span<const float> samples) {
  constexpr uint16_t kFloatFormat = 3;
  constexpr uint16_t kFrameBytes = 2 * sizeof(float);
  const auto data_bytes = static_cast<uint32_t>(samples.size_bytes());
  std::string wav;
  const auto put = [&wav](auto... fields) {
    (wav.append(reinterpret_cast<const char*>(&fields), sizeof(fields)), ...);
  };
  wav += "RIFF";
  // The bytes that follow this field besides the samples: 4 for WAVE, 26 for the format chunk and
  // 8 for the data header.
  put(data_bytes + 38);
  wav += "WAVEfmt ";
  put(uint32_t{18}, kFloatFormat, uint16_t{2}, uint32_t{kSampleRate},
      uint32_t{kSampleRate * kFrameBytes}, kFrameBytes, uint16_t{32}, uint16_t{0});
  wav += "data";
  put(data_bytes);
  return wav.append(reinterpret_cast<const char*>(samples.data()), data_bytes);
}

}  // namespace doorstep
