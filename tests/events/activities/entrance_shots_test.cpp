// The entrance and the keepsakes in `./check --shots`, on the full district at 10:00 of the tests'
// clock, when the follow activity, the jigsaw and the dice track are on; two keepsakes are in the
// backpack. The empty entrance is shot by the journey tests/journeys/entrance/no_server.play.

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

}  // namespace
}  // namespace doorstep
