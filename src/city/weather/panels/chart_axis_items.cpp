/*
 * Fills the day cells and price level cells along the chart's two axes. A day cell's dot is placed
 * in two steps: SetDotLocalPos stores a world point, and the next late update turns it into the
 * cell's own space.
 */
#include "city/weather/panels/chart_axis_items.h"

#include "city/weather/weather_system_manager.h"

namespace doorstep {
namespace {

constexpr int kUsualLevel = 2;
constexpr Color kUsualLevelColor = Color::Rgb(0x93BD5C);
constexpr Color kOtherLevelColor = Color::Rgb(0xB4B5B0);

}  // namespace

REGISTER_COMPONENT(ChartXAsixItem);
REGISTER_COMPONENT(ChartYAsixItem);

void ChartXAsixItem::InitItem(int64_t week_day, int day_after, EWeatherType weather) {
  cur_weather_type_ = weather;
  week_day_text_->SetContent(WeatherSystemManager::GetWeekendLanguage(week_day, day_after));
  weather_icon_->SetSprite(WeatherSystemManager::GetWeatherIcon(weather));
  // Has to follow SetSprite, since the size comes from the sprite.
  weather_icon_->SetNativeSize();
  today_tips_obj_->SetActive(day_after == 0);
}

// Only the last point set before the late update takes effect.
void ChartXAsixItem::SetDotLocalPos(Vec2 world_point) {
  world_pos_ = world_point;
  b_update_ = true;
}

void ChartXAsixItem::OnLateUpdate() {
  if (!b_update_) return;
  const Vec2 local = GetObject().ToWorld().Inverse().Point(world_pos_);
  // Only the height is taken over; x stays as it was.
  dot_trans_->SetLocalPosition({dot_trans_->LocalPosition().x, local.y});
  b_update_ = false;
}

void ChartYAsixItem::InitItem(int level) {
  line_->SetActive(level == kUsualLevel);
  dash_line_->SetActive(level != kUsualLevel);
  current_num_->SetContent(GetLevelLanguage(level));
  current_num_->SetColor(level == kUsualLevel ? kUsualLevelColor : kOtherLevelColor);
  basic_level_ = level;
}

// The keys run one ahead of the levels, so level 2 reads YAsix3. Level 0 and any other value share
// YAsix1.
std::string ChartYAsixItem::GetLevelLanguage(int level) {
  switch (level) {
    case 1:
      return Tr("DeliveryCenterPurchaseUI_YAsix2");
    case 2:
      return Tr("DeliveryCenterPurchaseUI_YAsix3");
    case 3:
      return Tr("DeliveryCenterPurchaseUI_YAsix4");
    default:
      return Tr("DeliveryCenterPurchaseUI_YAsix1");
  }
}

}  // namespace doorstep
