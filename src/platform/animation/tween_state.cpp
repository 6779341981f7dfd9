#include "platform/animation/tween_state.h"

#include <limits>

#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"

namespace doorstep {
namespace {

// Thirty steps of a sixtieth must make half a second, however they round.
constexpr double kSlack = 1e-5;

// In order of creation, so that the later of two tweens on one property has the last word.
struct RunningTweens {
  ~RunningTweens() {
    // A callback may hold its own tween.
    for (const auto& tween : all) tween->Kill();
  }

  std::vector<std::shared_ptr<TweenState>> all;
};

// Tweens that the action starts are left alone.
template <class F>
void ForEachTween(F action) {
  auto& all = PerRun<RunningTweens>().all;
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    TweenState& tween = *all[i];
    if (tween.Alive() && !tween.in_sequence) action(tween);
  }
}

}  // namespace

Tween TweenState::Start(std::shared_ptr<TweenState> state) {
  PerRun<RunningTweens>().all.push_back(state);
  return Tween(std::move(state));
}

double TweenState::Length() const {
  if (duration == 0) return 0;
  return loops < 0 ? std::numeric_limits<double>::infinity() : double{duration} * loops;
}

void TweenState::Step() {
  if (paused) return;
  double delta = unscaled ? Clock::UnscaledDelta() : Clock::Delta();
  if (backwards) {
    if (begun_) GoTo(position_ - delta, true);
    paused = position_ == 0;
    return;
  }
  if (waited_ < delay) {
    waited_ += delta;
    if (waited_ + kSlack < delay) return;
    delta = std::max(waited_ - delay, 0.0);
    waited_ = delay;
  }
  GoTo(position_ + delta, false);
}

void TweenState::GoTo(double position, bool quiet) {
  if (!Alive()) return;
  if (!std::exchange(begun_, true)) {
    Begin();
    Notify(on_start, quiet);
  }
  const bool at_end = position + kSlack >= Length();
  const double goal = at_end ? Length() : std::max(position, 0.0);
  const int lap = at_end ? std::max(loops, 1) - 1 : duration > 0 ? int(goal / duration) : 0;
  position_ = goal;

  // A callback may kill this tween, or move its playhead.
  const auto undisturbed = [&] { return Alive() && position_ == goal; };
  while (lap_ < lap && undisturbed()) {
    ShowLap(duration, quiet);
    if (!undisturbed()) return;
    ++lap_;
    if (loop_type == LoopType::kRestart) StartOver();
    Notify(on_loop, quiet);
  }
  if (!undisturbed()) return;
  lap_ = lap;
  // A tween of no length is at its start only before its time.
  const float idle = position < 0 ? -1.f : 0.f;
  ShowLap(duration == 0 ? idle : at_end ? duration : float(goal - double{duration} * lap), quiet);
  Notify(on_update, quiet);
  if (!undisturbed()) return;

  const bool was_completed = std::exchange(completed_, at_end);
  if (!completed_ || was_completed || quiet) return;
  if (in_sequence) return Notify(on_complete, false);
  // Ended first, so that the callback finds it ended and may start it again.
  const Action callback = on_complete;
  paused = true;
  if (auto_kill) Kill();
  if (callback) Guarded("tween callback", callback);
}

void TweenState::ShowLap(float time, bool quiet) {
  const bool returning = loop_type == LoopType::kYoyo && lap_ % 2 == 1;
  Show(returning ? duration - time : time, quiet || returning);
}

void TweenState::Notify(const Action& callback, bool quiet) {
  if (callback && !quiet && Alive()) Guarded("tween callback", Action(callback));
}

float TweenState::Progress(float time) const {
  const float share = duration > 0 ? time / duration : time < 0 ? 0 : 1;
  return curve ? curve->Evaluate(share * curve->Length()) : Eased(ease, share);
}

void TweenState::Rewind() {
  if (begun_) GoTo(-1, true);
  waited_ = 0;
}

void TweenState::Complete() {
  if (loops >= 0) GoTo(Length(), false);
}

void TweenState::Kill() {
  killed_ = true;
  on_start = on_update = on_loop = on_complete = nullptr;
}

void Tweens::Kill(Owner target, bool complete) {
  ForEachTween([&](TweenState& tween) {
    if (tween.target != target && tween.keeper != target) return;
    if (complete) tween.Complete();
    tween.Kill();
  });
}

void Tweens::Kill(std::string_view id) {
  ForEachTween([&](TweenState& tween) {
    if (!id.empty() && tween.id == id) tween.Kill();
  });
}

bool Tweens::IsTweening(Owner target) {
  bool found = false;
  ForEachTween([&](TweenState& tween) { found |= tween.target == target && !tween.paused; });
  return found;
}

void Tweens::Step() {
  ForEachTween([](TweenState& tween) {
    if (!Guarded("tween", [&] { tween.Step(); })) tween.Kill();
  });
  std::erase_if(PerRun<RunningTweens>().all, [](const auto& tween) {
    if (!tween->Alive()) tween->Kill();
    return !tween->Alive() || tween->in_sequence;
  });
}

}  // namespace doorstep
