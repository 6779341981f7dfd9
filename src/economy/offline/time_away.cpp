#include "economy/offline/time_away.h"

#include <algorithm>

#include "core/framework/hud_answers.h"
#include "core/session/district_answers.h"
#include "core/session/time_manager.h"
#include "economy/offline/offline_res.h"
#include "economy/offline/panels/offline_ui.h"
#include "notices/no_net_ui.h"
#include "save/values/tutorial.h"

namespace doorstep {
namespace {

// The clock's answer: the pool is credited, or, with no server time to count by, the player is
// told, unless the tutorial is showing.
void SettleTimeAway(bool counted, bool normal) {
  if (counted) return OpenOfflineUI(normal);
  if (!TutorialShowing()) NoNetUI::Instance()->InitUI();
}

[[maybe_unused]] const bool answered = TimeManager::AnswerAbsence(&SettleTimeAway);

}  // namespace

void OpenOfflineUI(bool normal) {
  TimeManager& clock = TimeManager::Instance();
  if (!clock.HeardFromServer()) return;
  // A clock that has been set back takes nothing out of the pool.
  const auto minutes =
      static_cast<float>(std::max<int64_t>(clock.GetOfflineTimeSpan(TimeType::Minute), 0));
  float coins = 0;
  int pets = 0;
  LC_Helper::GetOfflineRes(coins, pets, minutes);
  clock.SetOfflinePoolMoney(coins);
  clock.SetOfflinePoolPet(pets);
  if (!HudUp()) return;  // Outside a district the pool only fills.
  if (OfflineUI::InstanceIsActive() && coins > 0) {
    // An open panel shows what the pool is worth now.
    return OfflineUI::Instance()->InitUI(coins, pets, clock.GetOfflinePoolMinute(), normal);
  }
  if (GameDataManager::BaseGuideInfo() <= 0 && coins > 0 && !TutorialShowing()) {
    return OfflineUI::Instance()->InitUI(coins, pets, clock.GetOfflinePoolMinute(), normal);
  }
  OpenNextPopUp();
}

}  // namespace doorstep
