// The two kinds of axis cell of the delivery centre's stock price chart.
#pragma once

#include <string_view>

#include "tables/enums.h"
#include "ui/framework/panel.h"

namespace doorstep {

// A day of the past week along the bottom: its name, its weather and the chart's dot for it, which
// the chart places in the world and the cell brings to its own column.
class ChartXAsixItem final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/ChartXAsixItem";

  void InitItem(int64_t week_day, int day_after, EWeatherType weather);
  // The dot goes to that height at the next late step, keeping to its column.
  void SetDotLocalPos(Vec2 world_point);
  EWeatherType CurWeatherType() const { return cur_weather_type_; }
  Ref<Object> Dot() const { return dot_trans_; }

 private:
  void OnLateUpdate() override;

  Child<Text> week_day_text_{this, "WeekDayText"};
  Child<Image> weather_icon_{this, "WeatherIcon"};
  Child<Object> dot_trans_{this, "DotTrans"};
  Child<Object> today_tips_obj_{this, "TodayTipsObj"};

  EWeatherType cur_weather_type_ = EWeatherType::Sun;
  bool b_update_ = false;
  Vec2 world_pos_{0};
};

// A level of price up the side: a line across the chart and its label. Level 2, the usual price,
// is a solid green line; the others are dashed.
class ChartYAsixItem final : public UIItemBase {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/ChartYAsixItem";

  void InitItem(int level);
  static std::string GetLevelLanguage(int level);
  int BasicLevel() const { return basic_level_; }

 private:
  Child<Image> dash_line_{this, "DashLine"};
  Child<Image> line_{this, "Line"};
  Child<Text> current_num_{this, "CurrentNum"};
  int basic_level_ = 0;
};

}  // namespace doorstep
