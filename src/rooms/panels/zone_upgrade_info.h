#pragma once

#include "rooms/panels/build_price.h"
#include "tables/scene.h"

namespace doorstep {

// The card at the end of the build list, which sells the district's next zone. It hides itself
// when there is none.
class ZoneUpgradeInfo final : public Component {
 public:
  void RefreshUI();
  // Does nothing unless prosperity allows the zone and it can be paid for.
  void OnClickUnlockZone();

 private:
  void OnCreate() override;

  Child<Image> picture_{this, "Picture"};
  Child<Text> new_zone_name_{this, "Name"};
  Child<Button> unlock_{this, "Open"};
  Child<BuildPrice> price_{this, "Open"};
  Child<Object> condition_{this, "Locked"};
  Child<Text> zone_unlock_text_{this, "Locked/Label"};
};

}  // namespace doorstep
