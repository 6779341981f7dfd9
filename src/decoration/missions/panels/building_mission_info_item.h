#pragma once

#include "cloud/building_mission_info.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "tables/building_mission.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

// The card of one commission: its client's head, its map's name, its state with the state's
// colours, a countdown while the party runs, and a red dot while the request waits to be read. A
// tap opens the request, or goes to the map of one being furnished or partied in.
class BuildingMissionInfoItem final : public UIItemBase {
 public:
  void RefreshMissionInfo(const BuildingMissionInfo& mission);
  void OnClickItem();
  void TestCompleteBtnClick();

  int MissionId() const { return mission_id_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void InitMissionTimeInfo(MissionState state);
  void InitMissionState(MissionState state);
  void RefreshTimeCountDown();
  const BuildingMissionInfo* Mission() const;

  Child<Object> red_point_obj_{this, "RedPoint"};
  Child<Image> festival_bg_trans_{this, "FestivalBg"};
  Child<Image> daily_bg_trans_{this, "DailyBg"};
  Child<Text> name_text_{this, "NameText"};
  Child<Image> icon_img_{this, "IconImg"};
  Child<Object> qp_obj_{this, "QP"};
  Child<Text> state_text_{this, "StateText"};
  Child<Image> head_icon_{this, "HeadIcon"};
  Child<Object> festival_time_bg_{this, "FestivalTimeBg"};
  Child<Object> party_time_bg_{this, "PartyTimeBg"};
  Child<Object> time_part_info_obj_{this, "TimePartInfo"};
  Child<Text> count_down_time_text_{this, "CountDownTimeText"};
  Child<Button> test_complete_btn_obj_{this, "TestComplete"};
  Child<Text> test_complete_btn_txt_{this, "TestComplete/Label"};

  BuildingMissionRow mission_cfg_;
  int mission_id_ = 0;
  bool festival_ = false;
};

// The style of a card by its state: 0 waiting or out of date, 1 furnishing, 2 partying, 3 over.
int MissionCardStyle(MissionState state);

}  // namespace doorstep
