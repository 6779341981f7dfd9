/*
 * Holds the steps that district tests share: a save to begin from, waiting at speed, moving
 * tenants in and entering the house. The waits go through Within, which plays in short steps and
 * checks its condition between them.
 */
#include "support/district_test.h"

#include <algorithm>

#include "characters/tenant/renter_state_data.h"
#include "core/session/time_data.h"
#include "decoration/editor/grid_building_system.h"
#include "platform/base/clock.h"
#include "shell/hud/main_ui.h"

namespace doorstep {

std::vector<std::pair<std::string, PrefValue>> ATenantInTheFirstRoom() {
  return {{"GuideInfo", -1},
          {"bFirstEnterGame", 1},
          {"scene110000UniqueID", 1},
          {"scene110000CareerType", 1008},
          {"scene110000FirstName", "RenterName_1_FirstName"},
          {"scene110000LastName", "RenterName_1_LastName"},
          {"scene110000WorkDir", 1},
          {"scene110000SkinName", "1"},
          {"RenterIDGenerator", 1}};
}

bool DistrictTest::Within(int minutes, const std::function<bool()>& condition) {
  constexpr float kFastest = 10;
  const double end = Clock::Now() + minutes * REAL_SECONDS_OF_ONE_MINUTE;
  while (!condition() && Clock::Now() < end) {
    // Set again before each step, so a scale that the game changes while playing lasts for one
    // step at most.
    Clock::SetTimeScale(kFastest);
    Play("wait 0.05");
  }
  Clock::SetTimeScale(1);
  // Asked once more, so a condition that comes true in the last step still counts.
  return condition();
}

bool DistrictTest::AllMovedIn(const std::vector<Ref<RenterStateData>>& tenants) {
  // 300 game minutes are the five hours. With no tenants the condition holds at once.
  return Within(300, [&] {
    return std::ranges::all_of(tenants, [](const Ref<RenterStateData>& each) {
      return !each->StateTimeList().empty() && !each->check_in &&
             each->CurRenterState() != RenterStateType::CheckIn &&
             each->CurRenterState() != RenterStateType::InValid;
    });
  });
}

bool DistrictTest::WalkIntoHouse() {
  MainUI::Instance()->OnEnterGridBuildingSystemScene();
  Play("wait-for Editor 20 \n wait 1");
  return static_cast<bool>(GridBuildingSystem::Instance());
}

}  // namespace doorstep
