#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/pixels.h"
#include "ui/framework/panel.h"

namespace doorstep {

class ICommonBuildingSystemUI;
class CameraScreenShot;

// A photograph of the decorated room: the HUD steps aside for a framing window, the camera button
// takes what the window shows, and the photo comes back on a card that can be kept in the gallery
// or sent to a social app.
class ShareBuildingSystemUI final : public ABaseSingletonFloatCanvas<ShareBuildingSystemUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ShareBuildingSystemUI"};

  void OpenUI(ICommonBuildingSystemUI* main_panel);

  void OnCameraButtonClick();
  void OnSaveButtonClick();
  void OnOpenShareButtonClick();
  // The app bar's buttons: each shares to its app when it is installed, or says it is not.
  void OnShareButtonClick_Facebook();
  void OnShareButtonClick_Ins();
  void OnShareButtonClick_Twitter();
  void OnShareButtonClick_TikTok();
  void ShareButtonClick(std::string_view target);
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  void OnBgButtonClick();

  bool IsEditor() const { return is_editor_; }

  // The gallery's album is the game's name and the file is named by the time, so that two saves
  // never share a name. Gives the file written, or nothing.
  static std::optional<std::filesystem::path> SavePhoto(const Pixels& picture);
  // The clock's UTC ticks as a Windows file time: 100-nanosecond steps since 1 January 1601.
  static std::string FileTimeName(int64_t utc_ticks);

  // The camera's half height and centre that show `room` whole inside `frame` (screen points) on a
  // screen of `screen` pixels, with a little room to spare.
  struct Framing {
    float size;
    Vec2 center;
  };
  static Framing FitRoom(const Rect& room, const Rect& frame, Vec2 screen);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override { GiveCameraBack(); }
  // While framing, the room starts whole in the window; a drag moves it and the wheel zooms.
  void FrameTheRoom();
  void StepFraming();
  void GiveCameraBack();
  Rect FrameOnScreen() const;
  void SetBgRect();
  void RevertBgRect();
  void ShareToTarget(std::string_view target);
  ICommonBuildingSystemUI* Hud() const;
  Ref<CameraScreenShot> Shot() const;

  Child<Object> editor_trs_{this, "Editor"};
  Child<Object> share_trs_{this, "Share"};
  Child<RectTransform> share_top_trs_{this, "Share/Top"};
  Child<Object> save_bottom_trs_{this, "Share/SaveBottom"};
  Child<Object> share_bottom_trs_{this, "Share/ShareBottom"};
  Child<Object> start_editor_point_{this, "Editor/Frame/Start"};
  Child<Object> end_editor_point_{this, "Editor/Frame/End"};
  Child<Object> start_point_{this, "Share/Top/Start"};
  Child<Object> end_point_{this, "Share/Top/End"};
  Child<Object> dims_{this, "Editor/Frame/Dims"};
  Child<Image> show_screenshot_img_{this, "Share/Top/Photo"};

  ICommonBuildingSystemUI* main_panel_ = nullptr;
  bool is_editor_ = true;
  // The view as the HUD had it, given back when the panel closes.
  std::optional<Framing> hud_view_;
  float fit_size_ = 0;
  Rect room_;
  bool fit_pending_ = false;
  bool panning_ = false;
  Vec2 last_pointer_{0};
};

}  // namespace doorstep
