#pragma once

#include <functional>
#include <string_view>

#include "tables/enums.h"
#include "ui/framework/panel.h"

namespace doorstep {

class WeatherUI;

// A day of the forecast: its name, its weather and, for today, a badge. A tap selects it.
class WeatherItem final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/WeatherItem";

  std::function<void(WeatherItem&)> SelectedCallBack;

  void InitItem(int64_t week_day, EWeatherType weather, WeatherUI* panel, int day_after);
  // The day is now so many days after today; its name follows.
  void RefreshDayAfter(int day_after);
  void RefreshClickItem(bool chosen);
  void OnItemClick();

  EWeatherType GetWeatherType() const { return weather_type_; }
  int64_t GetWeekDay() const { return week_day_; }
  int GetDayAfter() const { return day_after_; }
  bool IsChosen() const { return chosen_; }
  std::string DayName() const;

 private:
  void OnCreate() override;

  Child<Button> button_{this, "."};
  Child<Text> weather_type_text_{this, "WeatherTypeText"};
  Child<Text> weekend_day_text_{this, "WeekendDayText"};
  Child<Image> bg_img_{this, "BgImg"};
  Child<Image> today_img_{this, "TodayImg"};
  Child<Image> weather_icon_{this, "WeatherIcon"};
  Value<std::string> choose_sprite_{this, "chooseSprite"};
  Value<std::string> un_choose_sprite_{this, "unChooseSprite"};

  int day_after_ = 0;
  WeatherUI* weather_ui_ = nullptr;
  EWeatherType weather_type_ = EWeatherType::Sun;
  int64_t week_day_ = 1;
  bool chosen_ = false;
};

}  // namespace doorstep
