/*
 * Shows a weather tip that fades and slides in, stays a while, then leaves and destroys itself.
 * Init starts the whole chain, each stage being set off by the end of the one before.
 */
#include "city/weather/panels/weather_tips_ui.h"

#include "city/weather/weather_system_manager.h"
#include "platform/animation/canvas_tweens.h"
#include "platform/scene/template.h"

namespace doorstep {

REGISTER_COMPONENT(WeatherTipsUI);

Ref<WeatherTipsUI> WeatherTipsUI::Create() { return Instantiate<WeatherTipsUI>(kTemplate); }

void WeatherTipsUI::Init(EWeatherType weather) {
  weather_icon_->SetSprite(WeatherSystemManager::GetWeatherTipIcon(weather));
  weather_type_->SetContent(WeatherSystemManager::GetWeatherTypeLanguage(weather));
  weather_tips_->SetContent(WeatherSystemManager::GetWeatherTipLanguage(weather));
  // Made transparent first, so the fade starts from nothing.
  canvas_group_->SetAlpha(0);
  Tweens::Fade(canvas_group_, 1, anim_time_).SetEase(Ease::kInQuint).OnComplete([this] {
    // The wait begins once the fade in has ended.
    Tweens::After(this, kShownSeconds, Bind(this, &WeatherTipsUI::GoBackAndDestroy));
  });
  Tweens::AnchoredMoveY(move_root_, 0, anim_time_).SetEase(Ease::kOutCubic);
}

void WeatherTipsUI::GoBackAndDestroy() {
  // The slide below lasts equally long, so the object goes as both finish.
  Tweens::Fade(canvas_group_, 0, anim_time_).SetEase(Ease::kInCubic).OnComplete([this] {
    DestroyObject();
  });
  Tweens::AnchoredMoveY(move_root_, kHiddenY, anim_time_).SetEase(Ease::kInCubic);
}

}  // namespace doorstep
