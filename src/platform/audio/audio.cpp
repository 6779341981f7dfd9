/*
 * Turns calls made by the game into commands for a Mixer on another thread. A sound is looked up
 * in the SoundBank, counted, given a voice id and posted as a lambda. ExpectDevice or OpenRecorder
 * has to make the mixer before any command is kept; without one, events are still looked up and
 * counted. An AudioInstance remembers the id of its present voice and posts level changes or a
 * stop for that id.
 */
#include "platform/audio/audio.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/audio/mixer_thread.h"
#include "platform/audio/recording.h"
#include "platform/audio/sound_bank.h"
#include "platform/base/assets.h"
#include "platform/base/fault.h"
#include "platform/base/math.h"
#include "platform/base/per_run.h"

namespace doorstep {
namespace {

constexpr float kCutSeconds = 0.02f;  // Even a stop "at once" must not click.
constexpr float kFadeOutSeconds = 0.35f;
constexpr float kLoopFadeInSeconds = 0.15f;
constexpr float kCrossFadeSeconds = 1.6f;

struct AudioState {
  std::array<bool, 2> muted{};
  VoiceId last_voice = 0;
  std::shared_ptr<SoundRecording> recording;
  std::unique_ptr<MixerThread> mixer;
};

// Null with no device, and once the run is ending.
MixerThread* LiveMixer() {
  // Once opening the device has failed, nobody serves the queue, so commands are dropped here
  // instead of piling up.
  const AudioState* audio = PerRunIfMade<AudioState>();
  return audio && audio->mixer && !audio->mixer->HasFailed() ? audio->mixer.get() : nullptr;
}

// The command runs later on another thread, so a lambda passed here must capture its values by
// copy.
template <class Command>
void TellMixer(Command command) {
  if (MixerThread* mixer = LiveMixer()) mixer->Post(std::move(command));
}

void MakeMixer(std::shared_ptr<SoundRecording> recording) {
  // Destroying the old MixerThread joins its thread, so the old mixer has closed its device before
  // the next one is made.
  Audio::Close();
  auto& audio = PerRun<AudioState>();
  audio.recording = std::move(recording);
  audio.mixer = std::make_unique<MixerThread>(audio.recording);
  // Sets each bus to the value it already has, because a new Mixer starts with both unmuted.
  for (AudioBus bus : {AudioBus::kSounds, AudioBus::kMusic}) {
    Audio::SetMuted(bus, Audio::IsMuted(bus));
  }
}

AudioEvent* RequireEvent(std::string_view path) {
  AudioEvent* event = PerRun<SoundBank>().Find(path);
  if (event == nullptr) Fault("There is no sound event \"{}\"", path);
  return event;
}

VoiceId Play(const AudioVariant& variant, Voice voice) {
  // Ids begin at 1, since 0 marks an AudioInstance without a voice. One is given even when there
  // is no mixer, so IsPlaying answers the same with sound or without.
  voice.id = ++PerRun<AudioState>().last_voice;
  if (LiveMixer() == nullptr) return voice.id;
  if (const auto file = Assets::Find(variant.file)) {
    TellMixer([file = file->string(), voice](Mixer& mixer) { mixer.Play(file, voice); });
  } else {
    Fault("There is no sound clip \"{}\"", variant.file);
  }
  return voice.id;
}

// The volume comes from the save, where anything may be stored.
float SafeVolume(float volume) { return std::isnan(volume) ? 0 : Clamp01(volume); }

}  // namespace

void Audio::ExpectDevice() { MakeMixer(nullptr); }

void Audio::OpenDevice() {
  if (MixerThread* mixer = LiveMixer()) mixer->Start();
}

void Audio::OpenRecorder() {
  MakeMixer(std::make_shared<SoundRecording>());
  OpenDevice();
}

// Waits for the command in hand and drops those still queued. The muted flags and the start counts
// stay.
void Audio::Close() { PerRun<AudioState>().mixer.reset(); }

bool Audio::HasEvent(std::string_view path) { return PerRun<SoundBank>().Find(path) != nullptr; }

void Audio::PlayOneShot(std::string_view path, float volume) {
  AudioEvent* event = RequireEvent(path);
  if (event == nullptr) return;
  ++event->times_started;
  // `loops` stays false, so even a variant marked as a loop plays once. The id is thrown away: no
  // later Stop or SetLevel can reach this voice.
  Play(event->variants.front(), {.level = {.volume = SafeVolume(volume)}, .one_shot = true});
}

void Audio::SetMuted(AudioBus bus, bool muted) {
  PerRun<AudioState>().muted[static_cast<int>(bus)] = muted;
  TellMixer([=](Mixer& mixer) { mixer.SetMuted(bus, muted); });
}

bool Audio::IsMuted(AudioBus bus) { return PerRun<AudioState>().muted[static_cast<int>(bus)]; }

void Audio::SetSuspended(bool suspended) {
  TellMixer([=](Mixer& mixer) { mixer.SetSuspended(suspended); });
}

int Audio::TimesStarted(std::string_view path) {
  const AudioEvent* event = RequireEvent(path);
  return event ? event->times_started : 0;
}

std::vector<float> Audio::Record(float seconds, const std::filesystem::path& file) {
  auto& audio = PerRun<AudioState>();
  if (!audio.mixer || !audio.recording) throw std::logic_error("the recorder is not open");
  // What was posted earlier must have started before the samples are counted, or the recording
  // could end too soon for it.
  audio.mixer->WaitUntilIdle();
  // The wait above also ends on failure. TakeAfter would then wait for ever, as nobody appends
  // samples.
  if (audio.mixer->HasFailed()) throw std::runtime_error("the recorder could not be opened");
  std::vector<float> samples = audio.recording->TakeAfter(seconds);
  if (!file.empty() && !WriteFile(file, EncodeWav(samples))) {
    throw std::runtime_error("cannot write " + file.string());
  }
  return samples;
}

AudioInstance::AudioInstance(std::string_view path, AudioBus bus)
    : state_{.event = RequireEvent(path), .bus = bus} {
  if (IsValid()) state_.variant = &state_.event->variants.front();
}

// The other instance is left with voice 0, so its destructor does not stop the voice that has
// moved here.
AudioInstance::AudioInstance(AudioInstance&& other) noexcept
    : state_(std::exchange(other.state_, {})) {}

AudioInstance& AudioInstance::operator=(AudioInstance&& other) noexcept {
  if (this != &other) {
    // The id is about to be overwritten, and after that nothing could stop the old voice.
    Stop(StopMode::kFadeOut);
    state_ = std::exchange(other.state_, {});
  }
  return *this;
}

void AudioInstance::Start() {
  if (!IsValid()) return;
  ++state_.event->times_started;
  const float fade = state_.variant->loops ? kLoopFadeInSeconds : 0;
  // A loop that is restarted cross-fades over 0.15 s. Any other clip starts at full gain while its
  // predecessor is cut within 0.02 s.
  EndVoice(std::max(fade, kCutSeconds));
  BeginVoice(fade);
}

void AudioInstance::Stop(StopMode mode) {
  EndVoice(mode == StopMode::kFadeOut ? kFadeOutSeconds : kCutSeconds);
}

void AudioInstance::SetPaused(bool paused) {
  // An unchanged value posts nothing. A new one is stored even with no voice playing, and the next
  // BeginVoice uses it.
  if (std::exchange(state_.paused, paused) != paused) UpdateVoice();
}

void AudioInstance::SetVolume(float volume) {
  volume = SafeVolume(volume);
  if (std::exchange(state_.volume, volume) != volume) UpdateVoice();
}

void AudioInstance::SetPan(float pan) {
  pan = std::clamp(pan, -1.f, 1.f);
  if (std::exchange(state_.pan, pan) != pan) UpdateVoice();
}

void AudioInstance::SetParameter(std::string_view name, float value) {
  if (!IsValid() || name.empty()) return;
  const AudioEvent& event = *state_.event;
  // The value is rounded first, so 1.6 asks for the variant with value 2; there is no falling back
  // to a neighbour.
  const auto chosen = std::ranges::find(event.variants, std::lround(value), &AudioVariant::value);
  if (name != event.parameter || chosen == event.variants.end()) {
    Fault("The sound event \"{}\" has no variant with {} = {}", event.path, name, value);
    return;
  }
  // Stored even when nothing plays, for the next Start. A playing clip that does not loop runs to
  // its end unchanged.
  const AudioVariant* before = std::exchange(state_.variant, &*chosen);
  if (IsPlaying() && before->loops && before->file != chosen->file) {
    // The old loop is gone after 0.8 s, while the new one takes 1.6 s to rise. EndVoice must come
    // first, because BeginVoice replaces the id.
    EndVoice(kCrossFadeSeconds / 2);  // Two tunes should not overlap for long.
    BeginVoice(kCrossFadeSeconds);
  }
}

float AudioInstance::Parameter() const {
  return IsValid() ? static_cast<float>(state_.variant->value) : 0;
}

void AudioInstance::BeginVoice(float fade_seconds) {
  state_.voice = Play(*state_.variant, {.bus = state_.bus,
                                        .level = {state_.volume, state_.pan, state_.paused},
                                        .loops = state_.variant->loops,
                                        .fade_in_seconds = fade_seconds});
}

void AudioInstance::EndVoice(float fade_seconds) {
  if (!IsPlaying()) return;
  // The id is cleared as the command is made, so IsPlaying is false at once, though the sound is
  // still fading, and a second EndVoice posts nothing.
  TellMixer([id = std::exchange(state_.voice, 0), fade_seconds](Mixer& mixer) {
    mixer.Stop(id, fade_seconds);
  });
}

void AudioInstance::UpdateVoice() const {
  if (!IsPlaying()) return;
  TellMixer([id = state_.voice, level = VoiceLevel{state_.volume, state_.pan, state_.paused}](
                Mixer& mixer) { mixer.SetLevel(id, level); });
}

}  // namespace doorstep
