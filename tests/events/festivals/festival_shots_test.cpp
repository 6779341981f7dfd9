// The festival's panel for `./check --shots`, on a server day of the Spring Festival of 2027 (the
// developers' test date), with the gift still to take.

#include "core/session/time_manager.h"
#include "core/vals.h"
#include "events/festivals/panels/festival_ui.h"
#include "support/panel_shots.h"

namespace doorstep {
namespace {

DOORSTEP_PANEL_SHOT(FestivalUI, {"FestivalUI", "FestivalUI", "wait 1", [] {
                                   Vals::Instance().debug_mod = true;
                                   TimeManager::Instance().SetTestServerTime("2027-02-08 10:00:00");
                                   FestivalUI::Instance()->Init();
                                   Vals::Instance().debug_mod = false;
                                 }});

}  // namespace
}  // namespace doorstep
