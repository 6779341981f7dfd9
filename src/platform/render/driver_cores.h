#pragma once

// Private to the platform.

#include <cstddef>
#include <vector>

namespace doorstep {

// Software OpenGL fills pixels on a thread for each core and wakes every one of them three times
// for each pass it is given, whatever the pass holds. A frame of a few figures moving fills too
// little to share out, and on a virtual machine each wake of an idle core costs more than its
// share of the filling; a pan's frame, which fills the whole screen, wants every core. So once
// frames have been small for a while, the driver's threads are kept to a few cores, and they are
// given all of them back before a frame that is not small is drawn.
//
// The driver's threads are known by their names; with none, as on any other driver, this does
// nothing. Only those threads are held: one that the game makes later must not inherit a few cores.
class DriverCores {
 public:
  // The driver's threads share so many cores while frames are small.
  static constexpr size_t kCoresWhileSmall = 2;
  // Small frames in a row before they do: a panel that opens draws small and large frames in turn.
  static constexpr int kSmallFramesBeforeHeld = 30;

  DriverCores();
  // Gives the driver's threads every core again.
  ~DriverCores();
  DriverCores(const DriverCores&) = delete;
  DriverCores& operator=(const DriverCores&) = delete;

  // Before a frame is drawn: whether it is small.
  void BeforeFrame(bool small);
  // Whether the driver's threads are held to a few cores now.
  bool Held() const { return held_; }
  // How many cores each of the driver's threads may run on now, as the system says.
  static std::vector<size_t> ThreadCores();

 private:
  // Sets every thread of the driver's to `cores`. False where there is none.
  bool SetDriverThreads(const std::vector<int>& cores) const;

  // The cores the process may run on, as it began.
  std::vector<int> all_;
  int small_in_a_row_ = 0;
  bool held_ = false;
  // Set once the driver is found to have no threads of its own, or they cannot be held.
  bool given_up_ = false;
};

}  // namespace doorstep
