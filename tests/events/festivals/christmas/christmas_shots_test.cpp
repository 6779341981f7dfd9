// Christmas's panels for `./check --shots`, on a server day of Christmas 2026 with some of it
// done: each tab of the panel, and its rules.

#include "core/session/time_manager.h"
#include "core/vals.h"
#include "events/activities/local/activity_manager.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "events/festivals/christmas/panels/activity_christmas_2022_ui.h"
#include "save/values/activity_progress.h"
#include "support/panel_shots.h"

namespace doorstep {
namespace {

// The fourth day, with the first and third signed, a task done and 60 Christmas coins.
void OpenChristmas() {
  Vals::Instance().debug_mod = true;
  TimeManager::Instance().SetTestServerTime("2026-12-19 10:00:00");
  ActivityChristmasManager& christmas = ActivityChristmasManager::Instance();
  christmas.Init();
  GameDataManager::ActivityChristmasSignFlag.Set(0b101);
  GameDataManager::ChristmasCoinNum.Set(60);
  christmas.SetFurnitureId(10003, 1030503);
  ActivityChristmas2022UI::Instance()->OpenActivityUI(christmas.MyActivityId(),
                                                      ActivityManager::Instance());
}

DOORSTEP_PANEL_SHOT(ActivityChristmas2022UI, {"ActivityChristmas2022UI", "ActivityChristmas2022UI",
                                              "wait 1", &OpenChristmas});
DOORSTEP_PANEL_SHOT(ActivityChristmas2022UITasks,
                    {"ActivityChristmas2022UI-tasks", "ActivityChristmas2022UI",
                     "wait 0.5 \n tap ActivityChristmas2022UI/TaskTab \n wait 1", &OpenChristmas});
DOORSTEP_PANEL_SHOT(ActivityChristmas2022UIShop,
                    {"ActivityChristmas2022UI-shop", "ActivityChristmas2022UI",
                     "wait 0.5 \n tap ActivityChristmas2022UI/ShopTab \n wait 1", &OpenChristmas});
DOORSTEP_PANEL_SHOT(ChristmasInfoUI, {"ChristmasInfoUI", "ChristmasInfoUI", "wait 1", [] {
                                        OpenChristmas();
                                        ChristmasInfoUI::Instance()->Open();
                                      }});

}  // namespace
}  // namespace doorstep
