#pragma once

#include <string_view>

#include "platform/canvas/graphic.h"
#include "tables/enums.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The new day's weather, in a banner that slides down under the top bar, stays three seconds and
// goes back up. Each new day makes one, even while the last is still showing.
//
// Attributes: AnimTime, the seconds of each slide.
class WeatherTipsUI final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/WeatherTipsUI";
  static constexpr float kShownSeconds = 3;
  static constexpr float kHiddenY = 650;

  static Ref<WeatherTipsUI> Create();
  void Init(EWeatherType weather);
  void GoBackAndDestroy();
  float AnimTime() const { return anim_time_; }

 private:
  Child<RectTransform> move_root_{this, "MoveRoot"};
  Child<Image> weather_icon_{this, "MoveRoot/WeatherIcon"};
  Child<Text> weather_type_{this, "MoveRoot/WeatherType"};
  Child<Text> weather_tips_{this, "MoveRoot/WeatherTips"};
  Child<CanvasGroup> canvas_group_{this, "MoveRoot"};
  Value<float> anim_time_{this, "AnimTime", 0.4f};
};

}  // namespace doorstep
