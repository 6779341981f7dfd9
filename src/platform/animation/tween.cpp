/*
 * Adjusts and steers a tween through a handle that shares its state. Setters and controls go
 * through With, which passes over an empty or ended handle and returns the same tween, so that
 * calls chain. Settings only change the state, while From, Rewind, Restart and Complete can also
 * move what is shown.
 */
#include "platform/animation/tween.h"

#include "platform/animation/tween_state.h"

namespace doorstep {

template <class F>
Tween Tween::With(F change) const {
  // On a copy: a callback that the change sets off may overwrite this handle.
  const Tween self = *this;
  if (self) change(*self.state_);
  return self;
}

Tween::operator bool() const { return state_ && state_->Alive(); }

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& tween) {
    tween.ease = ease;
    // Progress prefers a curve to an ease, so a curve set earlier has to go.
    tween.curve.reset();
  });
}

Tween Tween::SetEase(const Curve& curve) const {
  return With([&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return With([&](TweenState& tween) {
    // Zero counts as one loop, and a negative number is kept and means endless.
    tween.loops = loops == 0 ? 1 : loops;
    tween.loop_type = type;
  });
}

Tween Tween::SetId(std::string id) const {
  return With([&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::SetUnscaled(bool unscaled) const {
  return With([&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::SetAutoKill(bool auto_kill) const {
  return With([&](TweenState& tween) { tween.auto_kill = auto_kill; });
}

Tween Tween::SetRelative() const {
  return With([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::From() const {
  // A property tween reads the relative setting here, so SetRelative must come before From in the
  // chain to count.
  return With([](TweenState& tween) { tween.Reverse(); });
}

Tween Tween::OwnedBy(Owner owner) const {
  return With([&](TweenState& tween) { tween.keeper = owner; });
}

Tween Tween::OnStart(Action callback) const {
  return With([&](TweenState& tween) { tween.on_start = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
  return With([&](TweenState& tween) { tween.on_update = std::move(callback); });
}

Tween Tween::OnLoop(Action callback) const {
  return With([&](TweenState& tween) { tween.on_loop = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
  return With([&](TweenState& tween) { tween.on_complete = std::move(callback); });
}

Tween Tween::Pause() const {
  return With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
  // A tween resting at its end stays paused unless it is to run backwards; anywhere else it goes
  // on.
  With([](TweenState& tween) { tween.paused = tween.Completed() && !tween.backwards; });
}

void Tween::PlayForward() const {
  With([](TweenState& tween) { tween.backwards = false; }).Play();
}

void Tween::PlayBackwards() const {
  With([](TweenState& tween) { tween.backwards = true; }).Play();
}

void Tween::Rewind() const {
  With([](TweenState& tween) { tween.Rewind(); }).Pause();
}

void Tween::Restart() const {
  // Rewinding clears the completed mark, without which Play would leave a finished tween paused.
  With([](TweenState& tween) { tween.Rewind(); }).PlayForward();
}

void Tween::Complete() const {
  With([](TweenState& tween) { tween.Complete(); });
}

void Tween::Kill(bool complete) const {
  With([&](TweenState& tween) {
    // Completing comes first, because Kill drops the callbacks.
    if (complete) tween.Complete();
    tween.Kill();
  });
}

bool Tween::IsPlaying() const { return *this && !state_->paused; }

// Infinity for an endless tween, unless its loop takes no time.
float Tween::Duration() const { return state_ ? static_cast<float>(state_->Length()) : 0; }

float Tween::Elapsed() const { return state_ ? static_cast<float>(state_->Position()) : 0; }

Wait Tween::operator co_await() const {
  // The copied handle keeps the state alive for the test. A tween without auto-kill ends the wait
  // by completing.
  return Until([tween = *this] { return !tween || tween.state_->Completed(); });
}

}  // namespace doorstep
