#include "platform/render/draw.h"

#include <bit>
#include <climits>
#include <cstdlib>
#include <optional>
#include <span>
#include <unordered_map>

#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/render/camera.h"
#include "platform/render/day_cycle.h"
#include "platform/render/gpu.h"
#include "platform/render/held_scene.h"
#include "platform/render/kept_frame.h"
#include "platform/render/painter.h"
#include "platform/render/recording.h"
#include "platform/render/render_list.h"

namespace doorstep {
namespace {

constexpr int kAllLayers = INT_MAX;
// The view's width and height times this is what is looked over for drawings to make ahead: half
// a screen on every side.
constexpr float kLookAheadScale = 2;

// While a panel covers the world, what changes in the world alone beside it is drawn at most once
// in so many steps, five times a second: the strips at the screen's edges are little of what the
// player looks at, and each frame drawn wakes all the driver's threads, whatever it draws. What
// the panel, a tip or the HUD shows anew is drawn in its very frame.
constexpr int64_t kStepsTheWorldWaits = Clock::kStepsPerSecond / 5;

// Whether the world beside a covering panel waits so: in the window the player sees.
struct WorldWaitsBesideCovers {
  bool on = false;
};

// With this in the environment every frame is drawn whole and shown, and looked ahead of in full,
// as the game drew before it kept its picture: what the benchmarks compare with.
struct DrawingEverything {
  bool on = std::getenv("DOORSTEP_DRAW_EVERYTHING") != nullptr;
};

// With this in the environment every frame is recorded and every renderer asked to draw into it,
// as before renderers reported their changes: what the benchmarks compare with.
struct RecordingWhole {
  bool on = std::getenv("DOORSTEP_RECORD_WHOLE") != nullptr;
};

// What the look-ahead has been over: at this scale, inside `world`.
struct LookedAhead {
  bool done = false;
  float pixels_per_unit = 0;
  Vec2 screen_size{0, 0};
  Rect world;
};

// What each canvas drew from when the look-ahead last went over it, and in which step: one whose
// figures play changes in every frame, though what it shows anew is marked. Such a canvas is looked
// over again only when its marks change, or every so many steps, a quarter of a second. Canvases
// come and go with panels and scenes: past so many the notes begin again, and each is looked over
// once more.
constexpr size_t kMostCanvasesNoted = 256;
struct CanvasesLookedAt {
  struct Look {
    uint64_t changes = 0;
    uint32_t transform = 0;
    int64_t step = 0;
  };
  std::unordered_map<const Renderer*, Look> looks;
};
constexpr int64_t kStepsBetweenLooksAtAPlayingCanvas = Clock::kStepsPerSecond / 4;

// Whether the canvas changed what it draws from since it was last looked over, noting it if so.
bool CanvasNewToLookAhead(const Renderer& canvas) {
  auto& looks = PerRun<CanvasesLookedAt>().looks;
  if (looks.size() >= kMostCanvasesNoted) looks.clear();
  const CanvasesLookedAt::Look now{.changes = canvas.Changes(),
                                   .transform = canvas.GetObject().TransformVersion(),
                                   .step = Clock::Frame()};
  const auto [at, made] = looks.try_emplace(&canvas, now);
  if (made) return true;
  CanvasesLookedAt::Look& last = at->second;
  if (last.changes == now.changes && last.transform == now.transform &&
      now.step - last.step < kStepsBetweenLooksAtAPlayingCanvas) {
    return false;
  }
  last = now;
  return true;
}

// The view of the last frame drawn.
struct LastView {
  View view;
};

SDL_Color Background(Color light) {
  auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
  const Ref<Camera> camera = Camera::Main();
  const Color color = (camera ? camera->Background() : Camera::kDefaultBackground) * light;
  return {byte(color.r), byte(color.g), byte(color.b), 255};
}

// What the last frame recorded was drawn from, beside what its renderers mark: a frame in which
// none of it changed is not recorded at all.
struct LastFrame {
  bool recorded = false;
  // Whether a renderer in it draws from more than it marks, such as particles or a skeleton, or
  // drew from a stand-in picture or a filter: the next frame is recorded whatever is marked.
  bool live = true;
  uint64_t scene_changes = 0;
  uint64_t textures = 0;
  View view;
  // The day's light, which tints what is lit, and what the screen is cleared to under it.
  Color light{0, 0, 0, 0};
  SDL_Color background{0, 0, 0, 0};
  size_t count = 0;
  // Whether its canvases covered the world, what they drew from, how many came and went, and the
  // step it was recorded in: while none of it changes, only the world did.
  bool covers = false;
  std::optional<uint64_t> canvas_changes;
  uint64_t canvas_members = 0;
  int64_t step = 0;
  std::vector<Renderer*> canvases;
};

uint64_t Mix(uint64_t hash, uint64_t value) {
  hash = (hash ^ value) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

// All that the canvases draw from, folded: their marks, their places and their order; none if one
// draws from more than it marks, such as a text whose scale still moves.
std::optional<uint64_t> CanvasChanges(std::span<Renderer* const> canvases) {
  uint64_t hash = 0;
  for (Renderer* canvas : canvases) {
    if (!canvas->ReportsChanges()) return std::nullopt;
    const SortKey key = canvas->Key();
    hash = Mix(Mix(hash, canvas->Changes()), canvas->GetObject().TransformVersion());
    hash = Mix(Mix(hash, static_cast<uint32_t>(key.layer)), static_cast<uint32_t>(key.order));
    hash = Mix(Mix(hash, std::bit_cast<uint32_t>(key.nearness)), key.serial);
  }
  return hash;
}

bool SameView(const View& a, const View& b) {
  return a.center == b.center && a.half_height == b.half_height && a.screen_size == b.screen_size;
}

bool SameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whether the frame would be recorded just as the last: nothing marked a change, nothing drawn
// moves of itself, and the view, the light and the pictures are as they were.
bool SameAsLastFrame(Gpu& gpu, const View& view) {
  const LastFrame& last = PerRun<LastFrame>();
  return last.recorded && !last.live && !gpu.Kept().Invalidated() &&
         last.scene_changes == Object::SceneChanges() &&
         last.textures == gpu.Textures().Changes() && SameView(last.view, view) &&
         last.light == DayCycle::CurrentLight() &&
         SameColor(last.background, Background(DayCycle::CurrentLight()));
}

// Whether the frame may show the last one again though the world changed: a panel covered it, and
// since that frame nothing but the world changed, a fifth of a second has not passed, and the
// window was not covered.
bool WorldMayWait(Gpu& gpu, const View& view) {
  const LastFrame& last = PerRun<LastFrame>();
  return PerRun<WorldWaitsBesideCovers>().on && last.recorded && last.covers &&
         last.canvas_changes && !gpu.Kept().Invalidated() &&
         Clock::Frame() - last.step < kStepsTheWorldWaits &&
         last.textures == gpu.Textures().Changes() && SameView(last.view, view) &&
         last.canvas_members == RenderList::Get().CanvasMembers() &&
         CanvasChanges(last.canvases) == last.canvas_changes;
}

// Whether every reuse of a renderer's kept steps is checked against drawing it afresh: for tests.
bool checking_kept_steps = false;

// Records what the renderer draws, reusing the steps it recorded last if it reports its changes
// and nothing it draws from changed.
void RecordRenderer(Painter& painter, Renderer& renderer, Recording& recording) {
  const size_t first = recording.steps.size();
  const bool reports = renderer.ReportsChanges() && !PerRun<RecordingWhole>().on;
  auto draw = [&] { return Guarded("drawing", [&] { renderer.Draw(painter); }); };
  if (!reports) {
    PerRun<LastFrame>().live = true;
    draw();
    return;
  }
  KeptSteps& kept = renderer.Kept();
  const uint64_t changes = renderer.Changes();
  const uint32_t transform = renderer.GetObject().TransformVersion();
  if (painter.CanReuse(kept, changes, transform)) {
    if (!checking_kept_steps) return kept.AddTo(recording);
    draw();
    if (!kept.SameAs(recording, first)) {
      Fault("A renderer on \"{}\" drew otherwise than it recorded, though it marked no change",
            renderer.ObjectName());
    }
    return;
  }
  const uint64_t stop_gaps = painter.StopGaps();
  painter.NotePictures();
  const bool drawn = draw();
  std::vector<PictureDrawn> pictures = painter.TakeNotedPictures();
  // What was drawn from a stand-in picture is drawn again once the right one is made.
  if (!drawn || painter.StopGaps() != stop_gaps || !KeptSteps::CanKeep(recording, first)) {
    PerRun<LastFrame>().live = true;
    kept.held = false;
    return;
  }
  recording.Measure(first);
  kept.Keep(recording, first);
  painter.FillContext(kept, changes, transform, std::move(pictures));
}

// Into `recording`, if given, each step marked with whether its renderer is culled.
void Paint(Painter& painter, const View& view, int end_layer, Color light,
           Recording* recording = nullptr) {
  for (const RenderList::Entry* entry : RenderList::Get().Visible(view.WorldRect())) {
    if (entry->keys[0].layer >= end_layer) break;
    painter.SetLight(entry->lit ? light : kWhite);
    if (!recording) {
      Guarded("drawing", [&] { entry->renderer->Draw(painter); });
      continue;
    }
    const size_t first = recording->steps.size();
    RecordRenderer(painter, *entry->renderer, *recording);
    if (entry->renderer->Drifts()) {
      for (size_t i = first; i < recording->steps.size(); ++i) recording->steps[i].drifts = true;
    }
    if (entry->culled) continue;
    for (size_t i = first; i < recording->steps.size(); ++i) recording->steps[i].unculled = true;
  }
}

void DrawScene(Gpu& gpu, const View& view, int end_layer) {
  const Color light = DayCycle::CurrentLight();
  const SDL_Color background = Background(light);
  SDL_SetRenderDrawColor(gpu.SdlRenderer(), background.r, background.g, background.b, 255);
  SDL_RenderClear(gpu.SdlRenderer());
  Painter painter(gpu, view);
  Paint(painter, view, end_layer, light);
}

void Record(Gpu& gpu, const View& view, Recording& recording) {
  const Color light = DayCycle::CurrentLight();
  recording.background = Background(light);
  recording.size = view.screen_size;
  recording.pixels_per_unit = view.PixelsPerUnit();
  Painter painter(gpu, view, /*looks_ahead=*/false, &recording);
  recording.origin = painter.Origin();
  Paint(painter, view, kAllLayers, light, &recording);
}

View AheadOf(View view) {
  view.half_height *= kLookAheadScale;
  view.screen_size *= kLookAheadScale;
  return view;
}

// What the frame will show and what lies just around it, so that their drawings are made on other
// threads: those around it before they come into view, and those shown for the first time (a panel
// just opened) side by side rather than one after another.
void LookAhead(Gpu& gpu, const View& view) {
  const View ahead = AheadOf(view);
  Painter painter(gpu, ahead, /*looks_ahead=*/true);
  for (const RenderList::Entry* entry : RenderList::Get().Visible(ahead.WorldRect())) {
    Guarded("looking ahead", [&] { entry->renderer->Draw(painter); });
  }
}

// The same over only what it has not been over: all again when the scale changed; else the
// renderers enabled since, what a pan brought near, and the canvases when what they drew in the
// last frame changed, since a canvas may show anything anew without a renderer coming.
void LookAheadAtWhatIsNew(Gpu& gpu, const View& view, bool canvases_changed) {
  LookedAhead& looked = PerRun<LookedAhead>();
  const View ahead = AheadOf(view);
  const Rect world = ahead.WorldRect();
  RenderList& list = RenderList::Get();
  const std::vector<Renderer*> fresh = list.TakeFresh();
  const bool all = !looked.done || looked.pixels_per_unit != ahead.PixelsPerUnit() ||
                   looked.screen_size != ahead.screen_size;
  // Made only for something to look at: most frames over a still screen have nothing.
  std::optional<Painter> painter;
  auto look = [&](Renderer& renderer) {
    if (!painter) painter.emplace(gpu, ahead, /*looks_ahead=*/true);
    Guarded("looking ahead", [&] { renderer.Draw(*painter); });
  };
  // Without a pan nothing came within reach: what reaches past the edge was looked at already.
  const bool moved = world != looked.world;
  auto inside_last = [&](const Rect& bounds) {
    return bounds.min.x >= looked.world.min.x && bounds.min.y >= looked.world.min.y &&
           bounds.max.x <= looked.world.max.x && bounds.max.y <= looked.world.max.y;
  };
  auto look_if_new = [&](Renderer& renderer, const std::optional<Rect>& bounds) {
    if (all || (bounds ? moved && !inside_last(*bounds)
                       : canvases_changed && CanvasNewToLookAhead(renderer))) {
      look(renderer);
    }
  };
  if (all || moved) {
    list.ForEachWithin(world, look_if_new);
  } else if (canvases_changed) {
    // Nothing with bounds is new where nothing moved.
    list.ForEachUnbounded(world, look_if_new);
  }
  if (!all) {
    for (Renderer* renderer : fresh) {
      const std::optional<Rect> bounds = renderer->WorldBounds();
      if (!bounds || (!bounds->Empty() && bounds->Overlaps(world))) look(*renderer);
    }
  }
  // A full queue turned some away: everything is looked over again next frame.
  const bool turned_away = gpu.Textures().GetCounts().on_their_way >= TextureCache::kMostAhead;
  looked = {.done = !turned_away,
            .pixels_per_unit = ahead.PixelsPerUnit(),
            .screen_size = ahead.screen_size,
            .world = world};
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
  const View view = View::Current();
  if (PerRun<DrawingEverything>().on) {
    LookAhead(gpu, view);
    LookAheadAtHeldScene(gpu);
    DrawScene(gpu, view, kAllLayers);
    return gpu.Present();
  }
  KeptFrame& kept = gpu.Kept();
  LookAheadAtWhatIsNew(gpu, view, kept.CanvasesChanged());
  LookAheadAtHeldScene(gpu);
  if (WorldMayWait(gpu, view)) return kept.ShowUnchanged();
  const bool unchanged = !PerRun<RecordingWhole>().on && SameAsLastFrame(gpu, view);
  if (unchanged && !checking_kept_steps) return kept.ShowUnchanged();
  // Everything that the frame draws from, as it stands before the drawing: what a renderer marks
  // while it draws is there for the next frame.
  LastFrame& frame = PerRun<LastFrame>();
  frame.recorded = true;
  frame.live = false;
  frame.scene_changes = Object::SceneChanges();
  frame.view = view;
  frame.light = DayCycle::CurrentLight();
  frame.background = Background(DayCycle::CurrentLight());
  frame.count += unchanged ? 0 : 1;
  frame.canvas_members = RenderList::Get().CanvasMembers();
  frame.step = Clock::Frame();
  frame.canvases.clear();
  for (const RenderList::Entry* entry : RenderList::Get().Visible(view.WorldRect())) {
    if (!entry->renderer->JoinsSortingGroups()) frame.canvases.push_back(entry->renderer);
  }
  frame.canvas_changes = CanvasChanges(frame.canvases);
  Recording& recording = kept.Next();
  Record(gpu, view, recording);
  // The pictures that the recording itself made or sent are those it drew from: they change
  // nothing that it drew, and the next frame need not be recorded for them.
  frame.textures = gpu.Textures().Changes();
  frame.live = frame.live || recording.HasFilters();
  frame.covers = CoversTheWorld(recording);
  if (unchanged) {
    if (!kept.NextSameAsLast(Vec2i(view.screen_size))) {
      Fault("A frame in which nothing marked a change drew otherwise than the last");
    }
    return kept.ShowUnchanged();
  }
  View& last = PerRun<LastView>().view;
  const bool moved = view.center != last.center || view.half_height != last.half_height ||
                     view.screen_size != last.screen_size;
  last = view;
  kept.Show(Vec2i(view.screen_size), moved);
}

void LetTheWorldWaitBesideCovers(bool on) { PerRun<WorldWaitsBesideCovers>().on = on; }

void CheckKeptSteps(bool on) {
  checking_kept_steps = on;
  RenderList::CheckFound(on);
}

void RedrawWhole() {
  if (Gpu::Exists()) Gpu::Get().Kept().Invalidate();
}

Pixels CaptureShown() { return Gpu::Exists() ? Gpu::Get().Kept().Read() : Pixels(); }

Pixels CaptureDrawnWhole() {
  Gpu& gpu = Gpu::Get();
  const View view = View::Current();
  const Vec2i size(view.screen_size);
  return gpu.DrawOffScreen(size.x, size.y, [&] { DrawScene(gpu, view, kAllLayers); });
}

size_t FramesShown() { return Gpu::Exists() ? Gpu::Get().Kept().Shown() : 0; }

size_t FramesRecorded() { return PerRun<LastFrame>().count; }

size_t FramesMovedAlong() { return Gpu::Exists() ? Gpu::Get().Kept().MovedAlong() : 0; }

size_t FramesDrifted() { return Gpu::Exists() ? Gpu::Get().Kept().Drifted() : 0; }

size_t FramesOnStillLayer() { return Gpu::Exists() ? Gpu::Get().Kept().OnStillLayer() : 0; }

size_t FramesWithBodyKept() { return Gpu::Exists() ? Gpu::Get().Kept().WithBodyKept() : 0; }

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
