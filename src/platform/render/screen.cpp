/*
 * Keeps the surface's size and notch in one per-run state, from which the scale and the safe area
 * are worked out at each call.
 */
#include "platform/render/screen.h"

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

struct ScreenState {
  Vec2i size{540, 960};
  int notch_height = 0;
  Signal<> resized;
};

ScreenState& State() { return PerRun<ScreenState>(); }

}  // namespace

int Screen::Width() { return State().size.x; }
int Screen::Height() { return State().size.y; }
Vec2 Screen::Size() { return State().size; }
Signal<>& Screen::Resized() { return State().resized; }

float Screen::CanvasScale() {
  // The smaller ratio makes both sides fit: 540 by 1920 gives min(0.5, 1) = 0.5.
  return std::min(Width() / kReferenceSize.x, Height() / kReferenceSize.y);
}

Rect Screen::SafeArea() { return {{0, 0}, Vec2(Width(), Height() - State().notch_height)}; }

void Screen::SetSize(int width, int height) {
  const Vec2i size(std::max(width, 1), std::max(height, 1));
  // The new size is stored before the signal goes out, so listeners read it; setting the same size
  // emits nothing.
  if (std::exchange(State().size, size) != size) State().resized.Emit();
}

void Screen::SetNotchHeight(int pixels) { State().notch_height = pixels; }

}  // namespace doorstep
