#pragma once

#include <filesystem>
#include <span>

#include "bench/characters/timed_hands.h"
#include "platform/base/math.h"
#include "platform/storage/temporary_folder.h"

namespace doorstep {

class GridBuildingSystem;

// A copy of a furnished profile, so that a benchmark sees no other's changes.
struct ProfileCopy {
  explicit ProfileCopy(const std::filesystem::path& from);
  TemporaryFolder folder;
};

// One of a decoration HUD's panels: its button, the panel, and a tab of it to tap, if any.
struct PanelVisit {
  const char* button;
  const char* panel;
  const char* tab = nullptr;
};

// Opens each panel, taps its tab and closes it by the back key; false if one did not open or close.
bool OpenPanels(TimedHands& hands, std::span<const PanelVisit> visits);

// The piece, put in the backpack, taken out onto the cell and carried to and fro over the room for
// 240 frames as a finger drags it, then put back.
void CarryAPiece(TimedHands& hands, GridBuildingSystem& editor, int piece, Vec2i cell);

}  // namespace doorstep
