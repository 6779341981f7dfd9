#pragma once

#include <string>

namespace doorstep {

// The moments of a frame at which the engine moves animations on.
enum class AnimationPhase { kAnimators, kClips, kSkeletons };

// Steps everything that has joined the phase, in the order of joining. What joins meanwhile waits
// for the next frame.
void StepAnimations(AnimationPhase phase);

// The base of the components that StepAnimations drives.
class Stepped {
 public:
  Stepped(const Stepped&) = delete;
  Stepped& operator=(const Stepped&) = delete;

 protected:
  explicit Stepped(AnimationPhase phase) : phase_(phase) {}
  virtual ~Stepped() { StopStepping(); }

  void StartStepping();
  void StopStepping();
  bool IsStepping() const { return index_ >= 0; }

 private:
  friend void StepAnimations(AnimationPhase phase);

  virtual void Step() = 0;
  // What a fault out of Step names: the object, and where it was.
  virtual std::string Describe() const = 0;

  AnimationPhase phase_;
  int index_ = -1;
};

}  // namespace doorstep
