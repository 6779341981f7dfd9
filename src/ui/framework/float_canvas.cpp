/*
 * Carries a panel from opening to closing. Enabling makes it the instance, dresses it and puts it
 * on the shown list; disabling takes it off and runs the hide callback, whether the cause is Hide
 * or Close. Show and Hide wrap this in animations, with hiding_ and hide_serial_ deciding whether
 * a finished animation still counts.
 */
#include "ui/framework/float_canvas.h"

#include "platform/base/per_run.h"
#include "platform/canvas/button.h"
#include "ui/base/delay.h"
#include "ui/base/dressing.h"
#include "ui/base/sounds.h"
#include "ui/framework/float_canvas_event.h"
#include "ui/framework/my_graphic_raycaster.h"
#include "ui/framework/ui_panel_ani.h"

namespace doorstep {
namespace {

// Makes its button a close button of the panel that it is on.
struct SecondPanels {
  // Empty until the game answers; Path tests it first, since calling an empty std::function
  // throws.
  std::function<bool()> shown;
};

class ClosesPanel final : public Component {
  void OnCreate() override {
    button_->OnClick(this, [this] {
      // Looked up at the click, so the button serves whichever panel it is under by then.
      if (const auto panel = GetObject().GetInParent<AFloatCanvas>()) panel->OnCloseButtonClick();
    });
  }

  Child<Button> button_{this, "."};
};

}  // namespace

REGISTER_COMPONENT(ClosesPanel, Button);

void AnswerSecondPanels(std::function<bool()> shows_second) {
  PerRun<SecondPanels>().shown = std::move(shows_second);
}

std::string_view PathAttribute::Path() const {
  if (path2.empty()) return path;
  const std::function<bool()>& shown = PerRun<SecondPanels>().shown;
  return shown && shown() ? path2 : path;
}

void AFloatCanvas::PlayClickSound() { PlayUiSound("UI/UI_click_normal"); }

void AFloatCanvas::OnCloseButtonClick() {
  Close();
  PlayClickSound();
}

void AFloatCanvas::Show() {
  PlayShowSound();
  ShowNoSound();
}

void AFloatCanvas::Show(Action on_hide) {
  on_hide_ = std::move(on_hide);
  Show();
}

void AFloatCanvas::ShowNoSound() {
  hiding_ = false;
  SetBanned(false);
  SetActive(true);
  if (root_) UIPanelAni::OpenPanel(GetObject(), root_);
  for (const Ref<CanvasGroup>& group : groups_) {
    if (group) UIPanelAni::ShowCanvasGroup(group);
  }
}

void AFloatCanvas::Hide() {
  SetBanned(true);
  if (std::exchange(hiding_, true)) return;
  const auto finish = [this, serial = ++hide_serial_] {
    // Hide, Show, Hide takes the serial from 0 to 2; the first hide's finish carries 1 and is
    // ignored, though hiding_ is true again.
    if (!hiding_ || serial != hide_serial_) return;
    root_ ? AfterHideAni() : SetActive(false);
  };
  if (root_) {
    UIPanelAni::PlayCoseAni(GetObject(), root_, finish);
  } else {
    DelayCallExtention::Delay(this, finish, UIPanelAni::kCloseSeconds);
  }
  for (const Ref<CanvasGroup>& group : groups_) {
    if (group) UIPanelAni::HideCanvasGroup(group);
  }
}

void AFloatCanvas::OnEnable() {
  BecomeInstance();
  if (!std::exchange(dressed_, true)) {
    LC_Helper::SetFont(GetObject());
    LC_Helper::SetButton(GetObject());
  }
  SetBanned(false);
  FloatCanvasEvent::ShowFloatCanvas(this);
  OnShown();
}

void AFloatCanvas::OnDisable() {
  FloatCanvasEvent::Hide(this);
  hiding_ = false;
  // Emptied before it runs, so it runs once and may itself set a new callback.
  Call(std::exchange(on_hide_, nullptr));
  OnHidden();
}

void AFloatCanvas::SetBanned(bool banned) {
  if (const auto raycaster = Get<MyGraphicRaycaster>()) raycaster->SetBan(banned);
}

}  // namespace doorstep
