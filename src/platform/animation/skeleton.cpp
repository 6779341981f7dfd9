/*
 * Advances the clips on a skeleton's tracks, poses the rig from them and draws it. Step moves each
 * track on through Advance, which fires events and starts queued clips; changes to a track's clip
 * or time clear posed_, and CurrentPose rebuilds the pose when it is next wanted. Handlers run in
 * the middle of Advance and may replace the clip or destroy the component, so it checks for both
 * after calling them. Begin is the one way for a clip to enter or leave a track, and it raises the
 * change count that these checks compare.
 */
#include "platform/animation/skeleton.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/render/painter.h"
#include "platform/scene/attributes.h"
#include "platform/scene/object.h"

namespace doorstep {

void Skeleton::LoadSkeleton(const Attributes& attributes) {
  // The rig comes first: SetRig clears the tracks and the skin, and the names below are looked up
  // in it.
  if (const auto path = attributes.Find("rig")) SetRig(*path);
  if (const auto skin = attributes.Find("skin")) SetSkin(*skin);
  const auto then = attributes.Find("then");
  // With a `then`, the first clip must end to let it follow, so looping is off unless asked for.
  const bool loop = attributes.Get("loop", !then);
  if (const auto first = attributes.Find("animation")) SetAnimation(0, *first, loop);
  if (then) AddAnimation(0, *then, true);
  attributes.Read("timeScale", time_scale_);
  attributes.Read("unscaled", unscaled_);
  if (attributes.Get("flip", false)) scale_x_ = -1;
}

void Skeleton::SetRig(const Rig* rig) {
  // The tracks and slot colours go with the old rig, because they hold its clips and are indexed
  // by its slots.
  ClearTracks();
  SetSlotsToSetupPose();
  rig_ = rig;
  Object::MarkSceneChanged();
  skin_ = nullptr;
  skin_name_.clear();
  if (rig && !rig->FirstSkin().empty()) SetSkin(rig->FirstSkin());
}

// The pose does not depend on the skin, so posed_ stays as it is; DrawPose notices the new skin by
// itself.
void Skeleton::SetSkin(std::string_view name) {
  if (!HasSkin(name)) return ReportMissing("skin", name);
  skin_ = rig_->FindSkin(name);
  skin_name_ = name;
}

float Skeleton::Duration(std::string_view name) const {
  const RigClip* clip = RequireClip(name);
  return clip ? clip->duration : 0;
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  if (const RigClip* clip = RequireClip(name)) {
    // Begin carries the queue over, so it has to be emptied first.
    tracks_.at(track).queue.clear();
    Begin(tracks_[track], {clip, loop});
  }
}

void Skeleton::AddAnimation(int track, std::string_view name, bool loop) {
  if (!tracks_.at(track).clip) return SetAnimation(track, name, loop);
  if (const RigClip* clip = RequireClip(name)) tracks_[track].queue.push_back({clip, loop});
}

void Skeleton::PlayThenLoop(std::string_view first, std::string_view looped) {
  Play(first);
  AddAnimation(0, looped, true);
}

void Skeleton::Play(std::string_view name, Owner owner, Action on_end) {
  Play(name);
  // Set after Play, since Begin clears on_end. The check for the name keeps an unknown clip from
  // leaving the callback on whatever was already playing.
  if (HasAnimation(name) && on_end) tracks_[0].on_end = Bind(owner, std::move(on_end));
}

void Skeleton::ClearTrack(int track) {
  tracks_.at(track).queue.clear();
  Begin(tracks_[track], {nullptr, false});
}

void Skeleton::ClearTracks() {
  for (int track = 0; track < kTracks; ++track) ClearTrack(track);
}

const std::string& Skeleton::AnimationName(int track) const {
  static const std::string kNoName;
  return tracks_.at(track).clip ? tracks_[track].clip->name : kNoName;
}

float Skeleton::TrackTime(int track) const {
  const Track& state = tracks_.at(track);
  return state.clip ? state.laps * state.clip->duration + state.time : 0;
}

void Skeleton::SetTrackTime(int track, float seconds) {
  Track& state = tracks_.at(track);
  if (!state.clip) return;
  const float duration = state.clip->duration;
  // On a looping clip of 1 second, 2.5 gives 2 laps and a time of 0.5; a clip that does not loop
  // is clamped to its end. The reader accepts no clip without a positive duration, so the division
  // holds.
  state.laps = state.loop ? static_cast<int>(std::max(seconds, 0.f) / duration) : 0;
  state.time = std::clamp(seconds - state.laps * duration, 0.f, duration);
  state.ended = false;
  const auto& events = state.clip->events;
  // The first event at or after the new time is next: earlier ones are skipped, while one at
  // exactly this time still fires.
  state.next_event =
      std::ranges::lower_bound(events, state.time, {}, &ClipEvent::time) - events.begin();
  ++state.changes;
  posed_ = false;
}

void Skeleton::Begin(Track& track, Queued next) {
  // The fields not named here return to their defaults, so time, laps and speed start afresh. The
  // new value is complete before it is assigned, which lets it draw on the old track.
  track = {.clip = next.clip,
           .loop = next.loop,
           .changes = track.changes + 1,
           .queue = std::move(track.queue),
           .on_end = nullptr};
  posed_ = false;
}

void Skeleton::Step() {
  const float seconds = (unscaled_ ? Clock::UnscaledDelta() : Clock::Delta()) * time_scale_;
  if (seconds <= 0) return;
  // A clip advancing is a change of the scene, within the rig's reach; one that has ended holds
  // its pose.
  if (std::ranges::any_of(tracks_, [](const Track& track) {
        return track.clip && (!track.ended || !track.queue.empty());
      })) {
    Object::MarkPoseChanged();
  }
  for (Track& track : tracks_) {
    // False means that a handler destroyed the skeleton, so not even tracks_ may be touched again.
    if (track.clip && !Advance(track, seconds)) return;
  }
}

// Loops because one step can cross the end of a lap or clip. With a looping clip of 1 second at
// 0.9 and a step of 0.3, the first pass ends the lap and leaves 0.2, and the second brings the new
// lap to 0.2.
bool Skeleton::Advance(Track& track, float seconds) {
  // A copy on the stack, which can still be asked about the host when the member has gone with the
  // skeleton.
  const Owner host = host_;
  float left = seconds * std::max(track.speed, 0.f);
  while (true) {
    if (track.ended) {
      if (track.queue.empty()) return true;
      Begin(track, track.queue.front());
      track.queue.erase(track.queue.begin());
    }
    const RigClip& clip = *track.clip;
    // Read after Begin, which raises the count itself.
    const uint32_t changes = track.changes;
    const auto interrupted = [&] { return !host || track.changes != changes; };

    const float reached = track.time + left;
    // A time within the slack of the end counts as the end, so rounding does not cost an extra
    // step. That can make reached smaller than the duration, hence the max below.
    const bool lap_over = reached + kClipSlack >= clip.duration;
    track.time = lap_over ? clip.duration : reached;
    posed_ = false;
    while (track.next_event < clip.events.size() &&
           clip.events[track.next_event].time <= track.time + kClipSlack) {
      // The index moves on before the handlers run, so nothing is written to the track after they
      // may have destroyed it.
      on_event.Emit(clip.events[track.next_event++].name);
      if (interrupted()) return bool(host);
    }
    if (!lap_over) return true;

    left = std::max(reached - clip.duration, 0.f);
    track.ended = !track.loop;
    if (track.on_end) {
      // Taken out of the track before the call, so it runs once and may itself start a clip with a
      // new on_end. on_complete still follows for the old clip, whose data belongs to the rig and
      // not to the track.
      Guarded("skeleton callback", std::exchange(track.on_end, nullptr));
      if (!host) return false;
    }
    on_complete.Emit(clip.name);
    if (interrupted()) return bool(host);

    if (!track.queue.empty()) {
      // Ends a looping clip too, so that the next pass takes the queued one with the time left
      // over.
      track.ended = true;
    } else if (track.loop) {
      ++track.laps;
      track.time = 0;
      track.next_event = 0;
    }
    // A handler that hid the figure has stopped it too.
    if (!IsStepping()) return true;
  }
}

Color Skeleton::SlotColor(std::string_view slot) const {
  const int index = RequireSlot(slot);
  return index == Rig::kNone || slot_colors_.empty() ? kWhite : slot_colors_[index];
}

void Skeleton::SetSlotColor(std::string_view slot, Color color) {
  const int index = RequireSlot(slot);
  if (index == Rig::kNone) return;
  // White is neutral in the product, so slots without a colour of their own look as before;
  // colours already set are kept.
  slot_colors_.resize(rig_->Slots().size(), kWhite);
  slot_colors_[index] = color;
}

const Pose& Skeleton::CurrentPose() const {
  if (!rig_) throw std::logic_error("a skeleton with no rig has no pose");
  if (!std::exchange(posed_, true)) {
    pose_.Reset(*rig_);
    // Track 1 is applied after track 0 and so wins where both have keys.
    for (const Track& track : tracks_) {
      if (track.clip) pose_.Apply(*track.clip, track.time);
    }
    pose_.Finish();
  }
  return pose_;
}

Pose::Bone Skeleton::BonePose(std::string_view name) const {
  if (HasBone(name)) return CurrentPose().Bones()[rig_->FindBone(name)];
  ReportMissing("bone", name);
  return {Vec2(0), 0, Vec2(1), {}};
}

Affine Skeleton::BoneToWorld(std::string_view name) const {
  return MirroredToWorld() * BonePose(name).to_rig;
}

// The mirroring is the right-hand factor, so it acts in the rig's own space, about its origin,
// before the placement in the world.
Affine Skeleton::MirroredToWorld() const { return RigToWorld() * Affine{.x = {scale_x_, 0}}; }

Rect Skeleton::ReachInWorld() const {
  const Vec2 reach(rig_ ? rig_->Reach() : 0);
  return MirroredToWorld().Bounds({-reach, reach});
}

void Skeleton::DrawPose(Painter& painter, const Paint& paint) const {
  if (!rig_) return;
  const Pose& pose = CurrentPose();
  const Affine to_world = MirroredToWorld();
  // The remembered pictures hold for one rig and skin; a change of either drops them all.
  if (pictures_rig_ != rig_ || pictures_skin_ != skin_ || pictures_.size() != pose.Slots().size()) {
    pictures_.assign(pose.Slots().size(), {});
    pictures_rig_ = rig_;
    pictures_skin_ = skin_;
  }
  for (int index : pose.DrawOrder()) {
    const Pose::Slot& slot = pose.Slots()[index];
    Paint tinted = paint;
    tinted.color = paint.color * slot.color * (slot_colors_.empty() ? kWhite : slot_colors_[index]);
    if (slot.attachment == Rig::kNone || tinted.color.a <= 0) continue;
    PictureOf& known = pictures_[index];
    // A fresh entry holds kNone, which never gets this far, so a slot's first drawing looks its
    // picture up. A null result is remembered as well.
    if (known.attachment != slot.attachment) {
      known = {slot.attachment, rig_->Picture(skin_, slot.attachment)};
    }
    if (const Sprite* picture = known.picture) {
      const Rig::Slot& rest = rig_->Slots()[index];
      Affine placed = to_world * pose.Bones()[rest.bone].to_rig;
      // A negative determinant means that the picture would come out mirrored; turning its x axis
      // round undoes that and leaves its origin in place.
      if (rest.readable && placed.Determinant() < 0) placed.x = -placed.x;
      painter.DrawSprite(*picture, placed, tinted);
    }
  }
}

const RigClip* Skeleton::RequireClip(std::string_view name) const {
  const RigClip* clip = rig_ ? rig_->FindClip(name) : nullptr;
  if (!clip) ReportMissing("animation", name);
  return clip;
}

int Skeleton::RequireSlot(std::string_view name) const {
  const int slot = rig_ ? rig_->FindSlot(name) : Rig::kNone;
  if (slot == Rig::kNone) ReportMissing("slot", name);
  return slot;
}

std::string Skeleton::Describe() const {
  return fmt::format("the rig '{}' playing '{}'", rig_ ? rig_->Path() : "", AnimationName(0));
}

void Skeleton::ReportMissing(std::string_view kind, std::string_view name) const {
  Fault("The rig '{}' has no {} '{}'", rig_ ? rig_->Path() : "", kind, name);
}

}  // namespace doorstep
