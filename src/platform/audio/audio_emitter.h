#pragma once

#include <string>

#include "platform/audio/audio.h"
#include "platform/scene/parts.h"

namespace doorstep {

// Plays an event from its object, from when the object is switched on until it is switched off. The
// sound is heard from the side of the screen that the object is on, and fades to nothing `range`
// world units from the middle of the view. With a range of 0, for panels, it has no position.
//
//   <AudioEmitter event="event:/Ambient/Vehicle/Car" range="14" autoplay="false"/>
class AudioEmitter : public Component {
 public:
  const std::string& Event() const { return event_; }
  // Takes effect at the next Play.
  void SetEvent(std::string path) { event_ = std::move(path); }

  // From the beginning. Without an event it does nothing.
  void Play();
  void Stop();
  bool IsPlaying() const { return instance_.IsPlaying(); }

  // Kept from one playing to the next.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  void SetAllowFadeOut(bool allow) { fade_out_ = allow; }
  // The volume after distance.
  float HeardVolume() const { return instance_.Volume(); }

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateUpdate() override;
  void Place();

  Value<std::string> event_{this, "event"};
  Value<float> range_{this, "range", 14.f};
  Value<bool> autoplay_{this, "autoplay", true};
  Value<bool> fade_out_{this, "fade-out", true};
  float volume_ = 1;
  AudioInstance instance_;
};

}  // namespace doorstep
