#pragma once

#include <vector>

#include "decoration/editor/placed_object.h"
#include "platform/base/ordered_map.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "tables/building_system_furniture.h"
#include "ui/framework/panel.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

struct TagStatisticsFurniture {
  int FurnitureId = 0;
  Ref<PlacedObject> PlacedObj;
};

// A piece's icon in a tag's row: a tap takes the camera to it, and while the room is being
// furnished picks it up.
class TagStatisticsFurnitureItem final : public UIItemBase {
 public:
  void InitUI(int furniture_id, Ref<PlacedObject> placed_object);
  void OnItemClick();

 private:
  void OnCreate() override;

  Child<Image> furniture_icon_{this, "FurnitureIcon"};
  Ref<PlacedObject> place_obj_;
  int furniture_id_ = 0;
};

// One tag and the pieces on the map that carry it.
class TagStatisticsItem final : public UIItemBase {
 public:
  void InitItem(int tag_id, const std::vector<TagStatisticsFurniture>& list);

 private:
  void InitFurnitureItem(const TagStatisticsFurniture& entry);

  Child<TagStatisticsFurnitureItem> tag_statistics_furniture_item_prefab_{
      this, "TagStatisticsFurnitureItem"};
  Child<Object> tag_statistics_furniture_item_trans_{this, "Icons"};
  Child<Text> tag_name_{this, "TagName"};
  int tag_id_ = 0;
};

// What stands on a mission's map, by tag: a row for each tag in the order it was first met, and
// last a row of the untagged pieces. Figures are the client's friends and are not listed. It shows
// the map as it is when opened.
class BuildingMissionTagStatisticsUI final
    : public ABaseSingletonFloatCanvas<BuildingMissionTagStatisticsUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BuildingMissionTagStatisticsUI"};
  static constexpr int kNoTag = -1;

  void InitUI();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override;

  // Tag to its pieces, in the order the tags were first met; kNoTag holds the untagged.
  using TagRows = OrderedMap<int, std::vector<TagStatisticsFurniture>>;
  static TagRows CreateTagStatisticsDic(const std::vector<Ref<PlacedObject>>& placed);

 private:
  void OnCreate() override;
  void InitTagStatisticsItemList(const TagRows& rows);

  Child<TagStatisticsItem> tag_statistics_item_prefab_{this, "TagStatisticsItem"};
  Child<Object> tag_statistics_item_trans_{this, "Rows"};
  Child<Object> null_go_{this, "Null"};
};

}  // namespace doorstep
