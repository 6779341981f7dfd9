#include "platform/render/camera.h"

#include "platform/base/per_run.h"
#include "platform/render/screen.h"
#include "platform/scene/attributes.h"

namespace doorstep {
namespace {

struct Cameras {
  std::vector<Ref<Camera>> enabled;
};

}  // namespace

Ref<Camera> Camera::Main() {
  const auto& enabled = PerRun<Cameras>().enabled;
  return enabled.empty() ? nullptr : enabled.back();
}

View View::Current() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->CurrentView() : View{.screen_size = Screen::Size()};
}

// On whole pixels: a pan then moves the whole picture by whole pixels, so that what was drawn can
// be moved along rather than drawn again, and looks just as it would if it were.
View Camera::CurrentView() const {
  View view{Position(), size_, Screen::Size()};
  view.center = glm::round(view.center * view.PixelsPerUnit()) / view.PixelsPerUnit();
  return view;
}

void Camera::Load(const Attributes& attributes) {
  attributes.Read("size", size_);
  attributes.Read("background", background_);
}

void Camera::OnEnable() { PerRun<Cameras>().enabled.push_back(this); }
void Camera::OnDisable() { std::erase(PerRun<Cameras>().enabled, Ref<Camera>(this)); }

REGISTER_COMPONENT(Camera);

}  // namespace doorstep
