/*
 * Keeps the declared panels in one list, sorted as they are registered.
 */
#include "support/panel_shots.h"

#include <algorithm>
#include <string_view>

namespace doorstep {
namespace {

// Written while statics are made, read afterwards.
std::vector<FilledPanel>& Registry() {
  // Made on the first call, so a static in another source file can register before this file's own
  // statics are made.
  static std::vector<FilledPanel> panels;
  return panels;
}

}  // namespace

bool RegisterPanelShot(FilledPanel panel) {
  std::vector<FilledPanel>& panels = Registry();
  // Compares the names' text, not their pointers; equal names stay in order of registration.
  const auto at =
      std::ranges::upper_bound(panels, std::string_view(panel.file), {},
                               [](const FilledPanel& each) { return std::string_view(each.file); });
  panels.insert(at, std::move(panel));
  return true;
}

const std::vector<FilledPanel>& DeclaredPanelShots() { return Registry(); }

}  // namespace doorstep
