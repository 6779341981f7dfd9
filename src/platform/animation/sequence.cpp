/*
 * Plays tweens and callbacks along one time line. The Sequence methods place entries by start time
 * in a SequenceState; when that is shown at a time, it rewinds the entries that start later and
 * sends the ones already reached to their own local time. A callback is an entry of no length
 * whose completion runs it. Filling a sequence that has no state throws.
 */
#include <ranges>

#include "platform/animation/tween_state.h"

namespace doorstep {
namespace {

// Does nothing but end, which a sequence turns into a callback.
class Moment : public TweenState {
 public:
  explicit Moment(Owner owner) : TweenState(owner, 0) {}

 private:
  void Show(float, bool) override {}
};

}  // namespace

class SequenceState : public TweenState {
 public:
  explicit SequenceState(Owner owner) : TweenState(owner, 0) { ease = Ease::kLinear; }

  // The tween's own delay is folded into its start: at time 1, with a delay of 0.5 and a length of
  // 2, it starts at 1.5 and the sequence lasts at least 3.5. Endless loops are cut to one, since
  // the duration must be finite.
  void Insert(float time, std::shared_ptr<TweenState> tween) {
    if (!tween) return;
    tween->in_sequence = true;
    if (tween->loops < 0) tween->loops = 1;
    const float start = time + tween->delay;
    duration = std::max(duration, start + static_cast<float>(tween->Length()));
    // The upper bound puts a tween after those with the same start, so equals run in the order
    // they were added.
    const auto place = std::ranges::upper_bound(entries_, start, {}, &Entry::start);
    entries_.insert(place, {start, std::move(tween)});
  }

  void Kill() override {
    TweenState::Kill();
    for (const Entry& entry : entries_) entry.tween->Kill();
  }

  // Where Join puts its tween.
  float last_start = 0;

 private:
  struct Entry {
    float start;
    std::shared_ptr<TweenState> tween;
    bool reached = false;
  };

  void Show(float time, bool quiet) override {
    if (duration > 0) time = Progress(time) * duration;
    TakeBackLaterThan(time);
    // By index, and on copies: a callback may add to the sequence.
    for (size_t i = 0; i < entries_.size() && entries_[i].start <= time && Alive(); ++i) {
      entries_[i].reached = true;
      const Entry entry = entries_[i];
      const double length = entry.tween->Length();
      // At the end of the sequence each tween gets its exact length, so rounding in the
      // subtraction cannot leave one just short of completion.
      const double local = time >= duration ? length : time - entry.start;
      // A tween that has completed is not sent to its end a second time.
      if (local < length || !entry.tween->Completed()) entry.tween->GoTo(local, quiet);
    }
  }

  // A time of -1 lies before any start of zero or more, so the entries reached so far are rewound.
  void StartOver() override { TakeBackLaterThan(-1); }

  // Latest first, so that a property ends up with its earliest value.
  void TakeBackLaterThan(float time) {
    for (Entry& entry : entries_ | std::views::reverse) {
      if (entry.start > time && std::exchange(entry.reached, false)) entry.tween->Rewind();
    }
  }

  std::vector<Entry> entries_;
};

Sequence::Sequence(Owner owner)
    : Tween(TweenState::Start(std::make_shared<SequenceState>(owner))) {}

SequenceState& Sequence::State() const {
  if (!state_) throw std::logic_error("a sequence needs an owner before it can be filled");
  return static_cast<SequenceState&>(*state_);
}

Sequence& Sequence::Append(const Tween& tween) {
  // The old end becomes the start that Join uses. After appending tweens of 1 and 2 seconds,
  // last_start is 1, so a joined tween runs beside the second.
  State().last_start = State().duration;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(State().last_start, tween); }

Sequence& Sequence::Insert(float time, const Tween& tween) {
  State().Insert(time, tween.state_);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // A tween joined after this starts together with the interval, not after it.
  State().last_start = State().duration;
  State().duration += std::max(seconds, 0.f);
  return *this;
}

Sequence& Sequence::AppendCallback(Action callback) {
  State().last_start = State().duration;
  return InsertCallback(State().duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, Action callback) {
  auto moment = std::make_shared<Moment>(State().target);
  moment->on_complete = std::move(callback);
  State().Insert(time, std::move(moment));
  return *this;
}

}  // namespace doorstep
