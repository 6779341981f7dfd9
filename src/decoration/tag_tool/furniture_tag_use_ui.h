#pragma once

#include <map>
#include <vector>

#include "ui/framework/panel.h"

namespace doorstep {

// One tag of the tag tool's count: its name and how many furniture carry it.
class FurnitureTagUseItem final : public Component {
 public:
  void Init(int tag_id, const std::vector<int>& furniture_id_list);

 private:
  Child<Text> furniture_tag_{this, "FurnitureTag"};
  Child<Text> use_count_{this, "UseCount"};
  int tag_id_ = 0;
  std::vector<int> furniture_id_list_;
};

// Every tag of the table with the number of furniture that carry it, from the tag tool.
class FurnitureTagUseUI final : public ABaseSingletonFloatCanvas<FurnitureTagUseUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FurnitureTool/FurnitureTagUseUI"};

  void InitUI(const std::map<int, std::vector<int>>& tag_use_dic);
  void OnCloseButtonClick() override { Close(); }
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  Child<Object> root_{this, "Root"};
  Child<FurnitureTagUseItem> tag_use_item_{this, "TagUseItem"};
};

}  // namespace doorstep
