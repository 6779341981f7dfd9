// The gift that opens on a newly won landmark.
#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

class SkeletonGraphic;

class LandMarkRewardUI final : public ABaseSingletonFloatCanvas<LandMarkRewardUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/LandMarkRewardUI"};

  void Init(int land_mark_id);
  void OnGoCollectionButtonClick();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }
  int LandMarkId() const { return land_mark_id_; }

 private:
  void OnCreate() override;
  void OnPackageOpen();

  Child<SkeletonGraphic> anim_{this, "Anim"};
  Child<Object> flash_effect_obj_{this, "FlashEffectObj"};
  Child<Image> land_mark_img_{this, "LandMarkImg"};
  Child<Object> show_part_obj_{this, "ShowPartObj"};
  Child<Button> go_collection_{this, "ShowPartObj/GoCollection"};
  Child<Text> land_mark_name_{this, "ShowPartObj/Name"};
  int land_mark_id_ = -1;
};

}  // namespace doorstep
