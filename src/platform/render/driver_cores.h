#pragma once

// Private to the platform.

#include <chrono>
#include <cstddef>
#include <vector>

namespace doorstep {

// Software OpenGL fills pixels on a thread for each core and wakes every one of them three times
// for each pass it is given, whatever the pass holds. A frame of a few figures moving fills too
// little to share out, and on a virtual machine each wake of an idle core costs more than its
// share of the filling; a pan's frame, which fills the whole screen, wants every core. So once
// frames have been small for a while, the driver's threads are kept to one core, not the game's
// thread's, and they are given all of them back before a frame that is not small is drawn. On one
// core a pass wakes the threads there, where waking costs least; if another program keeps that
// core busy, a frame drawn so takes long, and the threads are given more cores until frames are
// quick again, and fewer again once they have been quick a while.
//
// The driver's threads are known by their names; with none, as on any other driver, this does
// nothing. Only those threads are held: one that the game makes later must not inherit a few cores.
class DriverCores {
 public:
  // The driver's threads share so many cores while frames are small, at first and at most.
  static constexpr size_t kFewestCoresWhileSmall = 1;
  static constexpr size_t kMostCoresWhileSmall = 4;
  // A small frame that took longer than this to draw and show, held so, widens the hold: well
  // within a frame's time, and over what a small frame takes on a free core even under heavy snow.
  static constexpr std::chrono::milliseconds kSlowFrame{11};
  // Held frames in a row, none of them slow, before the hold narrows again.
  static constexpr int kQuickFramesBeforeNarrowed = 600;
  // Small frames in a row before the threads are held: a panel that opens draws small and large
  // frames in turn.
  static constexpr int kSmallFramesBeforeHeld = 30;

  // Past so many threads, each more costs every pass of a still frame its wakes, however little
  // the pass fills, and a pan is no quicker for it, even beside six busy cores.
  static constexpr unsigned kMostDriverThreads = 8;
  // Before the driver starts: has it make at most `kMostDriverThreads` threads, unless the player
  // has set their number.
  static void LimitDriverThreads();

  DriverCores();
  // Gives the driver's threads every core again.
  ~DriverCores();
  DriverCores(const DriverCores&) = delete;
  DriverCores& operator=(const DriverCores&) = delete;

  // Before a frame is drawn: whether it is small.
  void BeforeFrame(bool small);
  // Once it has been drawn and shown, in `took`.
  void AfterFrame(std::chrono::steady_clock::duration took);
  // Whether the driver's threads are held to a few cores now, and to how many.
  bool Held() const { return held_; }
  size_t CoresHeldTo() const { return held_ ? cores_while_small_ : all_.size(); }
  // How many cores each of the driver's threads may run on now, as the system says.
  static std::vector<size_t> ThreadCores();

 private:
  // Holds the driver's threads to `cores_while_small_` cores, or gives them all back.
  void Hold(bool hold);
  // Sets every thread of the driver's to `cores`. False where there is none.
  bool SetDriverThreads(const std::vector<int>& cores) const;

  // The cores the process may run on, as it began.
  std::vector<int> all_;
  int small_in_a_row_ = 0;
  bool held_ = false;
  size_t cores_while_small_ = kFewestCoresWhileSmall;
  // Whether the frame being drawn is drawn held; and held frames since the hold last widened or
  // narrowed, none of them slow.
  bool drawing_held_ = false;
  int quick_in_a_row_ = 0;
  // Set once the driver is found to have no threads of its own, or they cannot be held.
  bool given_up_ = false;
};

}  // namespace doorstep
