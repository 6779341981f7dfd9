// What the district's root does among the features, at the moments they all share.

#include "core/framework/feature.h"
#include "core/session/time_manager.h"
#include "shell/app/game_app.h"

namespace doorstep {
namespace {

void WithApp(void (*step)(GameApp&)) {
  if (const Ref<GameApp> app = GameApp::Instance()) step(*app);
}

}  // namespace

// Light and music follow the clock as soon as it is set, before the time away is settled; night
// falls and day breaks on the hour, after the rent.
DOORSTEP_FEATURE(DayAndNight,
                 {.clock_set = {-300, [] { WithApp([](GameApp& app) { app.SetLight(); }); }},
                  .hour = {200, [] { WithApp([](GameApp& app) { app.ShiftDayAndNight(); }); }}});

// The street's sound follows once everything has heard that the clock is set.
DOORSTEP_FEATURE(Ambience,
                 {.clock_set = {100, [] {
                                  WithApp([](GameApp& app) {
                                    app.ChangeMutexAmbientSound(TimeManager::Instance().Time());
                                  });
                                }}});

// The clock and the speed-up gauge are saved as the district is left, once the rewards in the air
// have landed and before the clock stops.
DOORSTEP_FEATURE(Session,
                 {.leave = {200, [] { WithApp([](GameApp& app) { app.SaveSomeData(); }); }}});

}  // namespace doorstep
