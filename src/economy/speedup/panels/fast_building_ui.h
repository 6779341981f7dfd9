#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "rooms/building/room_building_cd_show.h"
#include "ui/framework/panel.h"

namespace doorstep {

class VideoOffer;

// Finishes a build at once for a diamond a minute, or takes ten minutes off it for a video. The
// badge over the site opens it, and closes it when the work is done.
class FastBuildingUI final : public ABaseSingletonFloatCanvas<FastBuildingUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FastBuildingUI"};

  static Ref<FastBuildingUI> Show(int room_id, BuildingCdShowType show_type,
                                  std::function<int64_t()> remain_time_callback,
                                  std::function<std::string()> remain_time_str_callback);
  void OnFastBuildBtnClick();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  // Finishes the build; set by the opener.
  Action FastCompleteAction;
  int NeedDiamondCount() const { return need_diamond_count_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Open(int room_id, BuildingCdShowType show_type);
  void RefreshNeedDiamonText();
  void AdsOver();

  Child<Image> mask_img_{this, "Progress/Fill"};
  Child<Text> progress_text_{this, "Progress/Value"};
  Child<Text> remain_time_text_{this, "RemainTime"};
  Child<Text> describe_text_{this, "Describe"};
  Child<Text> need_diamond_text_{this, "Pay/Price"};
  Child<Button> fast_building_btn_{this, "Pay"};
  Child<VideoOffer> video_{this, "Video"};

  std::function<int64_t()> get_remain_time_callback_;
  std::function<std::string()> get_remain_time_str_callback_;
  BuildingCdShowType cur_show_type_ = BuildingCdShowType::Room;
  int building_id_ = 0;
  std::string building_name_;
  int build_total_time_ = 0;
  int need_diamond_count_ = 0;
  float last_check_time_ = 1;
};

}  // namespace doorstep
