/*
 * Fills a tip with its text, then hands it to the shared Start, which plays the sound, lifts the
 * canvas and sets the timer that removes the tip. Create only instantiates the prefab, so Init has
 * to follow, or the tip stays without text or timer.
 */
#include "events/missions/panels/mission_tips_ui.h"

#include "core/sound/sound_manager.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/template.h"
#include "ui/base/delay.h"

namespace doorstep {
namespace {

template <class Tip>
void Start(Tip& tip, int sequeue) {
  SoundManager::PlaySound("UI/UI_mission_completed");
  const Ref<Canvas> canvas = tip.template Get<Canvas>();
  // The count is added to the prefab's own order: 10 with a sequeue of 2 becomes 12.
  canvas->SetSortingOrder(canvas->SortingOrder() + sequeue);
  DelayCallExtention::Delay(&tip, Bind(&tip, &Tip::DestroySelf), MissionTipsUI::kSeconds);
}

}  // namespace

REGISTER_COMPONENT(MissionTipsUI);
REGISTER_COMPONENT(MissionTipsChristmasUI);

Ref<MissionTipsUI> MissionTipsUI::Create() { return Instantiate<MissionTipsUI>(kTemplate); }

void MissionTipsUI::Init(std::string_view mission_des, int sequeue) {
  mission_text_->SetContent(Format(mission_des, " "));
  Start(*this, sequeue);
}

Ref<MissionTipsChristmasUI> MissionTipsChristmasUI::Create() {
  return Instantiate<MissionTipsChristmasUI>(kTemplate);
}

void MissionTipsChristmasUI::Init(std::string_view mission_des, int sequeue) {
  mission_text_->SetContent(mission_des);
  Start(*this, sequeue);
}

}  // namespace doorstep
