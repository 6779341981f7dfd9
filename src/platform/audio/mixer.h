#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace doorstep {

class SoundRecording;

// The device runs at the rate of the clips, so that loading one never resamples it.
inline constexpr int kSampleRate = 24000;

using VoiceId = uint64_t;

struct VoiceLevel {
  float volume = 1;
  float pan = 0;
  bool paused = false;
};

// One playing of a clip.
struct Voice {
  VoiceId id = 0;
  AudioBus bus = AudioBus::kSounds;
  VoiceLevel level;
  bool loops = false;
  bool one_shot = false;
  float fade_in_seconds = 0;
};

// The sound device and its channels. Volumes are applied by an effect on each channel that glides
// from sample to sample, because the library's own steps can be heard and its fades ignore a change
// of volume; a limiter after the mix keeps a pile of sounds from clipping. Everything here may
// block, so it is used only through a MixerThread.
class Mixer {
 public:
  // Throws if there is no device. With a recording it needs none.
  explicit Mixer(std::shared_ptr<SoundRecording> recording);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  void Play(const std::string& file, const Voice& voice);
  void SetLevel(VoiceId id, VoiceLevel level);
  void Stop(VoiceId id, float fade_seconds);
  void SetMuted(AudioBus bus, bool muted);
  void SetSuspended(bool suspended);

 private:
  static constexpr int kChannels = 64;

  // A gain that the device's thread moves towards its target by at most `step` a sample.
  struct Glide {
    void Reset(float start);
    void Aim(float goal, float seconds);

    std::atomic<float> target = 0;
    std::atomic<float> step = 1;
    float value = 0;
  };

  struct Channel {
    Voice voice;
    Mix_Chunk* clip = nullptr;
    std::chrono::steady_clock::time_point started;
    Glide left, right, fade;
  };

  static void ApplyGains(int index, void* stream, int bytes, void* channel);
  static void FinishMix(void* mixer, uint8_t* stream, int bytes);

  Mix_Chunk* Load(const std::string& file);
  void ReleaseIdleLongClips();
  bool IsCrowded(const Mix_Chunk* clip) const;
  int FindChannel(VoiceId id) const;
  void AimGains(Channel& channel) const;
  void ApplyPause(int index) const;

  std::shared_ptr<SoundRecording> recording_;
  std::map<std::string, Mix_Chunk*> clips_;
  std::array<Channel, kChannels> channels_;
  std::array<bool, 2> muted_{};
  bool suspended_ = false;
  float limiter_gain_ = 1;
};

}  // namespace doorstep
