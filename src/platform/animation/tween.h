#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace doorstep {

class Curve;
class SequenceState;
class TweenState;

enum class LoopType { kRestart, kYoyo };

// A change over time, made by Tweens and adjusted in a chain:
//
//   Tweens::Scale(badge_, 1.2f, 0.3f).SetEase(Ease::kOutBack).SetLoops(2, LoopType::kYoyo);
//   co_await Tweens::Fade(veil_, 0, 0.5f);
//
// It runs by itself, on scaled time and with an out-quad ease, from the value that it finds when
// its delay is over, and it vanishes with its target. Of two tweens on one property the later
// wins, but both complete. This handle need not be kept; it tests false once the tween has ended,
// and every call on it then does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit operator bool() const;

  Tween SetEase(Ease ease) const;
  // The whole curve is stretched over one loop.
  Tween SetEase(const Curve& curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int loops, LoopType type = LoopType::kRestart) const;
  Tween SetId(std::string id) const;
  Tween SetUnscaled(bool unscaled = true) const;
  // With false it only pauses at its end, and can be rewound or played backwards.
  Tween SetAutoKill(bool auto_kill) const;
  // The goal is added to the start.
  Tween SetRelative() const;
  // Jumps to the goal now, and runs from there to the present value.
  Tween From() const;
  // It also vanishes with this owner: for callbacks that use something other than the target.
  Tween OwnedBy(Owner owner) const;

  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  // Between two loops.
  Tween OnLoop(Action callback) const;
  // Not for a tween that is killed.
  Tween OnComplete(Action callback) const;
  template <class T, class Method>
  Tween OnComplete(T* owner, Method method) const {
    return OnComplete(Bind(owner, method));
  }

  Tween Pause() const;
  void Play() const;
  void PlayForward() const;
  // Runs back to the start, calling nobody, and pauses there.
  void PlayBackwards() const;
  // Shows the start and pauses.
  void Rewind() const;
  void Restart() const;
  // Jumps to the end, with its callbacks. An endless tween has none.
  void Complete() const;
  void Kill(bool complete = false) const;

  bool IsPlaying() const;
  // Both count all loops, but not the delay.
  float Duration() const;
  float Elapsed() const;

  // Waits until it has completed or is gone.
  Wait operator co_await() const;

 private:
  friend class Sequence;
  friend class TweenState;

  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
  template <class F>
  Tween With(F change) const;

  std::shared_ptr<TweenState> state_;
};

// Tweens, pauses and callbacks on one timeline, which is itself a tween. Fill it first, and give
// each tween its own settings before adding it:
//
//   Sequence(this).Append(Tweens::Move(...)).Join(Tweens::Fade(...)).AppendInterval(1).OnComplete(...);
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  Sequence& Append(const Tween& tween);
  // Starts together with what was appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float time, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action callback);
  Sequence& InsertCallback(float time, Action callback);

 private:
  SequenceState& State() const;
};

// The object that a tween moves: itself, or any of its components. Tweens::Kill finds the tween by
// the object, and by the component if one was given.
struct TweenTarget {
  TweenTarget(Object& object) : TweenTarget(Ref<Object>(&object)) {}
  TweenTarget(Ref<Object> object) : object(object), given(object) {}
  TweenTarget(const Component* component) : object(component->ObjectRef()), given(component) {}
  template <std::derived_from<Component> T>
  TweenTarget(const Ref<T>& component) : TweenTarget(&*component) {}

  Ref<Object> object;
  Owner given;
};

// How a shake goes: `vibrato` jolts a second, each turning back by half a circle give or take
// `randomness` degrees.
struct Shake {
  float strength = 1;
  int vibrato = 10;
  float randomness = 90;
  bool fade_out = true;
};

// Makes tweens. The arguments are the target, the goal and the seconds. Those of the canvas
// (anchored position, size, fill and typing) are in canvas_tweens.h.
namespace Tweens {

// Hands the values from `from` to `to` to a function.
Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
// Any property, by its getter and setter.
Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to,
         float seconds);
Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
         float seconds);
Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
         float seconds);
// One axis of a property: 0 is x and 1 is y.
Tween ToAxis(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, int axis,
             float to, float seconds);
// Only waits, and then calls.
Tween After(Owner owner, float seconds, Action callback);

Tween Move(TweenTarget target, Vec2 to, float seconds);
Tween MoveX(TweenTarget target, float to, float seconds);
Tween MoveY(TweenTarget target, float to, float seconds);
Tween LocalMove(TweenTarget target, Vec2 to, float seconds);
Tween LocalMoveX(TweenTarget target, float to, float seconds);
Tween LocalMoveY(TweenTarget target, float to, float seconds);
// From where it is through the points, in straight lines; the ease spans the whole way.
Tween Path(TweenTarget target, std::vector<Vec2> points, float seconds);
Tween LocalPath(TweenTarget target, std::vector<Vec2> points, float seconds);
Tween Scale(TweenTarget target, Vec2 to, float seconds);
Tween Scale(TweenTarget target, float to, float seconds);
Tween ScaleX(TweenTarget target, float to, float seconds);
Tween ScaleY(TweenTarget target, float to, float seconds);
// By the numbers, not by the shortest way: from 0 to 720 is two turns.
Tween Rotate(TweenTarget target, float degrees, float seconds);
// These end where they began.
Tween ShakePosition(TweenTarget target, float seconds, Shake shake = {});
Tween ShakeScale(TweenTarget target, float seconds, Shake shake = {});

// For whatever has GetColor and SetColor: sprites, skeletons, images and texts.
template <class T>
Tween Tint(const Ref<T>& target, Color to, float seconds) {
  return To(
      target, [target] { return target->GetColor(); },
      [target](Color color) { target->SetColor(color); }, to, seconds);
}

// For the same, and for canvas groups.
template <class T>
Tween Fade(const Ref<T>& target, float to, float seconds) {
  const auto get = [target] {
    if constexpr (requires { target->GetColor(); }) {
      return target->GetColor().a;
    } else {
      return target->Alpha();
    }
  };
  return To(
      target, get, [target](float alpha) { target->SetAlpha(alpha); }, to, seconds);
}

// Ends the tweens that have this target or owner, or this id.
void Kill(Owner target, bool complete = false);
void Kill(std::string_view id);
bool IsTweening(Owner target);

// The engine's call, once a frame.
void Step();

}  // namespace Tweens
}  // namespace doorstep
