#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "decoration/tag_tool/furniture_property_data_mgr.h"
#include "platform/canvas/toggle.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The id `by` places from `from` among sorted `ids` (not empty), round from the last to the first.
int StepThroughIds(std::span<const int> ids, int from, int by);

class FurnitureToolUI;
class InputField;

// A type's toggle in the tag tool; the types share one group, so a furniture has one type.
class FurnitureTypeTool final : public Component {
 public:
  void Init(Ref<FurnitureToolUI> owner, Ref<ToggleGroup> group, int type_id);
  void SetToggleSelectState(bool select) { type_toggle_->SetOn(select); }
  void OnToggleStateChange(bool is_on);

 private:
  Child<Text> furniture_type_{this, "Label"};
  Child<Toggle> type_toggle_{this, "."};
  Ref<FurnitureToolUI> owner_;
  int type_id_ = 0;
};

// A tag's toggle in the tag tool: magenta while the furniture carries the tag.
class FurnitureTagTool final : public Component {
 public:
  void Init(Ref<FurnitureToolUI> owner, int tag_id);
  void SetToggleSelectState(bool select);
  void OnToggleStateChange(bool is_on);

 private:
  void ShowOn(bool on);

  Child<Text> furniture_tag_{this, "Label"};
  Child<Toggle> tag_toggle_{this, "."};
  Ref<FurnitureToolUI> owner_;
  int tag_id_ = 0;
  bool refusing_ = false;
};

// The developers' tool for giving every decoration furniture its type and up to four tags, one
// furniture at a time. The work is kept in the data folder's sheet, written when the tool steps to
// another furniture with an arrow key or closes with the back key.
class FurnitureToolUI final : public ABaseSingletonFloatCanvas<FurnitureToolUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FurnitureTool/FurnitureToolUI"};
  static constexpr int kMaxTags = 4;

  void InitUI(int furniture_id);
  void BeginShowOneFurniture(int furniture_id);
  void OnOneFurnitureTypeSelected(int type_id);
  // Whether the change is taken; a fifth tag is refused with a notice.
  bool OnOneFurnitureTagChanged(int tag_id, bool is_on);
  void OnCheckTagButtonClick();
  void OnGotoButtonClick();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

  int CurFurnitureId() const { return cur_furniture_id_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void InitFurnitureTypeAndTags();
  void RefreshBaseInfo(int furniture_id);
  void RefreshToggleItemState(int furniture_type, const std::vector<int>& tags, bool select);
  void Step(int by);

  Child<Text> furniture_name_{this, "Info/Texts/FurnitureName"};
  Child<Text> furniture_des_{this, "Info/Texts/FurnitureDes"};
  Child<Text> furniture_theme_{this, "Info/Texts/FurnitureTheme"};
  Child<Text> width_and_height_text_{this, "Info/Texts/WidthAndHeightText"};
  Child<Text> furniture_prosperity_level_{this, "Info/Texts/FurnitureProsperityLevel"};
  Child<Text> furniture_price_{this, "Info/Texts/Price/FurniturePrice"};
  Child<Object> diamond_icon_{this, "Info/Texts/Price/DiamondIcon"};
  Child<Object> decorate_icon_{this, "Info/Texts/Price/DecorateIcon"};
  Child<Text> furniture_id_{this, "Info/Texts/FurnitureId"};
  Child<Image> furniture_icon_{this, "Info/IconBox/FurnitureIcon"};
  Child<InputField> input_furniture_id_{this, "Go/InputFurnitureId"};
  Child<Object> type_root_{this, "TypeRoot"};
  Child<ToggleGroup> type_group_{this, "TypeRoot"};
  Child<FurnitureTypeTool> type_item_{this, "TypeItem"};
  Child<Object> tag_root_{this, "TagRoot"};
  Child<FurnitureTagTool> tag_item_{this, "TagItem"};

  int cur_furniture_id_ = 0;
  bool has_init_items_ = false;
  std::map<int, Ref<FurnitureTypeTool>> type_items_dic_;
  std::map<int, Ref<FurnitureTagTool>> tag_items_dic_;
  OneFurnitureData* cur_funiture_data_ = nullptr;
  std::unique_ptr<FurniturePropertyDataMgr> data_mgr_;
};

}  // namespace doorstep
