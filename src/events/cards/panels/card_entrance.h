#pragma once

#include "platform/scene/object.h"
#include "ui/widgets/count_down_text.h"

namespace doorstep {

// The time left on the HUD's card entrance. When it runs out it ends the season: a notice over an
// open album, whose closing closes every card panel, and the season's leftovers paid.
class CollectionCardSystemEntrance final : public CountDownText_Day {
 public:
  TimeSpan Func();

 private:
  void OnEnable() override;
};

// Each frame, from the HUD: the entrance shows while a season runs, with its dot while a card has
// news or today's free pack waits.
void TickCollectionCardEntrance(Object& hud);

}  // namespace doorstep
