#pragma once

#include "events/activities/cloud_activity_info.h"
#include "events/activities/panels/start_up_notice.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/framework/panel.h"

namespace doorstep {

class BuildingMissionInfoItem;

// The running building-mission activity: the time it has left and a card for each of its
// commissions, in order of their states. It closes itself when the activity ends.
class BuildingMissionActivityUI final
    : public ABaseSingletonFloatCanvas<BuildingMissionActivityUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BuildingMissionActivityUI"};

  void OpenUI(const CloudActivityInfo& info);
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void InitBuildingMissionItems();

  Child<BuildingMissionInfoItem> building_mission_item_prefab_{this, "BuildingMissionInfoItem"};
  Child<Object> item_parent_trans_{this, "ItemParent"};
  Child<Object> empty_{this, "Empty"};
  Child<Text> left_time_{this, "LeftTime"};
  CloudActivityInfo act_info_;
  bool open_ = false;
};

// The announcement of a building-mission activity still to come, or one that the player's level
// does not reach yet. It closes itself when the activity starts or ends.
class BuildingMissionNoticeComingUI final
    : public ABaseSingletonFloatCanvas<BuildingMissionNoticeComingUI, ActivityComingNotice> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BuildingMissionNoticeComingUI"};
};

}  // namespace doorstep
