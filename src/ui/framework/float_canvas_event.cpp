/*
 * Keeps the shown panels in order of showing, with the newest at the back. AFloatCanvas adds
 * itself when enabled and removes itself when disabled.
 */
#include "ui/framework/float_canvas_event.h"

#include <vector>

#include "ui/framework/float_canvas.h"

namespace doorstep::FloatCanvasEvent {
namespace {

// Oldest first.
struct CanvasList : std::vector<Ref<AFloatCanvas>> {};

CanvasList& Shown() { return PerRun<CanvasList>(); }

}  // namespace

bool IsShowingCanvas() { return !Shown().empty(); }

bool IsOnlyShowingCanvas(const AFloatCanvas* panel) {
  return Shown().size() == 1 && Shown().front().Get() == panel;
}

int GetShowingCanvasCount() { return static_cast<int>(Shown().size()); }

Ref<AFloatCanvas> TopCanvas() { return Shown().empty() ? nullptr : Shown().back(); }

void ShowFloatCanvas(AFloatCanvas* panel) {
  // Removed first to avoid a duplicate: with A and B listed, showing A again gives B, A.
  Hide(panel);
  Shown().push_back(panel);
}

void Hide(AFloatCanvas* panel) { std::erase(Shown(), Ref<AFloatCanvas>(panel)); }

}  // namespace doorstep::FloatCanvasEvent
