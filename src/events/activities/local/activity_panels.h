// The panels of the activities that ship with the game, each declared once in the folder of its
// panel:
//
//   DOORSTEP_ACTIVITY_PANEL(Puzzle, {.type = ActivityUniqueId::Puzzle, .open = [](int id) {
//     ActivityPuzzleUI::Instance()->OpenActivityUI(id, ActivityManager::Instance());
//   }});
//
// An activity that opens a panel is offered only once its panel is registered, so a row may stand
// in the table before its panel exists. A stand-in (the tests') gives way to the game's own.
#pragma once

#include <string_view>

#include "tables/enums.h"

namespace doorstep {

struct ActivityPanel {
  ActivityUniqueId type = ActivityUniqueId::Attention;
  void (*open)(int activity_id) = nullptr;
  bool stand_in = false;
};

// Lives for the whole program, as the features' registry does. Returns true, so that it can
// initialise a static.
bool RegisterActivityPanel(std::string_view name, const ActivityPanel& panel);

// The panel of a type, or null.
const ActivityPanel* ActivityPanelOf(ActivityUniqueId type);

// Write it once, at namespace scope in a .cpp file of the panel's own folder.
#define DOORSTEP_ACTIVITY_PANEL(Name, ...)                                \
  [[maybe_unused]] static const bool activity_panel_##Name##_registered = \
      ::doorstep::RegisterActivityPanel(#Name, ::doorstep::ActivityPanel __VA_ARGS__)

}  // namespace doorstep
