#pragma once

// Private to the animation folder: what a Tween is a handle to.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/animation/tween.h"

namespace doorstep {

// A playhead over laps of `duration` seconds. A subclass shows a moment of one lap.
class TweenState {
 public:
  TweenState(Owner target, float duration) : target(target), duration(std::max(duration, 0.f)) {}
  virtual ~TweenState() = default;

  // Hands a new tween to the engine.
  static Tween Start(std::shared_ptr<TweenState> state);

  bool Alive() const { return !killed_ && target && keeper; }
  bool Completed() const { return completed_; }
  // Of all laps, without the delay; infinite for an endless tween.
  double Length() const;
  double Position() const { return position_; }

  void Step();
  // Moves the playhead and shows that moment. A quiet move calls nobody back.
  void GoTo(double position, bool quiet);
  void Rewind();
  void Complete();
  virtual void Kill();
  // Swaps the goal with the present value, where that means something.
  virtual void Reverse() {}

  Owner target;
  Owner keeper = Owner::Run();
  std::string id;
  float duration;
  float delay = 0;
  int loops = 1;
  LoopType loop_type = LoopType::kRestart;
  Ease ease = Ease::kOutQuad;
  std::optional<Curve> curve;
  bool relative = false;
  bool unscaled = false;
  bool auto_kill = true;
  bool paused = false;
  bool backwards = false;
  bool in_sequence = false;
  Action on_start, on_update, on_loop, on_complete;

 protected:
  // The eased share of the way at a moment of a lap.
  float Progress(float time) const;

 private:
  // Runs once, when the delay is over.
  virtual void Begin() {}
  virtual void Show(float time, bool quiet) = 0;
  // Runs between two laps that go the same way.
  virtual void StartOver() {}

  void ShowLap(float time, bool quiet);
  void Notify(const Action& callback, bool quiet);

  double waited_ = 0;
  double position_ = 0;
  int lap_ = 0;
  bool begun_ = false;
  bool completed_ = false;
  bool killed_ = false;
};

}  // namespace doorstep
