/*
 * Moves an orthographic camera by hand, by following an object and by script, and keeps it inside
 * two corner markers. Once a frame, after the ordinary updates, it handles dragging or coasting,
 * then zooming, then following, while routines and tweens carry the scripted moves. SetCameraPos
 * clamps to the corners using the present size, so code that changes the size must place the
 * camera again afterwards if the view may have grown. A new follow target or MoveToPos stops the
 * scripted routines, and `ban_control` shuts out the player's hand while Follow runs.
 */
#include "core/camera/camera_move_controller.h"

#include "core/camera/camera_bounds.h"
#include "core/framework/hud_answers.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "platform/animation/tween.h"
#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/input.h"
#include "save/values/settings.h"
#include "ui/framework/ui_roots.h"

namespace doorstep {
namespace {

constexpr float kTapSlackPixels = 3;
// A released drag of 1 unit per frame coasts 1, 0.667, 0.445 and so on, and stops after six steps,
// about 2.7 units further on.
constexpr float kCoastDecay = 0.667f;
// With the default speed of 0.02 a notch changes the size by 60 * 0.02 = 1.2.
constexpr float kPinchPixelsPerNotch = 60;
constexpr float kWideViewExtraSize = 50;

constexpr float kFollowSize = 13;
// The share of the remaining distance covered per frame: from 10 units away the first step is 1
// unit, the next 0.9.
constexpr float kFollowRate = 0.1f;
constexpr float kGazeFollowRate = 0.5f;
constexpr float kTravelBackSeconds = 0.3f;

constexpr float kMoveSize = 21;
constexpr float kMoveRate = 0.04f;
constexpr float kMoveZoomRate = 0.1f;
constexpr float kZoomRate = 0.2f;

// Squared distances: too small to coast or follow, near enough to a goal, and at the bounds' edge.
constexpr float kStill = 0.01f;
constexpr float kArrived = 0.2f;
constexpr float kAtEdge = 0.002f;

float Squared(Vec2 vector) { return glm::dot(vector, vector); }

// An index outside the list leaves the corner as it was, which is how a zone without markers keeps
// the present bounds.
void PickCorner(Ref<Object>& corner, const std::vector<Ref<Object>>& markers, int index) {
  if (index >= 0 && index < std::ssize(markers)) corner = markers[index];
}

}  // namespace

REGISTER_COMPONENT(CameraMoveController);

void CameraMoveController::OnCreate() {
  camera_ = Get<Camera>() ? Get<Camera>() : Camera::Main();
  if (!camera_) camera_ = GetObject().Add<Camera>();
  // A corner already chosen stays; the first marker is only the fallback.
  if (!lb_point_) PickCorner(lb_point_, lb_point_array_, 0);
  if (!rt_point_) PickCorner(rt_point_, rt_point_array_, 0);
  Screen::Resized().Add(this, &CameraMoveController::FitToScreen);
}

void CameraMoveController::OnStart() {
  set_null_when_static = false;
  FitToScreen();
}

void CameraMoveController::OnLateUpdate() {
  ListenMove();
  ListenZoom();
  // Last, so that it pulls from wherever the hand has just left the camera.
  StepFollow();
}

// Placing

float CameraMoveController::Size() const { return camera_->OrthographicSize(); }

void CameraMoveController::SetCameraOrthographicSize(float size) {
  camera_->SetOrthographicSize(size);
}

Vec2 CameraMoveController::CameraPos() const { return camera_->Position(); }

void CameraMoveController::SetCameraPos(Vec2 position) {
  camera_->SetPosition(CalCameraPos(position));
}

std::optional<Rect> CameraMoveController::Bounds() const {
  if (!lb_point_ || !rt_point_) return std::nullopt;
  return Rect{lb_point_->Position(), rt_point_->Position()};
}

Vec2 CameraMoveController::CalCameraPos(Vec2 position) const {
  const auto bounds = Bounds();
  return bounds ? KeepViewInside(*bounds, Screen::Size(), Size(), position) : position;
}

// Markers are listed from the scene's first zone: if that is 4, zone 6 takes marker 2. Only the
// bounds and the zoom limit change here; the camera itself does not move until something places
// it.
void CameraMoveController::InitCameraBoundsPointForZone(int zone_id) {
  const int index = zone_id - GameManager::Instance()->GetFirstZoneIdForScene();
  PickCorner(lb_point_, lb_point_array_, index);
  PickCorner(rt_point_, rt_point_array_, index);
  CalZoomOutMaxSize();
}

void CameraMoveController::CalZoomOutMaxSize() {
  // Without bounds the old limit stays, at first -1, which the callers read as no limit.
  if (const auto bounds = Bounds()) max_zoom_out_size_ = LargestSizeInside(*bounds, Screen::Size());
}

void CameraMoveController::FitToScreen() {
  CalZoomOutMaxSize();
  // The size comes before the position, because the clamp depends on it. A view that already fits
  // is never enlarged.
  if (max_zoom_out_size_ > 0) SetCameraOrthographicSize(std::min(Size(), max_zoom_out_size_));
  SetCameraPos(CameraPos());
}

// The player's hand

void CameraMoveController::ListenMove() {
  // Comes before the ban is checked, so that a release during a ban still gives the interface its
  // input back.
  if (Input::PointerUp()) EndDrag();
  if (ban_control) {
    last_mouse_ = Input::PointerPosition();  // Or the view would jump when the ban ends.
    return;
  }
  if (Input::PointerDown()) {
    has_down_ = true;
    has_moved_ = {};
    last_mouse_ = Input::PointerPosition();
  }
  if (!has_down_ || !Input::PointerHeld()) return Coast();
  // A press that meets a panel gives up the drag until the next press, even if the pointer then
  // slides off the panel.
  has_down_ = !IsShowingPanel();
  if (has_down_) Drag(Input::PointerPosition());
}

void CameraMoveController::Drag(Vec2 pointer) {
  const Vec2 before = std::exchange(last_mouse_, pointer);
  // The net distance from the press, not the path: moving 2 pixels out and 2 back counts as 0.
  has_moved_ += pointer - before;
  if (!locked_ui_ && glm::length(has_moved_) > kTapSlackPixels) {
    locked_ui_ = true;  // From here on, nothing may take the drag for a tap.
    UIEventSystem::SetEnableInput(false);
  }
  // The camera goes against the pointer, so the grabbed point stays under it: from world x 5 to 7,
  // the view moves by -2. Both points must be converted before the camera moves. A pointer held
  // still makes this zero, so letting go then does not coast.
  last_direction_ = camera_->ScreenToWorldPoint(before) - camera_->ScreenToWorldPoint(pointer);
  SetCameraPos(CameraPos() + last_direction_);
}

void CameraMoveController::EndDrag() {
  // Input is turned on only if this drag turned it off, so the call is harmless when repeated or
  // when the component is disabled with no drag under way.
  if (std::exchange(locked_ui_, false)) UIEventSystem::SetEnableInput(true);
  has_down_ = false;
}

void CameraMoveController::Coast() {
  if (Squared(last_direction_) <= kStill) return;
  SetCameraPos(CameraPos() + last_direction_);
  last_direction_ *= kCoastDecay;
}

void CameraMoveController::ListenZoom() {
  if (Input::Wheel() == 0 || ban_control) return;
  if ((follower_ && !InGazeMode()) || IsShowingPanel()) return;

  // At size 12 and the default speed, one notch of +1 gives 12 - 1.2 = 10.8.
  SetCameraOrthographicSize(Limited(Size() - Input::Wheel() * kPinchPixelsPerNotch * speed_));
  // A larger view could now stick out over the edge, so the position is clamped again.
  SetCameraPos(CameraPos());
}

float CameraMoveController::LargestSize() const { return Limited(INFINITY); }

// The bounds are applied last and so win even over the minimum: with a minimum of 8 and bounds
// that allow 6, the result is 6. Vision mode 1 raises the default maximum of 18 to 68, still
// within the bounds.
float CameraMoveController::Limited(float size) const {
  const float largest = max_size_ + (GameDataManager::VisionMode() == 1 ? kWideViewExtraSize : 0);
  size = std::max(std::min(size, largest), *min_size_);
  return max_zoom_out_size_ > 0 ? std::min(size, max_zoom_out_size_) : size;
}

bool CameraMoveController::IsShowingPanel() const {
  if (ignore_ui_) return false;
  if (TutorialShowing()) return true;
  // Once a drag has locked the interface, passing over it no longer interrupts the drag; a
  // tutorial still does.
  return !locked_ui_ && LC_Helper::IsOverUIGameObject();
}

// Following

void CameraMoveController::SetFollower(Ref<Object> target) {
  follow_target = true;
  // The old target is kept in hand, as its position is needed below after `follower_` has changed.
  const Ref<Object> followed = std::exchange(follower_, target);
  const bool was_following = static_cast<bool>(followed);
  if (!target) {
    follow_offset_ = kFollowOffset;
    if (!was_following || set_null_when_static) return;
    if (std::exchange(stay_after_following_, false)) {
      // Go's place stays in view, and settles in the middle now that no panel covers the foot.
      MoveToPos(followed->Position(), {}, true);
      set_null_when_static = false;  // The player's own follows give the view back again.
    } else {
      TravelBack();
    }
    return;
  }
  // Only the first target saves the view. Switching from one target to another still leads back to
  // the view before the first.
  if (!was_following) {
    last_camera_pos_ = CameraPos();
    last_camera_size_ = Size();
    stay_after_following_ = false;  // A follow of its own, which gives the view back.
  }
  SetCameraOrthographicSize(kFollowSize);
  StopScriptedMoves();
}

void CameraMoveController::SetGuideFollow(Ref<Object> target, float camera_size, bool set_null) {
  // Set before SetFollower, which reads it when the target is null to decide whether to travel
  // back.
  set_null_when_static = set_null;
  SetFollower(target);
  SetFollowSize(camera_size);
}

void CameraMoveController::SetCamerFollowWithOffset(Ref<Object> target, Vec2 offset,
                                                    float camera_size) {
  SetFollower(target);
  set_null_when_static = false;
  // The size and the offset follow SetFollower, which would otherwise overwrite the size with its
  // own.
  SetFollowSize(camera_size);
  follow_offset_ = offset;
}

void CameraMoveController::SetFollowSize(float size) {
  if (size == kSizeBeforeFollowing) size = last_camera_size_;
  // Zero or any other negative size leaves the size as it is.
  if (size > 0) SetCameraOrthographicSize(size);
}

void CameraMoveController::StepFollow() {
  if (!follow_target || !follower_) return;
  const bool gazing = InGazeMode();
  // A held pointer pauses the following, except in gaze mode.
  if (!gazing && Input::PointerHeld()) return;

  const Vec2 target = follower_->Position() + follow_offset_;
  const Vec2 next = Lerp(CameraPos(), target, gazing ? kGazeFollowRate : kFollowRate);
  SetCameraPos(next);
  // A target near the edge is reached as soon as the bounds let the camera come no nearer.
  if (set_null_when_static && Squared(CameraPos() - CalCameraPos(target)) < kStill) {
    // The flag must still be on during this call, or the camera would travel back; only then is it
    // cleared.
    SetFollower(nullptr);
    set_null_when_static = false;
  }
}

void CameraMoveController::TravelBack() {
  StopScriptedMoves();
  // Both ends are copied at the start, so a new follow that saves another view does not bend this
  // journey. The position is set without the clamp, as size and place change together.
  Tweens::Value(this, 0, 1, kTravelBackSeconds,
                [this, from = CameraPos(), from_size = Size(), to = last_camera_pos_,
                 to_size = last_camera_size_](float t) {
                  SetCameraOrthographicSize(Lerp(from_size, to_size, t));
                  camera_->SetPosition(Lerp(from, to, t));
                });
}

// Scripted moves

void CameraMoveController::StopScriptedMoves() {
  // A Follow cut short never reaches the line that lifts its ban, so it is lifted here. The handle
  // is tested before the routines stop, and a ban set by anyone else stays.
  if (following_) ban_control = false;
  StopAllRoutines();
}

void CameraMoveController::MoveToPos(Vec2 to_pos, Action on_finish, bool keep_size, bool dash) {
  // This flag and the next line keep SetFollower(nullptr) from starting a journey of its own. The
  // flag stays on after the move, so a plain SetFollower later ends on arrival unless the caller
  // clears it.
  set_null_when_static = true;
  stay_after_following_ = false;  // It stays where it goes.
  SetFollower(nullptr);
  // Has to come after SetFollower, which turns it on.
  follow_target = false;
  StopScriptedMoves();
  moving_ = StartRoutine(SmoothMoveToPos(to_pos, std::move(on_finish), keep_size, dash));
}

Routine CameraMoveController::SmoothMoveToPos(Vec2 to_pos, Action on_finish, bool keep_size,
                                              bool dash) {
  // Even a dash starts a frame later, so `on_finish` never runs inside MoveToPos.
  co_await NextFrame();
  while (!follower_ && !StepTowards(to_pos, keep_size)) {
    // A dash takes the same small steps, zoom included, without waiting between them.
    if (!dash) co_await NextFrame();
  }
  Call(on_finish);
}

bool CameraMoveController::StepTowards(Vec2 to_pos, bool keep_size) {
  // Goes past the player's limits: from 18 the first step gives 18.3, on the way to 21.
  if (!keep_size) SetCameraOrthographicSize(Lerp(Size(), kMoveSize, kMoveZoomRate));
  // The size is changing, and with it the nearest place that the bounds allow.
  const Vec2 goal = CalCameraPos(to_pos);
  const Vec2 before = CameraPos();
  const Vec2 next = Lerp(before, goal, kMoveRate * move_speed_mul_);
  // Within about 0.45 units of the wanted place the move ends where it stands; the old position is
  // set again because the new size may have shifted its clamp.
  if (Squared(next - to_pos) < kArrived) {
    SetCameraPos(before);
    return true;
  }
  // A place outside the bounds is never reached, so coming close to the clamped goal also ends the
  // move, as does a step that changes nothing.
  const bool at_edge = Squared(next - goal) < kAtEdge;
  SetCameraPos(at_edge ? goal : next);
  return at_edge || CameraPos() == before;
}

void CameraMoveController::MoveToPosForBuildingSystem(float target_size, Action on_finish) {
  StopScriptedMoves();
  StartRoutine(SmoothMoveToPosForBuildingSystem(target_size, std::move(on_finish)));
}

Routine CameraMoveController::SmoothMoveToPosForBuildingSystem(float target_size,
                                                               Action on_finish) {
  constexpr float kNearEnough = 1e-4f;
  co_await NextFrame();
  while (!follower_) {
    // A fifth of the difference per frame never lands exactly, hence the tolerance: a change of 10
    // takes about 52 frames.
    SetCameraOrthographicSize(Lerp(Size(), target_size, kZoomRate));
    co_await NextFrame();
    if (std::abs(Size() - target_size) < kNearEnough) break;
  }
  Call(on_finish);
}

void CameraMoveController::Follow(Vec2 target_pos, float duration) {
  // The replaced routine leaves its ban on, and the new one lifts it at its end.
  following_.Stop();
  following_ = StartRoutine(Following(target_pos, duration));
}

Routine CameraMoveController::Following(Vec2 target_pos, float duration) {
  ban_control = true;
  const Vec2 start = CameraPos();
  float time = 0;
  // A duration of zero skips the loop, and with it the division, and jumps to the target.
  while (time < duration) {
    time += Clock::Delta();
    SetCameraPos(Lerp(start, target_pos, time / duration));
    co_await NextFrame();
  }
  // The last step rarely falls on the exact end: 0.2 second frames over 0.5 seconds reach a ratio
  // of 1.2. This settles the place.
  SetCameraPos(target_pos);
  ban_control = false;
}

void CameraMoveController::ChangeCameraSizeToDefault(Action on_complete, float seconds) {
  // A view no wider than the default is left alone, and the callback runs at once.
  if (Size() <= max_size_) return Call(on_complete);
  Tweens::Value(this, Size(), max_size_, seconds, [this](float size) {
    SetCameraOrthographicSize(size);
  }).OnComplete([on_complete] { Call(on_complete); });
}

}  // namespace doorstep
