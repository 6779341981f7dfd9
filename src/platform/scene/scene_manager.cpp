/*
 * Holds at most one pending scene load and carries it out from Step. An ordinary asynchronous load
 * takes two steps: the first reads the template and sets progress to 0.9, the second swaps the
 * scenes through LoadNow, unless the load is held.
 */
#include "platform/scene/scene_manager.h"

#include "platform/base/assets.h"
#include "platform/base/per_run.h"
#include "platform/scene/input.h"
#include "platform/scene/stage.h"
#include "platform/scene/template_builder.h"

namespace doorstep {
namespace {

constexpr float kReady = 0.9f;

struct State {
  std::string active;
  std::shared_ptr<SceneLoad> pending;
  Signal<const std::string&> loaded;
};

std::string PathOf(std::string_view scene) { return "Scenes/" + std::string(scene); }

}  // namespace

const std::string& SceneManager::ActiveScene() { return PerRun<State>().active; }

Signal<const std::string&>& SceneManager::Loaded() { return PerRun<State>().loaded; }

bool SceneManager::Exists(std::string_view name) {
  return Assets::Find(PathOf(name) + ".xml").has_value();
}

Template SceneManager::HeldScene() {
  const std::shared_ptr<SceneLoad>& load = PerRun<State>().pending;
  if (!load || !load->held || load->progress < kReady) return {};
  return Template::Find(PathOf(load->name));
}

// Starting at 0.9 skips the reading step, so the next Step swaps the scene.
void SceneManager::Load(std::string name) { LoadAsync(std::move(name))->progress = kReady; }

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name, bool held) {
  return PerRun<State>().pending = std::make_shared<SceneLoad>(std::move(name), held);
}

void SceneManager::LoadNow(std::string name) {
  const Template scene = Template::Load(PathOf(name));
  if (!scene) return;
  Input::FeedCancel();
  Stage::Get().DestroyScene();
  // Set before the build, so that creation hooks already see the new name.
  PerRun<State>().active = name;
  TemplateBuilder::BuildScene(scene);
  Loaded().Emit(name);
}

void SceneManager::Step() {
  const std::shared_ptr<SceneLoad> load = PerRun<State>().pending;
  if (!load) return;
  if (load->progress < kReady) {
    Template::Load(PathOf(load->name));
    load->progress = kReady;
  } else if (!load->held) {
    // Cleared before LoadNow, so that a load requested while the new scene is built is kept for
    // the next Step.
    PerRun<State>().pending = nullptr;
    LoadNow(load->name);
    load->progress = 1;
    load->done = true;
  }
}

}  // namespace doorstep
