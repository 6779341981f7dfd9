/*
 * Plays the decoration editor for benchmarks through timed hands, so that the frames stepped here
 * land in the caller's timings. Panels are worked by taps and the back key, while a carried piece
 * is set up by direct editor calls and then dragged by fed touches.
 */
#include "bench/decoration/editor_hands.h"

#include <cmath>

#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/building_ghost.h"
#include "decoration/editor/grid_building_system.h"
#include "platform/render/camera.h"
#include "platform/scene/input.h"

namespace doorstep {

ProfileCopy::ProfileCopy(const std::filesystem::path& from) {
  std::filesystem::copy(
      from, folder.Path(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

bool OpenPanels(TimedHands& hands, std::span<const PanelVisit> visits) {
  for (const PanelVisit& visit : visits) {
    // The tap fails if the button cannot be reached, and the wait gives up after two seconds.
    if (!hands.Tap(visit.button) || !hands.Until(visit.panel, true)) return false;
    hands.Frames(30);
    if (visit.tab && !hands.Tap(visit.tab)) return false;
    hands.Frames(30);
    hands.Back();
    if (!hands.Until(visit.panel, false)) return false;
  }
  return true;
}

void CarryAPiece(TimedHands& hands, GridBuildingSystem& editor, int piece, Vec2i cell) {
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(piece, 1);
  editor.HoldingOnUI(piece);
  editor.SetState(GridBuildingSystem::BuildingStateType::InEditor);
  editor.SetPlacedObjTargetPosition(editor.CurrentMapGrid().GetCellCenterWorld(cell));
  editor.OnInEditorState(nullptr, true);
  hands.Frames(10);
  const Vec2 middle = Camera::Main()->WorldToScreenPoint(BuildingGhost::Instance()->Position());
  // The press lands where the ghost is drawn, so the ghost must already exist.
  Input::FeedPress(middle);
  for (int frame = 0; frame < 240; ++frame) {
    const float t = static_cast<float>(frame) / 240 * 6.2832f;
    // Traces one figure of eight around the press point: frame 30 is about 113 across and 90 along
    // y, frame 60 is 160 across and 0.
    Input::FeedMove(middle + Vec2(std::sin(t) * 160, std::sin(2 * t) * 90));
    hands.Frames(1);
  }
  Input::FeedRelease(middle);
  hands.Frames(1);
  editor.Back2Backpack();
  editor.EnterIdleState();
  hands.Frames(10);
}

}  // namespace doorstep
