#pragma once

#include <deque>

#include "city/weather/panels/weather_item.h"
#include "core/framework/guide_target.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The week's forecast: seven days from today, and for the chosen one its stock prices and the
// delivery event, if that day has one. It follows the day changes while open. Its subscription to
// them is its own, and goes with it by whichever way it closes.
class WeatherUI final : public ABaseSingletonFloatCanvas<WeatherUI>, public GuideTarget {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/WeatherUI"};
  static constexpr int kDays = 7;

  // The HUD's weather icon opens it once the district's weather has started.
  static bool CanOpen();

  void InitUI();
  void InitWeatherUI();
  void InitEventUI() {}
  void SetChooseItem(WeatherItem& item);
  void RefreshEventInfo();
  void RefreshWeatherUI();
  void OnClickCloseButton();
  void OnCloseButtonClick() override { OnClickCloseButton(); }
  void OnPhysicsExitClick() override;
  void OnGuideTargetClick(int step) override;

  const std::deque<Ref<WeatherItem>>& Days() const { return seven_day_weather_queue_; }
  Ref<WeatherItem> Chosen() const { return current_weather_item_; }

 private:
  Ref<WeatherItem> MakeDay(int day_after);

  Value<std::string> weather_item_obj_{this, "WeatherItemObj", std::string(WeatherItem::kTemplate)};
  Child<Object> weather_item_root_{this, "WeatherItemRoot"};
  Child<Text> event_title_{this, "EventTitle"};
  Child<Object> price_info_low_{this, "PriceInfoLow"};
  Child<Object> price_info_mid_{this, "PriceInfoMid"};
  Child<Object> price_info_high_{this, "PriceInfoHigh"};
  Child<Text> event_text_{this, "EventText"};
  Child<Image> event_icon_{this, "EventIcon"};

  std::deque<Ref<WeatherItem>> seven_day_weather_queue_;
  Ref<WeatherItem> current_weather_item_;
};

}  // namespace doorstep
