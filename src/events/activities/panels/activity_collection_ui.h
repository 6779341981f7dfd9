#pragma once

#include <array>

#include "platform/canvas/image.h"
#include "platform/scene/parts.h"
#include "ui/framework/float_canvas.h"
#include "ui/framework/ui_item_base.h"

namespace doorstep {

class Text;

// One of the activities' pieces: in colour while one is in the backpack, grey otherwise, and
// marked owned while one is in the backpack or stands in a room.
class ActivityCollectionItem final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/ActivityCollectionItem";

  void InitItem(int furnitureCollectionId, int idx);
  // Grey or in its colours; nothing for no image.
  static void SetImgGary(Ref<Image> image, bool grey);

 private:
  Child<Image> FurnitureImage{this, "FurnitureImage"};
  Child<Object> HavePartObj{this, "HavePartObj"};
  Child<Object> NoHavePartObj{this, "NoHavePartObj"};
  Child<Text> HaveText{this, "HaveText"};
  Child<Text> NoHaveText{this, "NoHaveText"};
};

// The fifteen pieces that the activities hand out, with the jigsaw's dates. Closing it brings the
// entrance back.
class ActivityCollectionUI final : public ABaseSingletonFloatCanvas<ActivityCollectionUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ActivityCollectionUI"};
  static constexpr std::array<int, 15> CollectionList{428, 429, 430, 431, 432, 433, 434, 435,
                                                      436, 437, 438, 439, 440, 441, 442};

  void InitUI();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  Child<Object> CollectionRoot{this, "CollectionRoot/Content"};
  Child<Text> TimeText{this, "TimeText"};
  Child<Object> time_{this, "Time"};
};

}  // namespace doorstep
