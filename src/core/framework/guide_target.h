#pragma once

namespace doorstep {

// What a component implements so that a step of the tutorial can point at its object. The tap on
// the tutorial's finger arrives here, with the step's id, in place of a real one.
class GuideTarget {
 public:
  virtual void OnGuideTargetClick(int step) = 0;

 protected:
  ~GuideTarget() = default;
};

}  // namespace doorstep
