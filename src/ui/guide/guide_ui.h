#pragma once

#include "ui/framework/float_canvas.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {

// The tutorial's panel, which plays one chain of the guide table at a time.
class GuideUI final : public ABaseSingletonFloatCanvas<GuideUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/GuideUI"};

  static bool IsOpen() { return !InstanceIsNull(); }
  // Whether the world must ignore taps because of a panel. During a tutorial it need not.
  static bool PanelBlocksWorld() { return FloatCanvasEvent::IsShowingCanvas() && !IsOpen(); }
};

}  // namespace doorstep
