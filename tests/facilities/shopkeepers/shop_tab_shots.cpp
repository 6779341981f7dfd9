// The shopkeeper tab of a shop's panel in `./check --shots`: the one working at the corner shop,
// and the list of the player's shopkeepers of its trade.
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "support/panel_shots.h"

namespace doorstep {
namespace {

constexpr const char* kOpenTab =
    "look Shop10003_left \n tap Shop10003_left \n wait-for FacilityUpdateUI 2 \n wait 1 \n"
    "tap FacilityUpdateUI/LeaderTab \n wait 0.5";

// Three shopkeepers of daily goods and one of food; Sister Wang runs the corner shop.
void HireForTheCornerShop() {
  LeaderManager& leaders = LeaderManager::Instance();
  LeaderModel& model = *leaders.GetModel<LeaderModel>();
  for (const auto& [id, cards] : {std::pair{106, 4}, {107, 2}, {108, 1}, {101, 1}}) {
    for (int card = 0; card < cards; ++card) model.AddLeader(id, 0, LeaderGetType::Debug);
  }
  leaders.SendCommand(TurnOnLeaderCommond(107, 10003));
}

const std::vector<std::pair<std::string, PrefValue>> kCornerShop = {{"scene1open_zone_id", 2},
                                                                    {"scene13FacilityId", 10003}};

DOORSTEP_PANEL_SHOT(FacilityUpdateUI_Leader, {"FacilityUpdateUI-shopkeeper", "FacilityUpdateUI",
                                              kOpenTab, HireForTheCornerShop, kCornerShop});
DOORSTEP_PANEL_SHOT(FacilityUpdateUI_LeaderList,
                    {"FacilityUpdateUI-shopkeepers", "FacilityUpdateUI",
                     "look Shop10003_left \n tap Shop10003_left \n wait-for FacilityUpdateUI 2 \n"
                     "wait 1 \n tap FacilityUpdateUI/LeaderTab \n wait 0.5 \n"
                     "tap FacilityUpdateUI/LeaderPage/BtnOpenListPanel \n wait 0.5",
                     HireForTheCornerShop, kCornerShop});

}  // namespace
}  // namespace doorstep
