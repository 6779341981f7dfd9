/*
 * Frames the decorated room with the main camera, photographs it and offers the result for saving
 * or sharing. OpenUI notes the HUD's view and starts the framing stage, in which OnUpdate fits the
 * room once and then pans and zooms. The camera button ends that stage and puts the first capture
 * on a card. Saving and sharing each capture again, between the card's own corner points.
 * is_editor_ tells the two stages apart, and hud_view_ holds the view to restore until the panel
 * closes or is destroyed.
 */
#include "decoration/sharing/share_building_system_ui.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "decoration/editor/grid_building_system.h"
#include "platform/android/analytics.h"
#include "platform/android/gallery.h"
#include "platform/animation/tween.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/view.h"
#include "platform/scene/input.h"
#include "rooms/sharing/ravavur_uzuzu.h"
#include "ui/capture/camera_screen_shot.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {

REGISTER_COMPONENT(ShareBuildingSystemUI);

namespace {

constexpr std::string_view kAlbum = "Doorstep";
// 1 January 1601 in the clock's ticks from the year 1.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;
constexpr float kCardPopScale = 1.5f, kCardPopSeconds = 0.4f;
// The share of the window that the whole room fills, and how far the wheel zooms from there.
constexpr float kRoomFill = 0.94f, kZoomInMost = 0.35f, kZoomOutMost = 1.3f, kZoomPerNotch = 0.9f;

Vec2 ScreenPointOf(const Object& anchor) {
  return View::Current().WorldToScreen(anchor.Position());
}

}  // namespace

void ShareBuildingSystemUI::OnCreate() {
  // Each path must lead to an object in the prefab that carries a Button.
  auto on_click = [this](std::string_view path, auto handler) {
    GetObject().Search(path)->Get<Button>()->OnClick(this, handler);
  };
  on_click("Editor/Camera", &ShareBuildingSystemUI::OnCameraButtonClick);
  on_click("Editor/Close", &ShareBuildingSystemUI::OnCloseButtonClick);
  on_click("Share/Close", &ShareBuildingSystemUI::OnCloseButtonClick);
  on_click("Bg", &ShareBuildingSystemUI::OnBgButtonClick);
  on_click("Share/SaveBottom/Save", &ShareBuildingSystemUI::OnSaveButtonClick);
  on_click("Share/SaveBottom/OpenShare", &ShareBuildingSystemUI::OnOpenShareButtonClick);
  using namespace RavavurUzuzu;
  const std::pair<std::string_view, void (ShareBuildingSystemUI::*)()> apps[] = {
      {ShareTarget::Facebook, &ShareBuildingSystemUI::OnShareButtonClick_Facebook},
      {ShareTarget::Instagram, &ShareBuildingSystemUI::OnShareButtonClick_Ins},
      {ShareTarget::Twitter, &ShareBuildingSystemUI::OnShareButtonClick_Twitter},
      {ShareTarget::TikTok, &ShareBuildingSystemUI::OnShareButtonClick_TikTok}};
  for (const auto& [target, handler] : apps) {
    // The target's own string is the name looked up under the share bar, so the prefab's buttons
    // must be named exactly as the ShareTarget values.
    share_bottom_trs_->Search(std::string(target))->Get<Button>()->OnClick(this, handler);
  }
}

void ShareBuildingSystemUI::OnShareButtonClick_Facebook() {
  ShareToTarget(RavavurUzuzu::ShareTarget::Facebook);
}
void ShareBuildingSystemUI::OnShareButtonClick_Ins() {
  ShareToTarget(RavavurUzuzu::ShareTarget::Instagram);
}
void ShareBuildingSystemUI::OnShareButtonClick_Twitter() {
  ShareToTarget(RavavurUzuzu::ShareTarget::Twitter);
}
void ShareBuildingSystemUI::OnShareButtonClick_TikTok() {
  ShareToTarget(RavavurUzuzu::ShareTarget::TikTok);
}

void ShareBuildingSystemUI::ShareToTarget(std::string_view target) {
  if (RavavurUzuzu::IsTargetExists(target)) {
    ShareButtonClick(target);
  } else {
    RavavurUzuzu::NoticeTarget_NotExist(target);
  }
}

// The HUD that opened the panel, while the editor still has it.
ICommonBuildingSystemUI* ShareBuildingSystemUI::Hud() const {
  // main_panel_ is a plain pointer that this panel does not own. It is only compared with the
  // editor's present HUD before being handed out, so callers ask here at each use and skip the HUD
  // when the answer is null.
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  return editor && editor->CommonBuildingSystemUI() == main_panel_ ? main_panel_ : nullptr;
}

// None without a main camera, or while that camera does not carry the component that OpenUI adds.
Ref<CameraScreenShot> ShareBuildingSystemUI::Shot() const {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->GetObject().Get<CameraScreenShot>() : nullptr;
}

void ShareBuildingSystemUI::OpenUI(ICommonBuildingSystemUI* main_panel) {
  // Set before Hud() is asked below, which compares against it.
  main_panel_ = main_panel;
  if (const Ref<Camera> camera = Camera::Main())
    camera->GetObject().GetOrAdd<CameraScreenShot>()->Init();
  is_editor_ = true;
  editor_trs_->SetActive(true);
  share_trs_->SetActive(false);
  if (ICommonBuildingSystemUI* hud = Hud()) hud->HidePanel();
  SetBgRect();
  FrameTheRoom();
  Analytics::NewDesignEvent("Share:Share_Click:buildingsysterm");
}

// Example: a room 10 by 8, a frame of 1000 by 500 and a screen 900 high. The usable frame is 940
// by 470, so the width needs a half height of about 4.79 and the height about 7.66. The larger
// wins, at 58.75 pixels to the unit, and the room's 8 units fill 470 pixels.
ShareBuildingSystemUI::Framing ShareBuildingSystemUI::FitRoom(const Rect& room, const Rect& frame,
                                                              Vec2 screen) {
  // The lower bounds keep an empty room or a frame not yet laid out from causing a division by
  // zero below.
  const Vec2 room_size = glm::max(room.Size(), Vec2(0.01f));
  const Vec2 frame_size = glm::max(frame.Size(), Vec2(1)) * kRoomFill;
  // Half heights at which the room's width, and its height, just fill the window.
  const Vec2 sizes = room_size * screen.y / (2.f * frame_size);
  // A larger half height shows more of the world, so the larger of the two is the one at which
  // both sides fit.
  const float size = std::max(sizes.x, sizes.y);
  const float pixels_per_unit = screen.y / (2 * size);
  // The camera moves opposite to the frame's offset from the middle of the screen: at 58.75 pixels
  // to the unit, a frame 100 pixels off centre shifts it by about 1.7 units the other way.
  return {size, room.Center() - (frame.Center() - screen * 0.5f) / pixels_per_unit};
}

Rect ShareBuildingSystemUI::FrameOnScreen() const {
  const Vec2 a = ScreenPointOf(*start_editor_point_), b = ScreenPointOf(*end_editor_point_);
  // Sorted by coordinate, so the two anchors may be any opposite corners of the window.
  return {glm::min(a, b), glm::max(a, b)};
}

// The room is its shell, walls and floor; the window is laid out on the next frame.
void ShareBuildingSystemUI::FrameTheRoom() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Object> shell = Object::FindInScene("Shell");
  const Ref<SpriteRenderer> drawing = shell ? shell->Get<SpriteRenderer>() : nullptr;
  const auto bounds = drawing ? drawing->WorldBounds() : std::nullopt;
  // Without a camera or a drawn shell no new view is noted and no fit is asked for.
  if (!camera || !bounds) return;
  // Noted only when none is held, so opening the panel again while it is framing does not take the
  // framed view for the HUD's.
  if (!hud_view_) hud_view_ = Framing{camera->OrthographicSize(), camera->Position()};
  room_ = *bounds;
  fit_pending_ = true;
}

void ShareBuildingSystemUI::OnUpdate() {
  // Once the photo is taken, the wheel and drags no longer move the view. hud_view_ is also
  // required, as it shows that there was a room to frame.
  if (is_editor_ && hud_view_) StepFraming();
}

void ShareBuildingSystemUI::StepFraming() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // Reading the flag clears it, so the fit is made once per opening and does not undo the player's
  // own panning and zooming.
  if (std::exchange(fit_pending_, false)) {
    const Framing fit = FitRoom(room_, FrameOnScreen(), View::Current().screen_size);
    fit_size_ = fit.size;
    camera->SetOrthographicSize(fit.size);
    camera->SetPosition(fit.center);
    return;
  }
  if (const float notches = Input::Wheel(); notches != 0) {
    // Each notch multiplies the half height by 0.9: two notches give 0.81 of it, which zooms in,
    // and minus one gives about 1.11.
    const float size = camera->OrthographicSize() * std::pow(kZoomPerNotch, notches);
    // The limits follow the fitted size, not the present one, so repeated turns cannot drift past
    // them: a fit of 8 allows 2.8 to 10.4.
    camera->SetOrthographicSize(
        std::clamp(size, fit_size_ * kZoomInMost, fit_size_ * kZoomOutMost));
  }
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerDown()) {
    panning_ = true;  // from where the finger lands, not from where the last one left
    last_pointer_ = pointer;
  }
  // A held pointer does not start a pan, it only lets one go on; the start needs a press seen
  // during framing.
  if (!Input::PointerHeld()) panning_ = false;
  if (panning_) {
    // Pixels become world units at the current zoom, so the room keeps up with the finger: 100
    // pixels at 50 to the unit are 2 units. The camera goes the opposite way, hence the
    // subtraction.
    const Vec2 moved = (pointer - last_pointer_) / View::Current().PixelsPerUnit();
    // The window's middle never leaves the room.
    camera->SetPosition(glm::clamp(camera->Position() - moved, room_.min, room_.max));
  }
  last_pointer_ = pointer;
}

// Runs on closing and again on destruction. Resetting hud_view_ makes the second run do nothing,
// and lets the next opening note a fresh view.
void ShareBuildingSystemUI::GiveCameraBack() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !hud_view_) return;
  camera->SetOrthographicSize(hud_view_->size);
  camera->SetPosition(hud_view_->center);
  hud_view_.reset();
}

// The shade around the window shows only while framing.
void ShareBuildingSystemUI::SetBgRect() { dims_->SetActive(true); }
void ShareBuildingSystemUI::RevertBgRect() { dims_->SetActive(false); }

void ShareBuildingSystemUI::OnCameraButtonClick() {
  const Ref<CameraScreenShot> shot = Shot();
  // The stage test makes a second press do nothing once a capture has been asked for. A missing
  // component returns before anything changes, so framing goes on.
  if (!is_editor_ || !shot) return;
  SoundManager::PlaySound("UI/UI_Photograph");
  is_editor_ = false;
  editor_trs_->SetActive(false);
  shot->Capture(false, ScreenPointOf(*start_editor_point_), ScreenPointOf(*end_editor_point_),
                Bind(this, [this](Pixels picture, float, float) {
                  show_screenshot_img_->SetSprite(Sprite::FromPixels(picture));
                  share_trs_->SetActive(true);
                  // The HUD hidden by OpenUI returns only once the picture has been delivered.
                  if (ICommonBuildingSystemUI* hud = Hud()) hud->ShowPanel();
                  // A new photo starts with the save row, whichever row was left showing before.
                  save_bottom_trs_->SetActive(true);
                  share_bottom_trs_->SetActive(false);
                  // The card starts at 1.5 times its size and settles to 1 in 0.4 seconds.
                  share_top_trs_->GetObject().SetLocalScale(kCardPopScale);
                  Tweens::Scale(share_top_trs_, 1.f, kCardPopSeconds);
                  RevertBgRect();
                }));
}

void ShareBuildingSystemUI::OnSaveButtonClick() {
  const Ref<CameraScreenShot> shot = Shot();
  if (!shot) return;
  SoundManager::PlaySound("UI/UI_click_normal");
  // Takes the card as it stands on the screen, not the first picture again, so the corner points
  // here are the card's and not the framing window's.
  shot->Capture(false, ScreenPointOf(*start_point_), ScreenPointOf(*end_point_),
                Bind(this, [](Pixels picture, float, float) {
                  if (const auto file = SavePhoto(picture)) {
                    // The player is told the folder, to find the picture again.
                    ShowTip(Tr("CommonTip_SaveSucceed", file->parent_path().string()), 750);
                  } else {
                    ShowTip(Tr("CommonTip_SaveFailed"), 750);
                  }
                }));
}

std::string ShareBuildingSystemUI::FileTimeName(int64_t utc_ticks) {
  // The epoch itself gives "0", and one second after it "10000000".
  return std::to_string(utc_ticks - kFileTimeEpochTicks);
}

std::optional<std::filesystem::path> ShareBuildingSystemUI::SavePhoto(const Pixels& picture) {
  // An empty picture is refused before it is encoded, so nothing is written for it.
  if (picture.Empty()) {
    LogError("保存图片失败 : the photo is empty");
    return std::nullopt;
  }
  const std::optional<std::filesystem::path> file =
      Gallery::Save(picture.EncodePng(), FileTimeName(Clock::UtcTicks()), kAlbum);
  if (file) {
    LogInfo("保存图片成功 ! ");
  } else {
    LogError("保存图片失败 : the gallery cannot be written");
  }
  return file;
}

// The save row comes back only with another photo.
void ShareBuildingSystemUI::OnOpenShareButtonClick() {
  save_bottom_trs_->SetActive(false);
  share_bottom_trs_->SetActive(true);
}

void ShareBuildingSystemUI::ShareButtonClick(std::string_view target) {
  const Ref<CameraScreenShot> shot = Shot();
  if (!shot) return;
  shot->Capture(false, ScreenPointOf(*start_point_), ScreenPointOf(*end_point_),
                Bind(this, [this, target = std::string(target)](Pixels picture, float, float) {
                  RavavurUzuzu::NormalShare(target, std::move(picture),
                                            Bind(this, [this] { OnCloseButtonClick(); }),
                                            "buildingsysterm");
                }));
  // Counts the request, as it is sent without waiting for the share to succeed.
  Analytics::NewDesignEvent("Share:share_open:buildingsysterm");
}

// Serves both stages: when closed while framing, this is what brings the HUD back. The camera and
// the HUD are restored before the panel itself goes.
void ShareBuildingSystemUI::OnCloseButtonClick() {
  GiveCameraBack();
  if (ICommonBuildingSystemUI* hud = Hud()) hud->ShowPanel();
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

void ShareBuildingSystemUI::OnBgButtonClick() {
  // During framing a press on the background may be the start of a pan, so it closes the panel
  // only at the card stage.
  if (!is_editor_) OnCloseButtonClick();
}

}  // namespace doorstep
