#pragma once

#include "tables/profession.h"
#include "ui/framework/panel.h"

namespace doorstep {

class SkeletonGraphic;

// A row of the career panel: what one star brings, coloured by whether it is reached, next or
// later.
class RenterLevelInfo final : public Component {
 public:
  // `index` counts from 0, and `stars` is what the career has.
  void Refresh(ProfessionRow career, int index, int stars);

 private:
  enum class State { kLater = -1, kReached = 0, kNext = 1 };

  void SetColor(State state);

  Child<Text> level_{this, "Level"};
  Child<Text> level_info_{this, "Info"};
  Child<Image> extra_info_bg_{this, "Extra"};
  Child<Text> extra_info_{this, "Extra/Text"};
  Child<Object> extra_icon1_{this, "Extra/Won"};
  Child<Object> extra_icon2_{this, "Extra/ToWin"};
  Child<Object> reached_{this, "Reached"};
  Child<SkeletonGraphic> anim_{this, "Next"};
};

}  // namespace doorstep
