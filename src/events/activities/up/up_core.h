// The count of one upgrade race against its thresholds: plain arithmetic, with no scene.
#pragma once

#include <vector>

namespace doorstep {

class UpCore {
 public:
  // The count starts capped at the last threshold.
  UpCore(std::vector<int> levels, int count);

  struct Step {
    int before = 0;
    int after = 0;
    // The positions of the thresholds crossed, in order.
    std::vector<int> crossed;
  };
  // Nothing changes once the count is at the last threshold.
  Step Add(int val);

  int CurrLevel() const { return curr_level_; }
  // The first threshold greater than the count, or the last one.
  int CurrIndex() const;
  int CurrTarget() const;
  bool IsMax() const { return curr_level_ >= max_; }
  const std::vector<int>& Levels() const { return levels_; }

 private:
  std::vector<int> levels_;
  int curr_level_ = 0;
  int max_ = 0;
};

}  // namespace doorstep
