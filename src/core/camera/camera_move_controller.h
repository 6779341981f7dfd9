#pragma once

#include <optional>

#include "platform/scene/parts.h"
#include "platform/scene/routine.h"
#include "ui/base/singleton.h"

namespace doorstep {

class Camera;

// The only thing that moves the view: dragging and coasting, zooming, following an object and
// scripted moves, all inside bounds that grow as zones open. It sits on the main camera's object.
// A size is half the visible height in world units, and the feel constants apply per frame.
class CameraMoveController final : public SingletonScript<CameraMoveController> {
 public:
  // As a size: the one that the camera had before it began to follow.
  static constexpr float kSizeBeforeFollowing = -1;

  // Following

  Ref<Object> Follower() const { return follower_; }
  // A target zooms in on it and stops any scripted move. None travels back to the earlier view,
  // unless `set_null_when_static` is on.
  void SetFollower(Ref<Object> target);
  void SetGuideFollow(Ref<Object> target, float camera_size, bool set_null);
  void SetCamerFollowWithOffset(Ref<Object> target, Vec2 offset, float camera_size);
  // The follow under way ends on what it follows rather than travelling back: a mission's Go takes
  // the player to a place, and the panel opened there must not take him away again.
  void StayAfterFollowing() { stay_after_following_ = true; }

  // Scripted moves. One that another replaces never calls back; Bind a callback to its owner.

  // With `dash` the whole move takes one frame.
  void MoveToPos(Vec2 to_pos, Action on_finish = {}, bool keep_size = false, bool dash = false);
  // A move that MoveToPos started is still on its way: it has neither arrived nor been cut short.
  bool IsMovingToPos() const { return static_cast<bool>(moving_); }
  // Only zooms.
  void MoveToPosForBuildingSystem(float target_size, Action on_finish = {});
  // Travels at an even pace, and the player cannot interfere.
  void Follow(Vec2 target_pos, float duration);
  // Comes back from the wide view.
  void ChangeCameraSizeToDefault(Action on_complete, float seconds);

  // Placing

  float Size() const;
  // Not limited.
  void SetCameraOrthographicSize(float size);
  void SetCameraPos(Vec2 position);
  void SetChessOriginalPos(Vec2 position) { SetCameraPos(position); }
  // The nearest position that keeps the view inside the bounds.
  Vec2 CalCameraPos(Vec2 position) const;

  // A zone that has no markers keeps the present bounds.
  void InitCameraBoundsPointForZone(int zone_id);
  void CalZoomOutMaxSize();
  // -1 with no bounds.
  float MaxZoomOutSize() const { return max_zoom_out_size_; }
  // The widest view that the player can zoom out to.
  float LargestSize() const;

  // Off suspends following, until the next target is set.
  bool follow_target = true;
  // Following ends on arrival, and the camera stays where it is.
  bool set_null_when_static = false;
  // Blocks dragging, coasting and zooming.
  bool ban_control = false;

 private:
  // The camera sits below its target, which then shows above a panel.
  static constexpr Vec2 kFollowOffset{0, -6};

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override { EndDrag(); }
  void OnLateUpdate() override;

  std::optional<Rect> Bounds() const;
  Vec2 CameraPos() const;
  void FitToScreen();

  void ListenMove();
  void Drag(Vec2 pointer);
  void EndDrag();
  void Coast();
  void ListenZoom();
  // A size within the player's zoom.
  float Limited(float size) const;
  bool IsShowingPanel() const;

  void StepFollow();
  void SetFollowSize(float size);
  void TravelBack();

  void StopScriptedMoves();
  Routine SmoothMoveToPos(Vec2 to_pos, Action on_finish, bool keep_size, bool dash);
  // Returns whether the move is over.
  bool StepTowards(Vec2 to_pos, bool keep_size);
  Routine SmoothMoveToPosForBuildingSystem(float target_size, Action on_finish);
  Routine Following(Vec2 target_pos, float duration);

  // The corners of the bounds, zone by zone.
  Links<Object> lb_point_array_{this, "leftBottom"};
  Links<Object> rt_point_array_{this, "rightTop"};
  Value<float> min_size_{this, "minSize", 8};
  Value<float> max_size_{this, "maxSize", 18};
  Value<float> speed_{this, "speed", 0.02f};  // Size per pixel of a pinch.
  Value<float> move_speed_mul_{this, "moveSpeedMul", 1};
  Value<bool> ignore_ui_{this, "ignoreUI"};

  Ref<Camera> camera_;
  Ref<Object> lb_point_;
  Ref<Object> rt_point_;
  float max_zoom_out_size_ = -1;
  bool stay_after_following_ = false;

  bool has_down_ = false;
  bool locked_ui_ = false;
  Vec2 last_mouse_{0};
  Vec2 has_moved_{0};       // Pixels since the press.
  Vec2 last_direction_{0};  // The last step of the drag in the world, which coasting carries on.

  Ref<Object> follower_;
  Vec2 follow_offset_ = kFollowOffset;
  Vec2 last_camera_pos_{0};
  float last_camera_size_ = 0;
  RoutineHandle following_;
  RoutineHandle moving_;
};

}  // namespace doorstep
