#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/framework/panel.h"

namespace doorstep {

// One reward of a card or of the album: its icon and amount (coins as the income of so many
// minutes, with the minutes beneath), and a tick once it was taken.
class CollectionCardUI_RewardItem final : public UIItemBase {
 public:
  void SetReward(int type, int value, bool bGet);

 private:
  Child<Image> icon_{this, "Icon"};
  Child<Text> count_{this, "Count"};
  Child<Object> got_{this, "Got"};
  Child<Object> time_line_{this, "Time"};
  Child<Text> time_text_{this, "Time/Value"};
};

}  // namespace doorstep
