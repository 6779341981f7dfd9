#pragma once

#include <map>

#include "events/missions/panels/mission_info_item.h"

namespace doorstep {

// The district's current main missions, one row each, or the all-done view when none is left.
// The HUD's mission button opens it: MissionUI::Instance()->InitUI().
class MissionUI final : public ABaseSingletonFloatCanvas<MissionUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/MissionUI"};

  void InitUI();
  // A row has been claimed, and `next_id` took its place, or -1.
  void OnOneMissionComplete(int mission_id, int next_id);
  Ref<MissionInfoItem> InstantiateOneItem(int mission_id);
  void ShowMissionUI();
  void CheckFinishedAllMission();

  // The advertisement that the panel may hold.
  void InitNvAds();
  void SwitchTVImage(bool open);
  void OpenTVImage();
  void OnTVButtonClick();

  void OnClickCloseButton() { closeUI(); }
  void OnCloseButtonClick() override { closeUI(); }
  void OnPhysicsExitClick() override { closeUI(); }
  void closeUI();

  Ref<MissionInfoItem> Row(int mission_id) const;

 private:
  void OnCreate() override;

  Child<Object> mission_info_root_{this, "MissionList/Rows"};
  Child<Object> mission_list_obj_{this, "MissionList"};
  Child<Object> finished_obj_{this, "Finished"};
  Child<Object> ads_tv_root_{this, "ADS_TV"};
  Child<Object> ads_tv_close_{this, "ADS_TV/TV/ADS_TV_close"};
  Child<Object> ads_tv_open_{this, "ADS_TV/TV/ADS_TV_open"};
  Child<Object> ads_tv_{this, "ADS_TV/ADSTV"};
  Child<Object> ads_tv_bottom_{this, "ADS_TV/ADSTV_bottom"};
  Child<Button> tv_button_{this, "ADS_TV/TV"};

  bool is_show_ads_ = false;
  bool showed_ = false;
  std::map<int, Ref<MissionInfoItem>> mission_item_dic_;
};

}  // namespace doorstep
