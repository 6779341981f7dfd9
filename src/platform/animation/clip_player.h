#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated_property.h"
#include "platform/animation/stepped.h"
#include "platform/base/signal.h"
#include "platform/scene/parts.h"

namespace doorstep {

struct ObjectClip;

// Plays one ObjectClip at a time on its object and the objects under it. A clip shows its first
// moment as it starts and leaves its last one behind; switching the object off stops it.
//
//   <ClipPlayer clip="Animations/UI/Pulse"/>
//
// The authored clip plays whenever the player is enabled, unless autoPlay is false. Also speed and
// unscaled.
class ClipPlayer : public Component, private Stepped {
 public:
  ClipPlayer() : Stepped(AnimationPhase::kClips) {}

  // These give the name of the event, or of the clip. A clip that loops, or that is stopped or
  // replaced, does not end.
  Signal<const std::string&> on_event;
  Signal<const std::string&> on_end;

  // From the start: the clip at this path, or the authored one.
  void Play(std::string_view path);
  void Play() { Play(*authored_); }
  void Stop();

  bool IsPlaying() const { return playing_; }
  // Of the clip that was played last.
  float Length() const;
  void SetAutoPlay(bool auto_play) { auto_play_ = auto_play; }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void Step() override;
  std::string Describe() const override;
  // Returns whether the clip is still the one playing.
  bool ShowAndAnnounce();
  void Show();

  Value<std::string> authored_{this, "clip"};
  Value<bool> auto_play_{this, "autoPlay", true};
  Value<float> speed_{this, "speed", 1};
  Value<bool> unscaled_{this, "unscaled"};

  const ObjectClip* clip_ = nullptr;
  std::vector<PropertySetter> setters_;  // One for each track.
  float time_ = 0;
  size_t next_event_ = 0;
  uint32_t plays_ = 0;
  bool playing_ = false;
};

}  // namespace doorstep
