#pragma once

#include "platform/animation/clip_player.h"
#include "platform/scene/parts.h"
#include "platform/scene/routine.h"

namespace doorstep {

// The celebration of a new zone: the menus make way, a crowd stampedes across the screen, and the
// camera follows it to the zone, where confetti goes off.
class ZoneUnlockShow final : public Component {
 public:
  void Play();
  bool IsPlaying() const { return static_cast<bool>(show_); }

 private:
  void OnCreate() override;
  Routine Show(Vec2 focus);

  Child<ClipPlayer> crowd_{this, "LockZoneAni"};
  RoutineHandle show_;
  bool set_off_ = false;  // The clip has told the camera to go.
};

}  // namespace doorstep
