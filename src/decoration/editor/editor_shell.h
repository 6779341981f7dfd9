#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/base/per_run.h"

namespace doorstep {

// What the editor asks of the shell, which the house scene fills in as it starts: the arrow that
// rises over a held piece, the camera's dragging, whether the tutorial is showing and the way to
// start a chain of it, and the way to the editor scene of the room in
// GameDataManager::CurrentLandlordID.
struct EditorShell {
  static EditorShell& Get() { return PerRun<EditorShell>(); }
  // The tutorial shows, and the panels under it wait: a tap beside one does not close it.
  bool GuideOpen() const { return guide_open && guide_open(); }

  std::function<void(Vec2 tip)> show_arrow;
  std::function<bool()> arrow_open;
  std::function<void()> destroy_arrow;  // with the sound of the lift
  std::function<void(bool blocked)> block_camera;
  std::function<bool()> guide_open;
  std::function<void(int guide_id)> start_guide;
  std::function<void()> load_landlord_scene;
};

}  // namespace doorstep
