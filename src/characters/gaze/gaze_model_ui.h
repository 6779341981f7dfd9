#pragma once

#include "platform/animation/skeleton_animation.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"

namespace doorstep {

class RoleStateData;

// The part of the HUD that shows while the camera follows one character: the clock, who it is, and
// a marker over their head. While they are off the map the camera waits where they were last seen.
// MainUI::EnterOrQuitGazeModel switches it.
class GazeModelUI final : public Component {
 public:
  void InitGazeModel(Ref<RoleStateData> role);
  // The camera stays where it is.
  void QuitGazeModel();
  bool IsGazeModel() const { return is_gaze_model_; }

 private:
  void OnCreate() override { back_->OnClick(this, &GazeModelUI::BackButtonButtonClick); }
  void OnLateUpdate() override;
  void BackButtonButtonClick();
  void CreateMarkers();
  void SetRenterPosImage();
  void ChangeRenterWrokInfo();
  void ShowKeepGazeInfo(bool show) { keep_gaze_info_->SetActive(show && is_gaze_model_); }
  void ShowOrHideUI(bool show);

  Child<Object> top_menu_{this, "GazeTop"};
  Child<Object> down_menu_{this, "GazeDown"};
  Child<Button> back_{this, "Back"};
  Child<Text> time_text_{this, "Time"};
  Child<Object> card_{this, "Who"};
  Child<Image> rent_head_icon_{this, "Head/Icon"};
  Child<Text> rent_name_{this, "Name"};
  Child<Text> rent_info_{this, "Info"};
  Child<Object> keep_gaze_info_{this, "KeepGazeInfo"};

  // These stand in the world on their own, since the character may vanish and the HUD moves.
  Ref<Object> camera_follow_;
  Ref<SkeletonAnimation> marker_;
  Ref<Object> renter_pos_image_;

  bool is_gaze_model_ = false;
  Ref<RoleStateData> renter_data_;
};

}  // namespace doorstep
