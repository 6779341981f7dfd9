#include "platform/render/draw.h"

#include <climits>

#include "platform/base/fault.h"
#include "platform/render/camera.h"
#include "platform/render/day_cycle.h"
#include "platform/render/gpu.h"
#include "platform/render/held_scene.h"
#include "platform/render/painter.h"
#include "platform/render/render_list.h"

namespace doorstep {
namespace {

constexpr int kAllLayers = INT_MAX;
// The view's width and height times this is what is looked over for drawings to make ahead: half
// a screen on every side.
constexpr float kLookAheadScale = 2;

void Clear(Gpu& gpu, Color color) {
  auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
  SDL_SetRenderDrawColor(gpu.SdlRenderer(), byte(color.r), byte(color.g), byte(color.b), 255);
  SDL_RenderClear(gpu.SdlRenderer());
}

void DrawScene(Gpu& gpu, const View& view, int end_layer) {
  const Color light = DayCycle::CurrentLight();
  const Ref<Camera> camera = Camera::Main();
  Clear(gpu, (camera ? camera->Background() : Camera::kDefaultBackground) * light);

  Painter painter(gpu, view);
  for (const RenderList::Entry* entry : RenderList::Get().Visible(view.WorldRect())) {
    if (entry->keys[0].layer >= end_layer) break;
    painter.SetLight(entry->lit ? light : kWhite);
    Guarded("drawing", [&] { entry->renderer->Draw(painter); });
  }
}

// What the frame will show and what lies just around it, so that their drawings are made on other
// threads: those around it before they come into view, and those shown for the first time (a panel
// just opened) side by side rather than one after another.
void LookAhead(Gpu& gpu, View view) {
  view.half_height *= kLookAheadScale;
  view.screen_size *= kLookAheadScale;
  Painter painter(gpu, view, /*looks_ahead=*/true);
  for (const RenderList::Entry* entry : RenderList::Get().Visible(view.WorldRect())) {
    Guarded("looking ahead", [&] { entry->renderer->Draw(painter); });
  }
}

Pixels Capture(const View& view, int end_layer) {
  Gpu& gpu = Gpu::Get();
  gpu.Textures().BeginFrame(/*exact=*/true);
  const Vec2i size(view.screen_size);
  return gpu.DrawOffScreen(size.x, size.y, [&] { DrawScene(gpu, view, end_layer); });
}

}  // namespace

void DrawFrame() {
  Gpu& gpu = Gpu::Get();
  gpu.Textures().BeginFrame(/*exact=*/false);
  LookAhead(gpu, View::Current());
  LookAheadAtHeldScene(gpu);
  DrawScene(gpu, View::Current(), kAllLayers);
  gpu.Present();
}

Pixels CaptureScreen() { return Capture(View::Current(), kAllLayers); }

Pixels CaptureScreen(const Rect& screen_rect) {
  const Pixels whole = CaptureScreen();
  const Vec2i corner(screen_rect.min);
  const Vec2i size(screen_rect.Size());
  return whole.Crop(corner.x, whole.height - corner.y - size.y, size.x, size.y);
}

Pixels CaptureWorld(const View& view) { return Capture(view, SortingLayerValue("WorldUI")); }

size_t TextureBytes() { return Gpu::Exists() ? Gpu::Get().Textures().Bytes() : 0; }

size_t DrawingsMadeAtOnce() {
  return Gpu::Exists() ? Gpu::Get().Textures().GetCounts().made_at_once : 0;
}

}  // namespace doorstep
