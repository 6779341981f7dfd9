#pragma once

#include "platform/animation/skeleton_graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "tables/enums.h"
#include "ui/widgets/balance_label.h"

namespace doorstep {

// The HUD's level, balances and clock. A label is written only when its value changes.
class TopBar final : public Component {
 public:
  void RefreshBalances();
  void RefreshClock();
  void ShowLevel(int level, int percent);
  // In a district with weather the clock shows the day's weather in place of the sun and moon.
  void ChangeWeatherAnim(EWeatherType weather);
  bool ShowsWeather() const { return weather_clock_->ActiveSelf(); }
  const std::string& WeatherClip() const { return weather_anim_->AnimationName(); }

 private:
  void OnCreate() override;
  void OnStart() override;

  Child<BalanceLabel> coins_{this, "Coins/Value"};
  Child<Object> add_coin_{this, "AddCoin"};
  Child<BalanceLabel> diamonds_{this, "Diamonds/Value"};
  Child<BalanceLabel> water_{this, "Water/Value"};
  Child<BalanceLabel> power_{this, "Power/Value"};
  Child<BalanceLabel> renter_exp_{this, "RenterExp/Value"};
  Child<Text> level_{this, "Level/Number"};
  Child<Text> progress_{this, "Progress/Percent"};
  Child<RectTransform> progress_bar_{this, "Progress/Fill"};
  Child<Text> time_{this, "Clock/Time"};
  Child<Object> sun_{this, "Clock/Sun"};
  Child<Object> moon_{this, "Clock/Moon"};
  Child<Object> weather_clock_{this, "Clock/WeatherClock"};
  Child<SkeletonGraphic> weather_anim_{this, "Clock/WeatherClock/WeatherAnim"};
  int64_t shown_minute_ = -1;
};

}  // namespace doorstep
