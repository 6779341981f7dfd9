#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/audio/audio.h"
#include "ui/base/singleton.h"

namespace doorstep {

namespace SoundConst {
inline constexpr std::string_view BG_MAP = "map";
inline constexpr std::string_view UI_BTT_CLICK = "ui/btn_click";
}  // namespace SoundConst

// The game's way to sound, by event name ("UI/UI_click_normal"; see content/sounds/events.py). It
// holds the one piece of music, the one ambient track, the named loops and the sounds of tenants at
// their furniture, and keeps the player's two mute switches. A muted channel is silent whatever
// volume is set on it. The first manager lasts for the run, and later ones remove themselves.
class SoundManager : public SingletonNoNewScript<SoundManager> {
 public:
  // Needs no manager in the scene.
  static void PlaySound(std::string_view name);

  // Restarts a loop that is held already. Stop and pause tell whether it was held.
  void PlayLoopSounds(std::string_view name);
  bool StopLoopSound(std::string_view name, StopMode mode = StopMode::kFadeOut);
  bool PauseLoopSound(std::string_view name, bool pause);
  bool HavaEventInstance(std::string_view name) const { return looping_sounds_.contains(name); }

  // Only the first call starts an event; later ones steer it by the parameter.
  void PlayBgSound(std::string_view name, std::string_view param_name, float value);

  void PlayerInteractSound(std::string_view name, std::string_view param_name, float value);
  void StopInteractSound();

  // The ambient track. Only the first call's name counts; every call starts it again.
  void PlayMutexMusic(std::string_view name, std::string_view param_name, float value);
  void StopMutexMusic() { mutex_music_.Stop(StopMode::kFadeOut); }

  // The first is the music's volume, despite its name.
  void SetLoopSoundsVolume(float volume) { music_.SetVolume(volume); }
  void SetInteractSoundsVolume(float volume);
  void SetMutexVolume(float volume) { mutex_music_.SetVolume(volume); }

  // Unmuting sets the channel's live volume to 1.
  bool BgMute() const { return Audio::IsMuted(AudioBus::kMusic); }
  void SetBgMute(bool mute);
  bool InteractMute() const { return Audio::IsMuted(AudioBus::kSounds); }
  void SetInteractMute(bool mute);

  const AudioInstance& Music() const { return music_; }
  const AudioInstance& MutexMusic() const { return mutex_music_; }

 private:
  using Instances = std::map<std::string, AudioInstance, std::less<>>;

  void OnCreate() override;
  void OnDestroy() override;

  AudioInstance music_;
  AudioInstance mutex_music_;
  Instances interact_sounds_;
  Instances looping_sounds_;
};

}  // namespace doorstep
