#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/input.h"
#include "platform/scene/parts.h"
#include "ui/base/delay.h"
#include "ui/screen/mouse_event_manager.h"

namespace doorstep {
namespace {

constexpr float kLingerSeconds = 0.3f;

// Plays a small effect wherever the screen is pressed.
class ToastUI final : public Component {
  // A removal still on its way must not take the new listener with it.
  void OnEnable() override {
    DelayCallExtention::KillDelay(this);
    mouse_ = MouseEventManager::Instance();
    StopListening();
    mouse_->AddMouseButtonEvent(MouseEventManager::kPrimaryButton, this,
                                [this] { PlayAtPointer(); });
  }

  void OnDisable() override {
    if (GetObject().Doomed()) return;
    DelayCallExtention::Delay(
        this, [this] { StopListening(); }, kLingerSeconds);
  }

  void StopListening() {
    if (mouse_) mouse_->RemoveMouseBUttonEvent(this);
  }

  void PlayAtPointer() {
    const View view = ui_camera_ ? ui_camera_->CurrentView() : View::Current();
    click_fx_->SetPosition(view.ScreenToWorld(Input::PointerPosition()));
    click_fx_->Clear();  // What is left of the last press would jump along.
    click_fx_->Play();
  }

  Link<Camera> ui_camera_{this, "uiCamera"};
  Child<ParticleSystem> click_fx_{this, "ClickFx"};
  Ref<MouseEventManager> mouse_;
};

REGISTER_COMPONENT(ToastUI);

}  // namespace
}  // namespace doorstep
