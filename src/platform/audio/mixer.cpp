/*
 * Plays clips on a fixed set of channels and shapes their loudness sample by sample. Commands only
 * set targets; SDL's audio callback runs ApplyGains on each playing channel and then FinishMix on
 * the sum. The two sides meet in Glide, where `target` and `step` are atomic and `value` belongs
 * to the callback while the channel plays. Commands find their channel by voice id, and one for a
 * voice that has ended does nothing.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "platform/audio/recording.h"

namespace doorstep {
namespace {

using namespace std::chrono_literals;

// At 24000 frames a second, a buffer lasts about 21 ms.
constexpr int kBufferFrames = 512;
constexpr float kVolumeGlideSeconds = 0.04f;
constexpr float kCeiling = 0.9f;
// The gain regains 2 a second, so from 0.5 it is back at 1 after a quarter of a second.
constexpr float kLimiterRecoveryPerFrame = 2.f / kSampleRate;
// As stereo floats at 24000 frames a second, this is about 5.5 seconds of sound.
constexpr Uint32 kLongClipBytes = 1 << 20;

// Twenty tenants paying at once should sound like a few coins, not one loud one.
constexpr int kMostCopiesOfOneShot = 4;
constexpr auto kLeastGapBetweenCopies = 45ms;

std::span<float> Samples(void* stream, int bytes) {
  return {static_cast<float*>(stream), bytes / sizeof(float)};
}

}  // namespace

void Mixer::Glide::Reset(float start) { target = value = start; }

void Mixer::Glide::Aim(float goal, float seconds) {
  // Sized for a full swing from 0 to 1: 0.04 s gives 1/960 a frame, and a smaller change arrives
  // sooner. Zero seconds gives a step of 1, a jump within one frame. The step is stored before the
  // target and read after it, so a callback that sees the new target also has its pace.
  step = 1 / std::max(seconds * kSampleRate, 1.f);
  target = goal;
}

Mixer::Mixer(std::shared_ptr<SoundRecording> recording) : recording_(std::move(recording)) {
  // Must precede the initialisation, which picks the driver. The dummy driver still asks for
  // samples at a device's pace.
  if (recording_) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  // The last 0 allows no change of format, so the callbacks can count on stereo floats at
  // kSampleRate.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    // Copied before the shutdown can replace it. The destructor does not run when a constructor
    // throws, so the subsystem is given back here.
    const std::string error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(error);
  }
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(FinishMix, this);
}

Mixer::~Mixer() {
  // Detached first, so that the callback does not enter a mixer that is being taken apart.
  Mix_SetPostMix(nullptr, nullptr);
  for (const auto& [file, clip] : clips_) Mix_FreeChunk(clip);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const std::string& file, const Voice& voice) {
  // A one-shot is dropped during suspension, whereas a controlled voice starts paused and is heard
  // afterwards.
  if (voice.one_shot && suspended_) return;
  Mix_Chunk* clip = Load(file);
  if (voice.one_shot && IsCrowded(clip)) return;

  // With every channel busy, one more sound would not be missed.
  for (int index = 0; index < kChannels; ++index) {
    if (Mix_Playing(index)) continue;
    // A second ApplyGains left on the channel would apply the gains twice.
    Mix_UnregisterAllEffects(index);
    Channel& channel = channels_[index];
    channel.voice = voice;
    channel.clip = clip;
    channel.started = std::chrono::steady_clock::now();
    AimGains(channel);
    // A new voice starts at its own volume and pan instead of gliding there from the last voice's.
    // This must happen before the channel plays, as `value` is not atomic.
    channel.left.Reset(channel.left.target);
    channel.right.Reset(channel.right.target);
    channel.fade.Reset(0);
    channel.fade.Aim(1, voice.fade_in_seconds);
    Mix_RegisterEffect(index, ApplyGains, nullptr, &channel);
    Mix_PlayChannel(index, clip, voice.loops ? -1 : 0);
    // Mix_PlayChannel starts a channel unpaused, so this has to follow it.
    ApplyPause(index);
    return;
  }
}

void Mixer::SetLevel(VoiceId id, VoiceLevel level) {
  const int index = FindChannel(id);
  if (index < 0) return;
  channels_[index].voice.level = level;
  AimGains(channels_[index]);
  ApplyPause(index);
}

void Mixer::Stop(VoiceId id, float fade_seconds) {
  const int index = FindChannel(id);
  if (index < 0) return;
  // A paused channel is not mixed, so its fade would never move.
  if (Mix_Paused(index)) {
    Mix_HaltChannel(index);
    return;
  }
  constexpr int kLatencyMs = 100;
  channels_[index].fade.Aim(0, fade_seconds);
  // The glide advances only as buffers are mixed, so the channel lives 100 ms longer than the
  // fade: about 450 ms for one of 0.35 s.
  Mix_ExpireChannel(index, static_cast<int>(fade_seconds * 1000) + kLatencyMs);
}

void Mixer::SetMuted(AudioBus bus, bool muted) {
  muted_[static_cast<int>(bus)] = muted;
  // A muted channel plays on at gain 0, so a tune returns further along than where it fell silent.
  for (Channel& channel : channels_) AimGains(channel);
}

void Mixer::SetSuspended(bool suspended) {
  suspended_ = suspended;
  for (int index = 0; index < kChannels; ++index) ApplyPause(index);
}

void Mixer::ApplyGains(int /*index*/, void* stream, int bytes, void* channel) {
  auto& self = *static_cast<Channel*>(channel);
  const std::span<float> samples = Samples(stream, bytes);
  const auto apply = [samples](Glide& glide, size_t first_side, size_t last_side) {
    const float target = glide.target;
    const float step = glide.step;
    if (glide.value == 1 && target == 1) return;
    for (size_t frame = 0; frame + 1 < samples.size(); frame += 2) {
      // Moves by at most one step and lands exactly on the target, which lets the test for 1 above
      // skip settled channels.
      glide.value = std::clamp(target, glide.value - step, glide.value + step);
      for (size_t side = first_side; side <= last_side; ++side)
        samples[frame + side] *= glide.value;
    }
  };
  apply(self.left, 0, 0);
  apply(self.right, 1, 1);
  apply(self.fade, 0, 1);
}

void Mixer::FinishMix(void* mixer, uint8_t* stream, int bytes) {
  auto& self = *static_cast<Mixer*>(mixer);
  const std::span<float> samples = Samples(stream, bytes);
  float& gain = self.limiter_gain_;
  for (size_t frame = 0; frame + 1 < samples.size(); frame += 2) {
    // With kCeiling as the least peak, a quiet frame permits a gain of 1. A peak of 1.8 gives 0.9
    // / 1.8 = 0.5 at once, and both sides share that gain, which keeps the balance.
    const float peak = std::max({std::abs(samples[frame]), std::abs(samples[frame + 1]), kCeiling});
    gain = std::min(gain + kLimiterRecoveryPerFrame, kCeiling / peak);
    samples[frame] *= gain;
    samples[frame + 1] *= gain;
  }
  if (self.recording_) self.recording_->Append(samples);
}

Mix_Chunk* Mixer::Load(const std::string& file) {
  if (const auto loaded = clips_.find(file); loaded != clips_.end()) return loaded->second;
  // Runs only when the clip is not loaded, so it cannot free the one being asked for.
  ReleaseIdleLongClips();
  // The file is closed here: on some mistakes the mixer returns without closing what it was given.
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (source == nullptr) throw std::runtime_error(file + ": " + SDL_GetError());
  Mix_Chunk* clip = Mix_LoadWAV_RW(source, 0);
  SDL_RWclose(source);
  if (clip == nullptr) throw std::runtime_error(file + ": " + Mix_GetError());
  return clips_[file] = clip;
}

void Mixer::ReleaseIdleLongClips() {
  std::erase_if(clips_, [this](const auto& entry) {
    Mix_Chunk* clip = entry.second;
    if (clip->alen < kLongClipBytes) return false;
    for (int index = 0; index < kChannels; ++index) {
      // A channel keeps its clip pointer after the sound ends, so Mix_Playing decides. It also
      // counts paused channels, which protects a tune on hold.
      if (channels_[index].clip == clip && Mix_Playing(index)) return false;
    }
    Mix_FreeChunk(clip);
    return true;
  });
}

bool Mixer::IsCrowded(const Mix_Chunk* clip) const {
  const auto now = std::chrono::steady_clock::now();
  int copies = 0;
  for (int index = 0; index < kChannels; ++index) {
    if (channels_[index].clip != clip || !Mix_Playing(index)) continue;
    if (now - channels_[index].started < kLeastGapBetweenCopies) return true;
    ++copies;
  }
  return copies >= kMostCopiesOfOneShot;
}

int Mixer::FindChannel(VoiceId id) const {
  for (int index = 0; index < kChannels; ++index) {
    // An ended voice leaves its id behind in the channel, so the id alone is not enough.
    if (channels_[index].voice.id == id && Mix_Playing(index)) return index;
  }
  return -1;
}

void Mixer::AimGains(Channel& channel) const {
  const VoiceLevel& level = channel.voice.level;
  const float volume = muted_[static_cast<int>(channel.voice.bus)] ? 0 : level.volume;
  // Panning only lowers the far side: 0.5 gives left 0.5 and right 1, and the centre leaves both
  // full.
  channel.left.Aim(volume * std::min(1.f, 1 - level.pan), kVolumeGlideSeconds);
  channel.right.Aim(volume * std::min(1.f, 1 + level.pan), kVolumeGlideSeconds);
}

// Either reason holds the channel, so a voice its holder has paused stays paused when suspension
// ends.
void Mixer::ApplyPause(int index) const {
  if (suspended_ || channels_[index].voice.level.paused) {
    if (!Mix_Paused(index)) Mix_Pause(index);
  } else if (Mix_Paused(index)) {
    Mix_Resume(index);
  }
}

}  // namespace doorstep
