#pragma once

#include "platform/animation/curve.h"
#include "platform/canvas/button.h"
#include "platform/scene/parts.h"
#include "tables/building_system_furniture.h"
#include "ui/framework/float_canvas.h"
#include "ui/framework/ui_item_base.h"
#include "ui/pickers/ui_element_scroll_center.h"

namespace doorstep {

class Image;
class PlacedObject;
class RectTransform;
class Text;

// One pose on the wheel: its name, and an icon of a basic pose or a numbered star.
class PoseItem final : public UIItemBase {
 public:
  void InitItem(int index, const BuildingSystemFurnitureRow& cfg);
  void ChangeItemState(bool choose);
  // Scales the cell's body and slides it sideways, both by the wheel's curves.
  void RefreshPosScale(float pos_rate, float scale_rate);
  int PoseIndex() const { return pose_index_; }
  const std::string& PoseName() const { return pose_name_; }

 private:
  Child<RectTransform> bg_{this, "Bg"};
  Child<Text> pose_text_{this, "PoseText"};
  Child<Object> select_bg_{this, "SelectBg"};
  Child<Object> un_select_bg_{this, "UnSelectBg"};
  Child<Image> pose_icon_{this, "PoseIcon"};
  Child<Text> pose_icon_num_{this, "PoseIconNum"};
  Child<Object> test_go_{this, "TestGo"};

  int pose_index_ = -1;
  std::string pose_name_;
};

// The wheel of a figure's poses, which snaps a pose to its middle and reports it.
class FriendPoseScrollCenter final : public UIElementScrollCenter<Ref<PoseItem>, int> {
 public:
  void Init(const BuildingSystemFurnitureRow& furniture_cfg,
            std::function<void(Ref<PoseItem>&)> select_callback, int default_idx);

 private:
  Value<Curve> scale_curve_{this, "scaleCurve"};
  Value<Curve> pos_curve_{this, "posCurve"};
  BuildingSystemFurnitureRow furniture_cfg_;
};

// Floats at a placed figure on the world's canvas: the wheel of its poses, four arrows that nudge
// it a step off its cell, a reset that puts it back, and a tick. Every change is applied and
// recorded in the layout in use at once.
class FriendPoseController final : public ABaseSingletonFloatCanvas<FriendPoseController> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FriendPoseController"};

  void OpenControllerUI(Ref<PlacedObject> placed_object);
  void CloseUI();
  void OnComfirmChoosePose() { CloseUI(); }
  void SetChooseItem(Ref<PoseItem>& item);
  void OnUpButtonClick() { Nudge(0, 1); }
  void OnDownButtonClick() { Nudge(0, -1); }
  void OnLeftButtonClick() { Nudge(-1, 0); }
  void OnRightButtonClick() { Nudge(1, 0); }
  void OnResetButtonClick();
  void RefreshArrowAndReset();
  void RefreshSizeDelta();
  Ref<PlacedObject> CurPlacedObject() const { return cur_placed_object_; }

 private:
  void OnCreate() override;
  void Nudge(int x, int y);

  Child<RectTransform> move_part_trans_{this, "MovePart"};
  Child<FriendPoseScrollCenter> pose_center_scroll_{this, "PoseCenterScroll"};
  Child<Button> up_button_{this, "UpButton"};
  Child<Button> down_button_{this, "DownButton"};
  Child<Button> left_button_{this, "LeftButton"};
  Child<Button> right_button_{this, "RightButton"};
  Child<Button> reset_button_{this, "ResetButton"};
  Child<Button> comfirm_button_{this, "ComfirmButton"};

  Ref<PoseItem> cur_pose_item_;
  Ref<PlacedObject> cur_placed_object_;
};

}  // namespace doorstep
