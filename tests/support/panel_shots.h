#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/prefs.h"

namespace doorstep {

// A panel as a player meets it, for `./check --shots`: the file's name, the panel, and the taps
// that open it on the full district at 10:00, or the call that the game makes to open it.
struct FilledPanel {
  const char* file;
  const char* panel;
  const char* script;
  std::function<void()> open = {};
  // For what the full district cannot show: a new district with these prefs, in place of it.
  std::vector<std::pair<std::string, PrefValue>> fresh = {};
  // And the scene that the new start opens, if not the first district's.
  const char* scene = nullptr;
};

// Lives for the whole program. Returns true, so that it can initialise a static.
bool RegisterPanelShot(FilledPanel panel);

// Those declared with DOORSTEP_PANEL_SHOT, by file name.
const std::vector<FilledPanel>& DeclaredPanelShots();

// A new panel declares its picture in the tests of its own feature, at namespace scope, and
// edits no list of the pictures' test:
//
//   DOORSTEP_PANEL_SHOT(MissionUI, {"MissionUI", "MissionUI", "tap MainUI/Missions \n wait 0.5"});
#define DOORSTEP_PANEL_SHOT(Name, ...)                                \
  [[maybe_unused]] static const bool panel_shot_##Name##_registered = \
      ::doorstep::RegisterPanelShot(::doorstep::FilledPanel __VA_ARGS__)

}  // namespace doorstep
