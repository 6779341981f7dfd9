#pragma once

#include "platform/canvas/image.h"
#include "platform/scene/parts.h"
#include "ui/buttons/button_extension.h"

namespace doorstep {

// The button that runs the game five times as fast while it is held, and the ring that says for
// how much longer. The ring refills slowly, in play and while the player is away.
class SpeedUpGauge final : public Component {
 public:
  float Fill() const { return ring_->FillAmount(); }
  void Save() const;
  void FillUp();
  // What was saved, with the refill of the time away. It hears the clock credit an absence.
  void Restore();
  // One frame's worth.
  void Refill();
  // It turns gold while advertisements are switched off.
  void RefreshLook();
  void LetGo();

 private:
  void OnCreate() override;
  void OnStart() override { RefreshLook(); }
  // Neither a hidden button nor a paused game hears the release.
  void OnDisable() override { LetGoIfPressed(); }
  void OnPause() override { LetGoIfPressed(); }

  void LetGoIfPressed();
  void PressDoubleSpeed();
  void PressUpDoubleSpeed();
  void ClickDoubleSpeed();
  void SetRunning(bool running);
  void OfferRefill();

  Child<ButtonExtension> button_{this, "."};
  Child<Image> ring_{this, "Gauge/Fill"};
  Child<Image> icon_{this, "Arrows"};
  Child<Object> effect_{this, "Effect"};
  Value<Sprite> plain_icon_{this, "plainIcon"};
  Value<Sprite> ad_free_icon_{this, "adFreeIcon"};
  bool pressed_ = false;  // It stays so when the gauge runs dry under the finger.
  bool running_ = false;
};

}  // namespace doorstep
