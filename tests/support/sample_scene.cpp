// The components of the scene "Sample", on which the engine and the play-script runner are tried.
// They note what happens to them in the saved values, where a script can check it.

#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/tilemap.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "platform/scene/parts.h"
#include "platform/storage/prefs.h"

namespace doorstep {
namespace {

void Count(std::string_view key) { Prefs::SetInt(key, Prefs::GetInt(key) + 1); }

// Follows the finger and the wheel.
class SampleCamera : public Component {
  void OnLateUpdate() override {
    // Decided only on the frame of the press: a drag that begins over the UI does not pan, even
    // after it leaves the UI.
    if (Input::PointerDown()) panning_ = !EventSystem::Get().IsPointerOverUI();
    if (panning_ && Input::PointerHeld() && !Input::PointerDown()) {
      // Pixels become world units, and the camera moves against the finger so that the scene
      // follows it: 50 pixels at 100 a unit shift it by half a unit.
      SetPosition(Position() - Input::PointerDelta() / camera_->CurrentView().PixelsPerUnit());
    }
    camera_->SetOrthographicSize(
        std::clamp(camera_->OrthographicSize() - Input::Wheel(), 4.f, 21.f));
  }

  Child<Camera> camera_{this, "."};
  bool panning_ = false;
};

// Walks to and fro along a row of tiles, turning where they end.
class SampleWalker : public Component {
  void OnUpdate() override {
    const Vec2 goal = path_->GetCellCenterWorld(*cell_);
    SetPosition(MoveTowards(Position(), goal, 1.5f * Clock::Delta()));
    // The next cell is chosen only on the frame that reaches this one.
    if (Position() != goal) return;
    // With tiles at y 0 to 3 and the walker at 3, there is none at 4, so the step becomes -1 and
    // the next cell is 2. The turned step is not checked again, so a path needs at least two tiles
    // in line.
    if (!path_->HasTile(*cell_ + step_)) step_ = -step_;
    *cell_ += step_;
    // The step's y is 1 or -1, so the figure is mirrored whenever the walk turns.
    figure_->SetScaleX(step_.y);
  }

  Child<SkeletonAnimation> figure_{this, "."};
  Link<Tilemap> path_{this, "path"};
  Value<Vec2i> cell_{this, "cell"};
  Vec2i step_{0, 1};
};

// Sparkles when tapped.
class SampleSpot : public Component {
  void OnCreate() override {
    collider_->clicked.Add(this, [this] {
      // Each spot counts under its own object name, so spots that share a name share a count.
      Count("SampleTapped" + ObjectName());
      sparkle_->Play();
    });
  }

  Child<Collider> collider_{this, "."};
  Child<ParticleSystem> sparkle_{this, "Sparkle"};
};

class SampleUI : public Component {
  void OnCreate() override {
    Prefs::SetInt("SampleStarted", 1);
    // Emptied at each creation, so the hooks noted are those since the latest one.
    Prefs::SetString("SampleHooks", "");
    // Restored before the change handler is added below, so that filling the field does not reach
    // it.
    name_->SetContent(Prefs::GetString("SampleName"));
    open_->OnClick(this, [this] {
      Count("SampleOpened");
      panel_->SetActive(true);
    });
    close_->OnClick(this, [this] { panel_->SetActive(false); });
    name_->OnChange(this, [](const std::string& name) { Prefs::SetString("SampleName", name); });
    for (const Ref<Object>& cell : cells_) {
      // The index is read at the tap, not here, so it is the cell's place in the list at that
      // moment.
      cell->GetInChildren<Button>(true)->OnClick(
          this, [cell] { Prefs::SetInt("SampleBought", cell->SiblingIndex()); });
    }
  }

  void OnUpdate() override {
    if (name_->Focused()) Prefs::SetInt("SampleEditing", 1);
    if (!Input::KeyDown(Key::kEscape)) return;
    // With the panel open, Escape only closes it; it takes another press to quit.
    panel_->ActiveSelf() ? panel_->SetActive(false) : Engine::RequestQuit();
  }

  void OnPause() override { Note("pause"); }
  void OnResume() override { Note("resume"); }
  void OnQuit() override { Note("quit"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  static void Note(const std::string& hook) {
    // Appends in order of arrival, with a space after each: a pause and then a resume leave "pause
    // resume ".
    Prefs::SetString("SampleHooks", Prefs::GetString("SampleHooks") + hook + " ");
  }

  Child<Button> open_{this, "Open"};
  Child<Object> panel_{this, "Shop"};
  Child<Button> close_{this, "Shop/Close"};
  Child<InputField> name_{this, "Shop/Name"};
  Children<Object> cells_{this, "Shop/List/Content"};
};

REGISTER_COMPONENT(SampleCamera, Camera);
REGISTER_COMPONENT(SampleWalker);
REGISTER_COMPONENT(SampleSpot);
REGISTER_COMPONENT(SampleUI);

}  // namespace
}  // namespace doorstep
