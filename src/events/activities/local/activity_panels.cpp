/*
 * Keeps one panel for each activity type, entered while statics are made and looked up when an
 * activity is checked or opened.
 */
#include "events/activities/local/activity_panels.h"

#include <map>

#include "platform/base/fault.h"

namespace doorstep {
namespace {

// Written while statics are made, read afterwards.
std::map<ActivityUniqueId, ActivityPanel>& Registry() {
  // A local static is made on first use, so a panel can register whichever .cpp file's statics run
  // first.
  static std::map<ActivityUniqueId, ActivityPanel> panels;
  return panels;
}

}  // namespace

bool RegisterActivityPanel(std::string_view name, const ActivityPanel& panel) {
  const auto [at, added] = Registry().emplace(panel.type, panel);
  if (added || panel.stand_in) return true;
  if (at->second.stand_in) {
    at->second = panel;
  } else {
    Fault("{} is the panel of the activity {}, which has a panel already", name,
          EnumName(panel.type));
  }
  return true;
}

const ActivityPanel* ActivityPanelOf(ActivityUniqueId type) {
  const auto found = Registry().find(type);
  return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace doorstep
