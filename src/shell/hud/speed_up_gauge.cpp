/*
 * Speeds the game up while a button is held, at the cost of a charge shown as a ring. The saved
 * amount is put on the ring at creation and again, with credit for the time away, once the absence
 * is settled. Holding drains the ring, and Refill tops it up while the button is not held. Running
 * out, or tapping when nearly empty, opens the refill panel.
 */
#include "shell/hud/speed_up_gauge.h"

#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/speedup/panels/add_speed_ui.h"
#include "platform/base/clock.h"
#include "platform/storage/saved.h"
#include "save/values/daily.h"
#include "save/values/game.h"

namespace doorstep {
namespace {

constexpr SavedFloat DoubleSpeedFillAmount{"DoubleSpeedFillAmount", 1};

constexpr float kTimeScale = 5;
constexpr float kSecondsInFullGauge = 30;
// An empty ring needs 2000 seconds away to fill, and about 3030 in play.
constexpr float kRefillPerSecondAway = 0.0005f;
constexpr float kRefillPerSecondInPlay = 0.66f * kRefillPerSecondAway;
// Below this a tap offers a refill.
constexpr float kNearlyEmpty = 0.03f;

constexpr Color kPlainRing = Color::Rgb(0xA1FF46);
constexpr Color kAdFreeRing = Color::Rgb(0xFFD503);
constexpr std::string_view kLoopSound = "UI/UI_speedup_loop";

}  // namespace

REGISTER_COMPONENT(SpeedUpGauge);

void SpeedUpGauge::OnCreate() {
  // At once, since a pause may save the gauge before the clock has had it restored.
  ring_->SetFillAmount(DoubleSpeedFillAmount());
  button_->on_press.Add(this, &SpeedUpGauge::PressDoubleSpeed);
  button_->on_press_up.Add(this, &SpeedUpGauge::PressUpDoubleSpeed);
  button_->on_click.Add(this, &SpeedUpGauge::ClickDoubleSpeed);
  TimeManager& clock = TimeManager::Instance();
  clock.OnSecondChangeHandler.Add(this, &SpeedUpGauge::RefreshLook);
  clock.OnAbsenceSettled.Add(this, &SpeedUpGauge::Restore);
}

void SpeedUpGauge::Save() const { DoubleSpeedFillAmount.Set(Fill()); }

void SpeedUpGauge::FillUp() {
  ring_->SetFillAmount(1);
  Save();
}

// Starts from the saved value, not the ring. A saved 0.2 and 600 seconds away give 0.5. A negative
// span counts as 0, so it can't drain the charge.
void SpeedUpGauge::Restore() {
  const TimeManager& time = TimeManager::Instance();
  float fill = DoubleSpeedFillAmount();
  // With no server time the leaving stamp stands still, and one absence would count many times.
  if (time.IsGetServerTime() && !GameDataManager::DoubleSpeedForChangeScene()) {
    const int64_t seconds_away = std::max<int64_t>(time.GetOfflineTimeSpan(TimeType::Second), 0);
    fill += kRefillPerSecondAway * static_cast<float>(seconds_away);
  }
  ring_->SetFillAmount(fill);
  Save();
}

void SpeedUpGauge::Refill() {
  if (!pressed_) ring_->SetFillAmount(Fill() + kRefillPerSecondInPlay * Clock::Delta());
}

void SpeedUpGauge::RefreshLook() {
  const bool ad_free = GameDataManager::IsRemoveAdsLeft();
  icon_->SetSprite(ad_free ? *ad_free_icon_ : *plain_icon_);
  ring_->SetColor(ad_free ? kAdFreeRing : kPlainRing);
}

void SpeedUpGauge::LetGo() { button_->OnPointerUp({}); }

void SpeedUpGauge::LetGoIfPressed() {
  if (pressed_) LetGo();
}

// Each call takes one frame's worth. Unscaled time is used because the game's own runs five times
// as fast, which would empty the ring in 6 seconds, not 30.
void SpeedUpGauge::PressDoubleSpeed() {
  pressed_ = true;
  SetRunning(Fill() > 0);
  if (!running_) return OfferRefill();
  ring_->SetFillAmount(Fill() - Clock::UnscaledDelta() / kSecondsInFullGauge);
}

void SpeedUpGauge::PressUpDoubleSpeed() {
  pressed_ = false;
  SetRunning(false);
}

void SpeedUpGauge::ClickDoubleSpeed() {
  if (Fill() < kNearlyEmpty) OfferRefill();
}

// The time scale is set on each call, but the effect and sounds change only when the state does,
// so holding doesn't restart them.
void SpeedUpGauge::SetRunning(bool running) {
  Clock::SetTimeScale(running ? kTimeScale : 1);
  if (std::exchange(running_, running) == running) return;
  effect_->SetActive(running);
  const Ref<SoundManager> sounds = SoundManager::Instance();
  if (!sounds) return;
  if (running) {
    SoundManager::PlaySound("UI/UI_speedup");
    sounds->PlayLoopSounds(kLoopSound);
  } else {
    sounds->StopLoopSound(kLoopSound);
  }
}

void SpeedUpGauge::OfferRefill() { AddSpeedUI::Instance()->Init(); }

}  // namespace doorstep
