#include "platform/animation/clip_player.h"

#include "platform/animation/object_clip.h"
#include "platform/base/clock.h"

namespace doorstep {

void ClipPlayer::Play(std::string_view path) {
  const ObjectClip* clip = ObjectClip::Load(path);
  if (!clip) return;
  clip_ = clip;
  setters_.clear();
  for (const ObjectClip::Track& track : clip->tracks) {
    const Ref<Object> target = track.path.empty() ? ObjectRef() : GetObject().Search(track.path);
    if (!target) Fault("The clip '{}' finds no '{}' in {}", path, track.path, GetObject().Path());
    setters_.push_back(target ? BindProperty(*target, track.property) : nullptr);
  }
  time_ = 0;
  next_event_ = 0;
  ++plays_;
  playing_ = true;
  if (ActiveAndEnabled()) StartStepping();
  Show();
}

void ClipPlayer::Stop() {
  playing_ = false;
  StopStepping();
}

float ClipPlayer::Length() const { return clip_ ? clip_->length : 0; }

void ClipPlayer::OnEnable() {
  if (playing_) {
    StartStepping();
  } else if (auto_play_ && !authored_->empty()) {
    Play();
  }
}

std::string ClipPlayer::Describe() const {
  return fmt::format("\"{}\" playing '{}'", ObjectName(), *authored_);
}

void ClipPlayer::Step() {
  time_ += (unscaled_ ? Clock::UnscaledDelta() : Clock::Delta()) * std::max(*speed_, 0.f);
  while (time_ + kClipSlack >= clip_->length) {
    const float beyond = std::max(time_ - clip_->length, 0.f);
    time_ = clip_->length;
    if (!ShowAndAnnounce()) return;
    if (!clip_->loop) {
      Stop();
      return on_end.Emit(clip_->name);
    }
    time_ = beyond;
    next_event_ = 0;
  }
  ShowAndAnnounce();
}

bool ClipPlayer::ShowAndAnnounce() {
  const uint32_t play = plays_;
  const auto undisturbed = [&] { return playing_ && plays_ == play; };
  Show();
  while (undisturbed() && next_event_ < clip_->events.size() &&
         clip_->events[next_event_].time <= time_ + kClipSlack) {
    on_event.Emit(clip_->events[next_event_++].name);
  }
  return undisturbed();
}

void ClipPlayer::Show() {
  // On copies: switching an object on runs hooks, which may start another clip.
  for (size_t i = 0; i < setters_.size(); ++i) {
    Call(setters_[i], clip_->tracks[i].keys.Evaluate(time_));
  }
}

REGISTER_COMPONENT(ClipPlayer);

}  // namespace doorstep
