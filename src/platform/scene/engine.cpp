/*
 * Opens a run, drives its frames and closes it. The constructor applies the options to the
 * services that need them; Step then takes input, replies, updates, animation, routines, layout
 * and drawing in a fixed order. Pause and quit are kept as flags in per-run state, which Step
 * never reads: its caller has to act on them.
 */
#include "platform/scene/engine.h"

#include "platform/android/java.h"
#include "platform/animation/stepped.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/base/random.h"
#include "platform/canvas/event_system.h"
#include "platform/net/http.h"
#include "platform/render/collider.h"
#include "platform/render/screen.h"
#include "platform/scene/input.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/stage.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/profile.h"

namespace doorstep {
namespace {

struct RunState {
  EngineOptions options;
  bool paused = false;
  bool quit_requested = false;
};

}  // namespace

Engine::Engine(EngineOptions options) {
  EndRun();  // Whatever was made before the engine belongs to no run.
  // First, so that the store is the last to go and keeps what everything else writes as it ends.
  if (!options.profile_dir.empty()) Profile::Open(options.profile_dir);
  Screen::SetSize(options.screen_size.x, options.screen_size.y);
  if (options.seed) Random::Seed(*options.seed);
  if (options.simulated_clock) Clock::Simulate(*options.simulated_clock);
  for (const auto& folder : options.content_overlays) Assets::AddOverlay(folder);
  if (options.windowed) Audio::ExpectDevice();
  // Moved from last, since every line above still reads the options.
  PerRun<RunState>().options = std::move(options);
}

Engine::~Engine() {
  Quit();
  EndRun();
}

const EngineOptions& Engine::Options() { return PerRun<RunState>().options; }

void Engine::Step(const Action& draw) {
  Stage& stage = Stage::Get();
  Clock::Advance();
  stage.RunStarts();

  // Input
  Input::BeginFrame();
  // Asked before the event system steps, so the answer describes the UI as the press met it, not
  // as its handlers leave it.
  const bool covered = Input::PointerDown() && EventSystem::Get().IsPointerOverUI();
  EventSystem::Get().Step();
  Collider::DispatchPointer(covered);

  // Replies
  Http::Poll();
  Java::DeliverMessages();

  stage.Update();

  // Animators
  StepAnimations(AnimationPhase::kAnimators);
  StepAnimations(AnimationPhase::kClips);

  // Skeleton events
  StepAnimations(AnimationPhase::kSkeletons);

  // Routines and tweens
  Tweens::Step();
  StepRoutines();

  stage.LateUpdate();

  // Layout, and again for whatever has come or gone since
  LayOutCanvases();
  // Doomed objects go before the scene manager steps; what that brings in gets its start and a
  // layout before drawing.
  stage.DestroyDoomed();
  SceneManager::Step();
  stage.RunStarts();
  LayOutCanvases();

  if (draw) Guarded("drawing", draw);

  StepEndOfFrameRoutines();

  // Commit
  PerRun<PreferenceStore>().EndFrame();
}

void Engine::Pause() {
  if (std::exchange(PerRun<RunState>().paused, true)) return;
  // Only queued: a held pointer comes up, as cancelled, in a later frame's BeginFrame.
  Input::FeedCancel();
  Stage::Get().SendPause();
  // After the pause hooks, so that what they write is committed too.
  PerRun<PreferenceStore>().CommitAndBackUp();
  Audio::SetSuspended(true);
}

void Engine::Resume() {
  if (!std::exchange(PerRun<RunState>().paused, false)) return;
  Audio::SetSuspended(false);
  Stage::Get().SendResume();
}

bool Engine::Paused() { return PerRun<RunState>().paused; }
void Engine::RequestQuit() { PerRun<RunState>().quit_requested = true; }
void Engine::CancelQuit() { PerRun<RunState>().quit_requested = false; }
bool Engine::QuitRequested() { return PerRun<RunState>().quit_requested; }

void Engine::Quit() {
  if (std::exchange(quit_, true)) return;
  RequestQuit();
  // Does nothing if the run is already paused, so no component hears of the pause twice.
  Pause();
  Stage::Get().SendQuit();
  Stage::Get().DestroyEverything();
  // After the destruction, so that routines started by the last hooks are dropped as well.
  DropRoutines();
  Audio::Close();
}

}  // namespace doorstep
