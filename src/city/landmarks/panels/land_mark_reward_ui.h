// The gift that opens on a newly won landmark. Landmarks won together open one after another.
#pragma once

#include <deque>

#include "ui/framework/panel.h"

namespace doorstep {

class SkeletonGraphic;

class LandMarkRewardUI final : public ABaseSingletonFloatCanvas<LandMarkRewardUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/LandMarkRewardUI"};

  void Init(int land_mark_id);
  void OnGoCollectionButtonClick();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  void OnCloseButtonClick() override;
  int LandMarkId() const { return land_mark_id_; }

 private:
  void OnCreate() override;
  void OnPackageOpen();
  void Open(int land_mark_id);
  // The next gift in this panel, or none left: closes it.
  void ShowNextOrClose();

  Child<SkeletonGraphic> anim_{this, "Anim"};
  Child<Object> flash_effect_obj_{this, "FlashEffectObj"};
  Child<Image> land_mark_img_{this, "LandMarkImg"};
  Child<Object> show_part_obj_{this, "ShowPartObj"};
  Child<Button> go_collection_{this, "ShowPartObj/GoCollection"};
  Child<Text> land_mark_name_{this, "ShowPartObj/Name"};
  int land_mark_id_ = -1;
  std::deque<int> waiting_;
};

}  // namespace doorstep
