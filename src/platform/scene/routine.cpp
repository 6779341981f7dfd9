/*
 * Runs coroutines as tasks that are stepped by two passes, one for end-of-frame waits and one for
 * the rest. StartRoutine runs the first step at once; a co_await on a Wait then records in the
 * task which frame to resume and when, and RunPass resumes it once it is due. Stopping merely
 * clears the owner, and the sweep that ends a pass frees the frames.
 */
#include "platform/scene/routine.h"

#include <memory>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"

namespace doorstep {

// A started routine, with the innermost frame that it is waiting in.
struct detail::RoutineTask : Tracked {
  RoutineTask(Owner task_owner, Routine routine)
      : owner(task_owner), root(std::move(routine)), waiting(root.frame_) {
    waiting.promise().task = this;
  }

  bool Alive() const { return owner && !root.frame_.done(); }

  bool Due(bool end_of_frame) const {
    // Sums of steps fall a hair short of round numbers of seconds.
    constexpr double kSlack = 1e-5;
    if (end_of_frame != (wait.kind_ == Wait::Kind::kEndOfFrame)) return false;
    if (end_of_frame) return true;
    // A wait begun in this frame is not due before the next one, even for Seconds(0).
    if (wait_frame == Clock::Frame()) return false;
    switch (wait.kind_) {
      case Wait::Kind::kScaledTime:
        // With until_ at 10.5 and the clock at 10.499995, adding 0.00001 passes 10.5, so the
        // routine does not lose a frame.
        return Clock::Now() + kSlack >= wait.until_;
      case Wait::Kind::kRealTime:
        return Clock::RealNow() + kSlack >= wait.until_;
      case Wait::Kind::kCondition:
        return wait.condition_();
      default:
        return true;
    }
  }

  void Resume() {
    waiting.resume();
    if (root.frame_.done()) root.await_resume();
  }

  Owner owner;  // Nobody, once it is stopped.
  Routine root;
  // Declared after root, since the constructor reads it from root's frame once the routine has
  // moved in.
  Routine::Frame waiting;
  Wait wait{Wait::Kind::kFrame};
  int64_t wait_frame = 0;
};

namespace {

using detail::RoutineTask;

// Tasks are freed only between passes, so that no frame is destroyed while it runs.
struct Tasks : std::vector<std::unique_ptr<RoutineTask>> {};

void RunPass(bool end_of_frame) {
  Tasks& tasks = PerRun<Tasks>();
  // The count is taken first, so a routine started during the pass, which has already run its
  // first step, is left for a later one.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    RoutineTask& task = *tasks[i];
    const bool sound = Guarded("routine", [&] {
      if (task.Alive() && task.Due(end_of_frame)) task.Resume();
    });
    if (!sound) task.owner = {};
  }
  // The destructors of a routine's locals may start or stop others, so the list stays whole.
  for (size_t i = tasks.size(); i-- > 0;) {
    if (tasks[i]->Alive()) continue;
    // Destroyed at the end of the iteration, after the erase. What its destruction starts is
    // appended, beyond the indices still to be visited.
    const std::unique_ptr<RoutineTask> ended = std::move(tasks[i]);
    tasks.erase(tasks.begin() + i);
  }
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
  const promise_type& promise = frame.promise();
  // A stopped routine does not go back into its caller, and the root has none; either way control
  // returns to whoever resumed the task.
  if (promise.caller && promise.task->owner) return promise.caller;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  frame_.promise().caller = caller;
  frame_.promise().task = caller.promise().task;
  return frame_;
}

void Routine::await_resume() const {
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
  RoutineTask& task = *frame.promise().task;
  task.waiting = frame;
  task.wait = std::move(*this);
  task.wait_frame = Clock::Frame();
}

Wait NextFrame() { return Wait(Wait::Kind::kFrame); }
Wait EndOfFrame() { return Wait(Wait::Kind::kEndOfFrame); }
Wait Seconds(float seconds) { return Wait(Wait::Kind::kScaledTime, Clock::Now() + seconds); }
Wait RealSeconds(float seconds) { return Wait(Wait::Kind::kRealTime, Clock::RealNow() + seconds); }

Wait Until(std::function<bool()> condition) {
  return Wait(Wait::Kind::kCondition, 0, std::move(condition));
}

Wait While(std::function<bool()> condition) { return Until(std::not_fn(std::move(condition))); }

RoutineHandle::operator bool() const { return task_ && task_->Alive(); }

void RoutineHandle::Stop() {
  if (task_) task_->owner = {};
}

Wait RoutineHandle::operator co_await() const {
  // The condition holds a copy, as it is kept in the waiting task and can outlive this handle. An
  // empty handle counts as ended.
  return Until([handle = *this] { return !handle; });
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
  if (!owner) return {};
  RoutineTask& task = *PerRun<Tasks>().emplace_back(new RoutineTask(owner, std::move(routine)));
  Guarded("routine", [&] { task.Resume(); });
  return RoutineHandle(&task);
}

void StopRoutines(Owner owner) {
  for (const auto& task : PerRun<Tasks>()) {
    if (task->owner == owner) task->owner = {};
  }
}

void StepRoutines() { RunPass(false); }
void StepEndOfFrameRoutines() { RunPass(true); }

void DropRoutines() {
  // Without an owner no task is alive, so the pass below resumes none of them and just sweeps.
  for (const auto& task : PerRun<Tasks>()) task->owner = {};
  RunPass(true);
}

}  // namespace doorstep
