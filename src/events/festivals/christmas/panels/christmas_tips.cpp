/*
 * Creates the mission tip and gives it the translated success line with order 300; if creation
 * yields nothing, no tip appears.
 */
#include "events/festivals/christmas/panels/christmas_tips.h"

#include "events/missions/panels/mission_tips_ui.h"
#include "ui/base/tr.h"

namespace doorstep {

namespace {
constexpr int kRaisedOrder = 300;
}  // namespace

void ShowChristmasMissionTip() {
  if (const Ref<MissionTipsChristmasUI> tip = MissionTipsChristmasUI::Create()) {
    tip->Init(Tr("ActivityChristmasUI_MissionSuccess"), kRaisedOrder);
  }
}

}  // namespace doorstep
