#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/pose.h"
#include "platform/animation/stepped.h"
#include "platform/base/signal.h"

namespace doorstep {

class Attributes;
class Painter;
struct Paint;

// A rig in motion: what SkeletonAnimation (in the world) and SkeletonGraphic (on a canvas) share.
// Game logic waits for its events, so its two tracks advance whenever the component is enabled,
// seen or not; the pose is worked out only when it is drawn or asked for. Track 1 plays over
// track 0. A handler may start another clip or destroy the object. An unknown clip, skin, slot or
// bone is a fault and changes nothing; the Has functions ask quietly.
//
// Attributes: rig, skin, animation, loop (true), then (a clip that loops after `animation` has
// played once), timeScale, flip, unscaled.
class Skeleton : private Stepped {
 public:
  static constexpr int kTracks = 2;

  // These give the name of the event, or of the clip. A clip completes at the end of every lap,
  // and never by being replaced.
  Signal<const std::string&> on_event;
  Signal<const std::string&> on_complete;

  const Rig* CurrentRig() const { return rig_; }
  // Starts afresh: no clips, the first skin and no slot colours.
  void SetRig(const Rig* rig);
  void SetRig(std::string_view path) { SetRig(Rig::Load(path)); }

  bool HasSkin(std::string_view name) const { return rig_ && rig_->FindSkin(name); }
  void SetSkin(std::string_view name);
  const std::string& SkinName() const { return skin_name_; }

  bool HasAnimation(std::string_view name) const { return rig_ && rig_->FindClip(name); }
  // In seconds, at normal speed.
  float Duration(std::string_view name) const;

  // Replaces the track's clip and all that was queued behind it.
  void SetAnimation(int track, std::string_view name, bool loop);
  // Queues a clip. It starts when the one before it ends, or ends a lap; on an empty track at once.
  void AddAnimation(int track, std::string_view name, bool loop);
  // The same on track 0.
  void Play(std::string_view name) { SetAnimation(0, name, false); }
  void Loop(std::string_view name) { SetAnimation(0, name, true); }
  void PlayThenLoop(std::string_view first, std::string_view looped);
  // Plays once and then calls back, unless the clip is replaced first or the owner is gone.
  void Play(std::string_view name, Owner owner, Action on_end);
  void ClearTrack(int track);
  void ClearTracks();

  // A clip that has ended stays current, holding its last pose. An empty track gives "".
  const std::string& AnimationName(int track = 0) const;
  bool IsLooping(int track = 0) const { return tracks_.at(track).clip && tracks_[track].loop; }
  // Whether the track has a clip that has not ended.
  bool IsPlaying(int track = 0) const { return tracks_.at(track).clip && !tracks_[track].ended; }
  // Seconds since the clip began, earlier laps included. Setting it fires nothing that it skips.
  float TrackTime(int track = 0) const;
  void SetTrackTime(int track, float seconds);
  // The speed of the track's present clip alone.
  void SetTrackSpeed(int track, float speed) { tracks_.at(track).speed = speed; }

  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
  // -1 mirrors the figure, but not the object's children.
  float ScaleX() const { return scale_x_; }
  void SetScaleX(float scale) { scale_x_ = scale; }

  // A slot's colour multiplies what the clips give it.
  Color SlotColor(std::string_view slot) const;
  void SetSlotColor(std::string_view slot, Color color);
  // Takes the slot colours away again.
  void SetSlotsToSetupPose() { slot_colors_.clear(); }

  bool HasBone(std::string_view name) const { return rig_ && rig_->FindBone(name) != Rig::kNone; }
  // From the bone's own coordinates to the world's.
  Affine BoneToWorld(std::string_view name) const;
  Vec2 BoneWorldPosition(std::string_view name) const { return BoneToWorld(name).origin; }
  // The bone's own rotation and scale, apart from its parents'.
  Pose::Bone BonePose(std::string_view name) const;
  // Only with a rig.
  const Pose& CurrentPose() const;

 protected:
  // `host` is the component that this is a part of.
  explicit Skeleton(const Tracked* host) : Stepped(AnimationPhase::kSkeletons), host_(host) {}

  using Stepped::StartStepping;
  using Stepped::StopStepping;

  void LoadSkeleton(const Attributes& attributes);
  // From rig units to the world, before mirroring.
  virtual Affine RigToWorld() const = 0;
  Rect ReachInWorld() const;
  void DrawPose(Painter& painter, const Paint& paint) const;

 private:
  struct Queued {
    const RigClip* clip;
    bool loop;
  };
  struct Track {
    const RigClip* clip = nullptr;
    bool loop = false;
    bool ended = false;
    float time = 0;  // Within the lap.
    int laps = 0;
    float speed = 1;
    size_t next_event = 0;
    uint32_t changes = 0;  // Tells that a handler has meddled with the track.
    std::vector<Queued> queue;
    Action on_end;
  };

  void Step() override;
  std::string Describe() const override;
  // Returns whether the skeleton still exists.
  bool Advance(Track& track, float seconds);
  void Begin(Track& track, Queued next);
  const RigClip* RequireClip(std::string_view name) const;
  int RequireSlot(std::string_view name) const;
  void ReportMissing(std::string_view kind, std::string_view name) const;
  Affine MirroredToWorld() const;

  Owner host_;
  const Rig* rig_ = nullptr;
  std::array<Track, kTracks> tracks_;
  float time_scale_ = 1;
  float scale_x_ = 1;
  bool unscaled_ = false;
  mutable bool posed_ = false;
  mutable Pose pose_;
  const Rig::Skin* skin_ = nullptr;
  std::string skin_name_;
  std::vector<Color> slot_colors_;  // Empty until one is set.
  // Each slot's attachment when it was last drawn, and its picture from the rig and the skin, which
  // hold their pictures while they last: a pose drawn in every frame looks each up once.
  struct PictureOf {
    int attachment = Rig::kNone;
    const Sprite* picture = nullptr;
  };
  mutable std::vector<PictureOf> pictures_;
  mutable const Rig* pictures_rig_ = nullptr;
  mutable const Rig::Skin* pictures_skin_ = nullptr;
};

}  // namespace doorstep
