#pragma once

#include "core/framework/guide_target.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "tables/building_mission.h"
#include "tables/count_object.h"
#include "ui/framework/panel.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

class DialogListItem;

// One furniture type that a brief needs: its name with the pieces placed and needed, ticked and
// green once enough stand.
class FurnitureTypeListItem final : public UIItemBase {
 public:
  static constexpr Color completeColor = Color::Rgb(0x14A80C);
  static constexpr Color unCompleteColor = Color::Rgb(0x84847C);
  static constexpr Color xuxianunCompleteColor = Color::Rgb(0xBFBFB4);

  void Init(const CountObject& need);

 private:
  Child<Text> text_{this, "Text"};
  Child<Image> xuxian_{this, "Xuxian"};
  Child<Object> uncompleted_obj_{this, "UnCompleted"};
  Child<Object> completed_obj_{this, "Completed"};
};

// A commission's brief on its map: the client, the types it needs with what stands of each, its
// request again, and the button that starts the party once every type stands.
class BuildingMissionListUI final : public ABaseSingletonFloatCanvas<BuildingMissionListUI>,
                                    public GuideTarget {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BuildingMissionListUI"};

  void InitUI();
  void OnBeginPartyBtnClick();
  void OnHelperButtonClick();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override;
  void OnGuideTargetClick(int cur_guide_id) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Child<Object> daily_bg_part_obj_{this, "DailyBg"};
  Child<Object> festival_bg_part_obj_{this, "FestivalBg"};
  Child<Text> left_time_txt_{this, "LeftTime"};
  Child<FurnitureTypeListItem> furniture_type_item_prefab_{this, "FurnitureTypeListItem"};
  Child<Object> furniture_type_list_trans_{this, "FurnitureTypes"};
  Child<DialogListItem> furniture_dialog_item_prefab_{this, "DialogListItem"};
  Child<Object> furniture_dialog_trans_{this, "Dialogs"};
  Child<Button> start_party_btn_obj_{this, "StartParty"};
  Child<Object> start_party_finish_text_{this, "StartParty/Finish"};
  Child<Object> start_party_unfinish_text_{this, "StartParty/UnFinish"};
  Child<Image> head_icon_{this, "HeadIcon"};
  Child<Text> client_name_{this, "ClientName"};
  Child<Text> mission_id_{this, "MissionId"};

  BuildingMissionRow cur_mission_cfg_;
  bool festival_ = false;
};

// What the brief's help says.
class BuildingMissionHelperUI final : public ABaseSingletonFloatCanvas<BuildingMissionHelperUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BuildingMissionHelperUI"};

  void InitUI();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override;

 private:
  Child<Text> des_text_{this, "DesText"};
};

}  // namespace doorstep
