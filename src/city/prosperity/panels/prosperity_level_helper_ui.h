#pragma once

#include <vector>

#include "city/prosperity/prosperity_level_info.h"
#include "ui/framework/panel.h"

namespace doorstep {

class ProsperityLevelHelperUI;

// One place to work on a condition: a room to build or furnish, a zone or a district to open.
class ProsperityLevelHelperItem final : public UIItemBase {
 public:
  void InitItem(eProsperityCondition type, Ref<ProsperityLevelHelperUI> panel, int param1,
                int param2);
  void OnGotoButtonClick();
  void GotoTarget(bool change_scene, int target_scene_id);

 private:
  void OnCreate() override;

  Child<Text> name_{this, "Name"};
  Child<Button> go_{this, "Go"};
  eProsperityCondition cur_type_{};
  int room_id_ = 0;
  int zone_id_ = 0;
  int scene_id_ = 0;
  Ref<ProsperityLevelHelperUI> panel_;
};

// Lists where a prosperity condition can be worked on, and takes the player there.
class ProsperityLevelHelperUI final : public ABaseSingletonFloatCanvas<ProsperityLevelHelperUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ProsperityLevelHelperUI"};

  void InitUI(eProsperityCondition type);
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  // The rooms of the newest zone that the level allows: those still to build, a building unit
  // once, and those built that can be furnished further.
  static std::vector<int> BuildableRooms();
  static std::vector<int> UpgradableRooms();

 private:
  void ShowRooms(const std::vector<int>& rooms);
  void ShowText(std::string_view key);

  Child<Text> description_{this, "Description"};
  Child<Object> list_{this, "List"};
  Child<ProsperityLevelHelperItem> model_{this, "List/Content/Model"};
  Child<Object> text_part_{this, "TextPart"};
  Child<Text> lower_text_{this, "TextPart/Content/Text"};
  eProsperityCondition cur_type_{};
};

}  // namespace doorstep
