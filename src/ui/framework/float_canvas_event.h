#pragma once

#include "platform/base/ref.h"

namespace doorstep {

class AFloatCanvas;

// The list of shown panels, which is the one answer to whether a window is open. Taps on the
// world, pop-ups, tutorials and the back key all ask it.
namespace FloatCanvasEvent {

bool IsShowingCanvas();
bool IsOnlyShowingCanvas(const AFloatCanvas* panel);
int GetShowingCanvasCount();
// The panel shown last, or none.
Ref<AFloatCanvas> TopCanvas();

// Panels call these themselves.
void ShowFloatCanvas(AFloatCanvas* panel);
void Hide(AFloatCanvas* panel);

}  // namespace FloatCanvasEvent
}  // namespace doorstep
