#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/base/ref.h"

namespace doorstep {

namespace detail {
struct RoutineTask;
}

// Work that waits across frames, written as a coroutine:
//
//   Routine Door::SwingShut(float delay) {
//     co_await Seconds(delay);
//     co_await Until([&] { return doorway_.empty(); });
//     co_await Creak();  // Another routine, run as part of this one.
//   }
//
// Take parameters by value, and never make one from a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::RoutineTask* task = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend struct detail::RoutineTask;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// What a routine waits for. Every wait lasts at least until the next frame, but for EndOfFrame and
// a condition that holds already.
class Wait {
 public:
  enum class Kind { kFrame, kEndOfFrame, kScaledTime, kRealTime, kCondition };

  explicit Wait(Kind kind, double until = 0, std::function<bool()> condition = {})
      : kind_(kind), until_(until), condition_(std::move(condition)) {}

  bool await_ready() const { return kind_ == Kind::kCondition && condition_(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

 private:
  friend struct detail::RoutineTask;

  Kind kind_;
  double until_;
  std::function<bool()> condition_;
};

Wait NextFrame();
// After the frame is drawn.
Wait EndOfFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

// A routine that was started. It tests false once the routine has ended, and can be awaited.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<detail::RoutineTask> task) : task_(task) {}

  explicit operator bool() const;
  // A routine that stops itself runs on to its next wait.
  void Stop();
  Wait operator co_await() const;

 private:
  Ref<detail::RoutineTask> task_;
};

// Runs the first step inside the call. The routine vanishes with its owner; an exception out of it
// is a fault. Components have their own StartRoutine.
RoutineHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(Owner owner);

// The engine's calls, once a frame each.
void StepRoutines();
void StepEndOfFrameRoutines();
// Frees every routine, as the run ends.
void DropRoutines();

}  // namespace doorstep
