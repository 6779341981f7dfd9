/*
 * Plays sounds by event name and keeps live instances for those that must be stopped, steered or
 * faded later. One-shots go straight to the audio layer, while music, ambient track, loops and
 * interact sounds are created on first use and then reused. The saved mute switches are applied to
 * the audio buses as the manager is created, and the setters later change switch, bus and live
 * volumes together.
 */
#include "core/sound/sound_manager.h"

#include "save/values/settings.h"
#include "ui/base/sounds.h"

namespace doorstep {
namespace {

using GameDataManager::MusicVolumes;
using GameDataManager::SoundVolumes;

constexpr SavedBool kBgMute{"_sound_bg_mute"};
constexpr SavedBool kInteractMute{"_sound_interact_mute"};

// "ui/btn_click" becomes "event:/ui/btn_click", so callers pass names without the prefix.
std::string EventPath(std::string_view name) { return std::string("event:/").append(name); }

}  // namespace

REGISTER_COMPONENT(SoundManager);

// The panel kit's taps and page turns.
[[maybe_unused]] static const bool kit_sounds_answered = AnswerUiSounds(&SoundManager::PlaySound);

void SoundManager::OnCreate() {
  // A second manager leaves before it can replace the cached one or touch the mute state.
  if (Cached() && Cached().Get() != this) return DestroyObject();
  Cached() = this;
  GetObject().SetName("SoundManager");
  GetObject().KeepAcrossScenes();
  Audio::SetMuted(AudioBus::kMusic, kBgMute());
  Audio::SetMuted(AudioBus::kSounds, kInteractMute());
}

void SoundManager::OnDestroy() {
  music_.Stop(StopMode::kImmediate);
  for (auto& [name, sound] : interact_sounds_) sound.Stop(StopMode::kImmediate);
}

// Being static, it asks the bus itself whether sounds are muted and keeps no instance, so a
// one-shot can't be stopped from here.
void SoundManager::PlaySound(std::string_view name) {
  if (name.empty() || Audio::IsMuted(AudioBus::kSounds)) return;
  Audio::PlayOneShot(EventPath(name), SoundVolumes());
}

void SoundManager::PlayLoopSounds(std::string_view name) {
  // A loop asked for while muted is neither started nor held: unmuting won't bring it in, and
  // StopLoopSound then returns false unless it was held before.
  if (name.empty() || InteractMute()) return;
  // The lookup inserts an empty instance for a new name, which the validity test below turns into
  // a real one.
  AudioInstance& loop = looping_sounds_[std::string(name)];
  if (!loop.IsValid()) loop = AudioInstance(EventPath(name));
  loop.SetVolume(SoundVolumes());
  loop.Start();
}

bool SoundManager::StopLoopSound(std::string_view name, StopMode mode) {
  const auto held = looping_sounds_.find(name);
  if (held == looping_sounds_.end()) return false;
  held->second.Stop(mode);
  // Once erased, the name is no longer held, and the next PlayLoopSounds builds a new instance.
  // Pausing, by contrast, keeps the entry.
  looping_sounds_.erase(held);
  return true;
}

bool SoundManager::PauseLoopSound(std::string_view name, bool pause) {
  const auto held = looping_sounds_.find(name);
  if (held == looping_sounds_.end()) return false;
  held->second.SetPaused(pause);
  return true;
}

void SoundManager::PlayBgSound(std::string_view name, std::string_view param_name, float value) {
  if (name.empty()) return;
  if (!music_.IsValid()) music_ = AudioInstance(EventPath(name), AudioBus::kMusic);
  music_.SetVolume(MusicVolumes());
  // Set before the start, so that the event begins with the right parameter. Music that is already
  // playing is only steered and does not restart.
  music_.SetParameter(param_name, value);
  if (!music_.IsPlaying()) music_.Start();
}

void SoundManager::PlayerInteractSound(std::string_view name, std::string_view param_name,
                                       float value) {
  if (name.empty()) return;
  AudioInstance& sound = interact_sounds_[std::string(name)];
  if (!sound.IsValid()) {
    sound = AudioInstance(EventPath(name));
    // Volume is set only at creation. Later calls keep whatever SetInteractSoundsVolume last gave,
    // such as 1 after an unmute.
    sound.SetVolume(SoundVolumes());
  }
  sound.Stop(StopMode::kFadeOut);
  sound.SetParameter(param_name, value);
  sound.Start();
}

void SoundManager::StopInteractSound() {
  for (auto& [name, sound] : interact_sounds_) sound.Stop(StopMode::kFadeOut);
}

void SoundManager::PlayMutexMusic(std::string_view name, std::string_view param_name, float value) {
  if (name.empty()) return;
  if (!mutex_music_.IsValid()) mutex_music_ = AudioInstance(EventPath(name));
  // The instance is reused, so the previous run is stopped before it is started afresh. The volume
  // is also reset here, which replaces anything SetMutexVolume gave earlier.
  StopMutexMusic();
  mutex_music_.SetVolume(SoundVolumes());
  mutex_music_.SetParameter(param_name, value);
  mutex_music_.Start();
}

// Reaches only the instances held now; one created later takes SoundVolumes() instead.
void SoundManager::SetInteractSoundsVolume(float volume) {
  for (auto& [name, sound] : interact_sounds_) sound.SetVolume(volume);
}

void SoundManager::SetBgMute(bool mute) {
  kBgMute.Set(mute);
  Audio::SetMuted(AudioBus::kMusic, mute);
  SetLoopSoundsVolume(mute ? 0 : 1);
}

// The ambient track follows this switch and not the music's. Held loops keep their own volume.
void SoundManager::SetInteractMute(bool mute) {
  kInteractMute.Set(mute);
  Audio::SetMuted(AudioBus::kSounds, mute);
  SetInteractSoundsVolume(mute ? 0 : 1);
  SetMutexVolume(mute ? 0 : 1);
}

}  // namespace doorstep
