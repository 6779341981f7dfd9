/*
 * Supplies the tweens that change a value or follow a path, and the functions that make them. A
 * function pairs a getter with a setter, wraps them in a PropertyTween or PathTween and hands that
 * to TweenState::Start. The start value is read in Begin, at the first move and not at creation,
 * so settings chained onto the new tween still count. Shakes are relative paths, and After is a
 * sequence that holds nothing but a pause.
 */
#include "platform/animation/tween_state.h"
#include "platform/base/random.h"

namespace doorstep {
namespace {

// Access to one value of a target. The tweens know their target's value only through this pair.
template <class T>
struct Property {
  std::function<T()> get;
  std::function<void(T)> set;
};

// Runs a value from one end to the other. The ends are fixed once, by Begin or earlier by Reverse,
// and are kept for later loops and replays.
template <class T>
class PropertyTween : public TweenState {
 public:
  PropertyTween(Owner owner, Property<T> property, T to, float seconds)
      : TweenState(owner, seconds), property_(std::move(property)), to_(to) {}

  void Reverse() override {
    // Does nothing once the ends are fixed, so a second call cannot swap them back.
    if (std::exchange(ends_known_, true)) return;
    const T present = property_.get();
    // With a present value of 3 and a goal of 5, it runs from 5 to 3, or from 8 to 3 if relative.
    from_ = relative ? present + to_ : to_;
    to_ = present;
    // Shows the new start now, without waiting for the delay or the first step.
    property_.set(from_);
  }

 private:
  void Begin() override {
    // After Reverse the property already shows the goal, and reading it here would lose the value
    // to return to.
    if (std::exchange(ends_known_, true)) return;
    from_ = property_.get();
    if (relative) to_ = from_ + to_;
  }

  void Show(float time, bool) override {
    const float progress = Progress(time);
    // The goal is set exactly at the end, free of rounding. The unclamped blend lets an ease
    // overshoot.
    property_.set(progress == 1 ? to_ : LerpUnclamped(from_, to_, progress));
  }

  Property<T> property_;
  T from_{};
  T to_;
  bool ends_known_ = false;
};

// Moves along straight lines at one speed. Relative points count from the start.
class PathTween : public TweenState {
 public:
  PathTween(Owner owner, Property<Vec2> property, std::vector<Vec2> points, float seconds)
      : TweenState(owner, seconds), property_(std::move(property)), points_(std::move(points)) {}

 private:
  // GoTo calls this once for a tween, so a replay neither adds the start to the points again nor
  // inserts it twice.
  void Begin() override {
    const Vec2 start = property_.get();
    if (relative) {
      for (Vec2& point : points_) point += start;
    }
    // The start becomes the first point, so the list is never empty and PointAt always has a last
    // point.
    points_.insert(points_.begin(), start);
    for (size_t i = 1; i < points_.size(); ++i) length_ += distance(points_[i - 1], points_[i]);
  }

  void Show(float time, bool) override { property_.set(PointAt(Progress(time))); }

  // Finds the point by distance travelled. For points (0,0), (3,0) and (3,4) the length is 7; at
  // progress 0.5, 3.5 are to go, the first leg uses 3, and 0.5 of the next leg's 4 gives (3,0.5).
  Vec2 PointAt(float progress) const {
    float left = progress * length_;
    for (size_t i = 1; i < points_.size() && progress < 1; ++i) {
      const float leg = distance(points_[i - 1], points_[i]);
      // A leg of no length is passed over, unless the progress is negative; the test then avoids
      // dividing by zero.
      if (left < leg) return Lerp(points_[i - 1], points_[i], leg > 0 ? left / leg : 0);
      left -= leg;
    }
    // Reached at progress 1 or more, so an overshooting ease stops at the last point, and also
    // when rounding leaves a remainder after the last leg.
    return points_.back();
  }

  Property<Vec2> property_;
  std::vector<Vec2> points_;
  float length_ = 0;
};

Property<Vec2> WorldPosition(Ref<Object> object) {
  return {[object] { return object->Position(); }, [object](Vec2 v) { object->SetPosition(v); }};
}

Property<Vec2> LocalPosition(Ref<Object> object) {
  return {[object] { return object->LocalPosition(); },
          [object](Vec2 v) { object->SetLocalPosition(v); }};
}

Property<Vec2> LocalScale(Ref<Object> object) {
  return {[object] { return object->LocalScale(); },
          [object](Vec2 v) { object->SetLocalScale(v); }};
}

using ObjectProperty = Property<Vec2> (*)(Ref<Object>);

template <class T>
Tween Start(Owner owner, Property<T> property, T to, float seconds) {
  return TweenState::Start(
      std::make_shared<PropertyTween<T>>(owner, std::move(property), to, seconds));
}

// The object is the tween's target and the given component or object its keeper, so Tweens::Kill
// finds the tween by either.
Tween Whole(TweenTarget target, ObjectProperty of, Vec2 to, float seconds) {
  return Start(target.object, of(target.object), to, seconds).OwnedBy(target.given);
}

Tween OneAxis(TweenTarget target, ObjectProperty of, int axis, float to, float seconds) {
  const auto [get, set] = of(target.object);
  return Tweens::ToAxis(target.object, get, set, axis, to, seconds).OwnedBy(target.given);
}

Tween Along(TweenTarget target, ObjectProperty of, std::vector<Vec2> points, float seconds) {
  auto path =
      std::make_shared<PathTween>(target.object, of(target.object), std::move(points), seconds);
  return TweenState::Start(std::move(path)).OwnedBy(target.given);
}

// Builds a path of offsets around the start. With vibrato 10 and 0.5 seconds there are 5 jolts:
// four offsets, at 1, 0.8, 0.6 and 0.4 of the strength when fading, and then the way back.
Tween Shaking(TweenTarget target, ObjectProperty of, float seconds, Shake shake) {
  // At least two, so that even a very short shake has one offset before the return.
  const int jolts = std::max(static_cast<int>(shake.vibrato * seconds), 2);
  std::vector<Vec2> offsets;
  float angle = Random::Range(0.f, 360.f);
  for (int i = 0; i < jolts - 1; ++i) {
    const float strength = shake.strength * (shake.fade_out ? 1 - float(i) / jolts : 1);
    offsets.push_back(strength * Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))));
    // A randomness of 90 turns the direction by 90 to 270 degrees, and 0 makes it swing along one
    // line.
    angle += 180 + Random::Range(-shake.randomness, shake.randomness);
  }
  // Relative to the start, a zero offset is the start itself, so the shake ends where it began.
  offsets.emplace_back(0);
  return Along(target, of, std::move(offsets), seconds).SetRelative().SetEase(Ease::kOutSine);
}

}  // namespace

namespace Tweens {

// The getter always gives `from`, so nothing that changes during the delay can alter the start.
Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Start<float>(owner, {[from] { return from; }, std::move(set)}, to, seconds);
}

Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to,
         float seconds) {
  return Start<float>(owner, {std::move(get), std::move(set)}, to, seconds);
}

Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
         float seconds) {
  return Start<Vec2>(owner, {std::move(get), std::move(set)}, to, seconds);
}

Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
         float seconds) {
  return Start<Color>(owner, {std::move(get), std::move(set)}, to, seconds);
}

Tween ToAxis(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, int axis,
             float to, float seconds) {
  // Reads the whole value afresh on each call and replaces one axis, so tweens on x and y can run
  // together: setting x to 5 on (3,7) gives (5,7).
  const auto set_axis = [get, set, axis](float value) {
    Vec2 whole = get();
    whole[axis] = value;
    set(whole);
  };
  return Start<float>(owner, {[get, axis] { return get()[axis]; }, set_axis}, to, seconds);
}

Tween After(Owner owner, float seconds, Action callback) {
  // The sequence has nothing to show, so its completion serves as the timer.
  return Sequence(owner).AppendInterval(seconds).OnComplete(std::move(callback));
}

Tween Move(TweenTarget target, Vec2 to, float seconds) {
  return Whole(target, WorldPosition, to, seconds);
}

Tween MoveX(TweenTarget target, float to, float seconds) {
  return OneAxis(target, WorldPosition, 0, to, seconds);
}

Tween MoveY(TweenTarget target, float to, float seconds) {
  return OneAxis(target, WorldPosition, 1, to, seconds);
}

Tween LocalMove(TweenTarget target, Vec2 to, float seconds) {
  return Whole(target, LocalPosition, to, seconds);
}

Tween LocalMoveX(TweenTarget target, float to, float seconds) {
  return OneAxis(target, LocalPosition, 0, to, seconds);
}

Tween LocalMoveY(TweenTarget target, float to, float seconds) {
  return OneAxis(target, LocalPosition, 1, to, seconds);
}

Tween Path(TweenTarget target, std::vector<Vec2> points, float seconds) {
  return Along(target, WorldPosition, std::move(points), seconds);
}

Tween LocalPath(TweenTarget target, std::vector<Vec2> points, float seconds) {
  return Along(target, LocalPosition, std::move(points), seconds);
}

Tween Scale(TweenTarget target, Vec2 to, float seconds) {
  return Whole(target, LocalScale, to, seconds);
}

Tween Scale(TweenTarget target, float to, float seconds) {
  return Scale(target, Vec2(to), seconds);
}

Tween ScaleX(TweenTarget target, float to, float seconds) {
  return OneAxis(target, LocalScale, 0, to, seconds);
}

Tween ScaleY(TweenTarget target, float to, float seconds) {
  return OneAxis(target, LocalScale, 1, to, seconds);
}

Tween Rotate(TweenTarget target, float degrees, float seconds) {
  const Ref<Object> object = target.object;
  const Property<float> rotation{[object] { return object->LocalRotation(); },
                                 [object](float value) { object->SetLocalRotation(value); }};
  // The angle is blended as a plain number, with no wrapping at 360.
  return Start(object, rotation, degrees, seconds).OwnedBy(target.given);
}

Tween ShakePosition(TweenTarget target, float seconds, Shake shake) {
  return Shaking(target, LocalPosition, seconds, shake);
}

Tween ShakeScale(TweenTarget target, float seconds, Shake shake) {
  return Shaking(target, LocalScale, seconds, shake);
}

}  // namespace Tweens
}  // namespace doorstep
