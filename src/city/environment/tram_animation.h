// The second district's tram and train, which carry their own sounds.
#pragma once

#include <string>

#include "platform/scene/parts.h"

namespace doorstep {

class AudioEmitter;
class Renderer;
class SkeletonAnimation;

// The tram runs its laps of the first street by day, from 7:00 until 18:00, and then finishes its
// lap and rests in its siding until morning. Each lap is a chain of clips, some of which it may
// take or leave: a pause at a stop, a wait at the lights. It climbs to its siding and comes down
// again, passing over or under the street's things as it does.
//
// Attributes: TramAni, TramRender (its renderer) and EventEmitter, each optional.
class TramAnimation final : public Component {
 public:
  static constexpr int kFirstHour = 7;
  static constexpr int kLastHour = 18;  // The first hour out of run time.

  // Sets off in run time, or rests; once running, it finishes the lap whatever the hour.
  void CheckTramWork();
  static bool GetIsRunTime();
  bool IsTramRunning() const { return is_tram_running_; }
  void Set3DMusicState(bool on);
  void Set3DMusicVol(float volume);
  // The clip that follows one that completed, drawing the 50/50 choices; "" for none.
  static std::string NextClip(const std::string& completed, bool run_time, int draw);

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnAnimationComplete(const std::string& name);
  void OnAnimationEvent(const std::string& name);
  void OnVolumeChange();

  Link<SkeletonAnimation> tram_ani_{this, "TramAni"};
  Link<Renderer> tram_render_{this, "TramRender"};
  Link<AudioEmitter> event_emitter_{this, "EventEmitter"};
  bool is_tram_running_ = false;
};

// The train behind the last zone: its rumble plays from the start, at the sound effects' volume.
//
// Attributes: EventEmitter, optional.
class TrainAnimation final : public Component {
 public:
  void Set3DMusicState(bool on);
  void Set3DMusicVol(float volume);

 private:
  void OnStart() override;
  void OnVolumeChange();

  Link<AudioEmitter> event_emitter_{this, "EventEmitter"};
};

// A decoration that pops in, then pulses to the beat for as long as it stands. Its skeleton is on
// its object or a parent, with the clips "rc" and "xh".
class ObjBeat final : public Component {
 private:
  void OnStart() override;
};

}  // namespace doorstep
