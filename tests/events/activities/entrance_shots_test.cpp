// The entrance, the keepsakes and the tests' stand-in activity panel in `./check --shots`, on the
// full district at 10:00 of the tests' clock, when the follow activity, the jigsaw and the dice
// track are on; two keepsakes are in the backpack. The empty entrance is shot by the journey
// tests/journeys/entrance/no_server.play.

#include "events/activities/local/activity_panels.h"
#include "support/panel_shots.h"

namespace doorstep {
namespace {

const std::vector<std::pair<std::string, PrefValue>> kKeepsakes = {
    {"BackpackFurniture428", 1}, {"BackpackFurniture433", 2}, {"TestNewsBanners", 1}};

DOORSTEP_PANEL_SHOT(ActivityEntranceUI, {"ActivityEntranceUI",
                                         "ActivityEntranceUI",
                                         "wait 1 \n tap MainUI/GameObj_ActivityEntry \n wait 1",
                                         {},
                                         kKeepsakes});
DOORSTEP_PANEL_SHOT(ActivityCollectionUI, {"ActivityCollectionUI",
                                           "ActivityCollectionUI",
                                           "wait 1 \n tap MainUI/GameObj_ActivityEntry \n"
                                           "tap ActivityEntranceUI/CollectionBtn \n wait 1",
                                           {},
                                           kKeepsakes});
// The stand-in now stands only for Christmas, whose days are over by the keepsakes' clock.
DOORSTEP_PANEL_SHOT(TestActivityUI,
                    {"TestActivityUI", "TestActivityUI", "wait 1",
                     [] { ActivityPanelOf(ActivityUniqueId::Christmas2022)->open(4); },
                     kKeepsakes});

}  // namespace
}  // namespace doorstep
