/*
 * Connects the HUD's labels to the session's data. Balances are pulled: creation gives each label
 * a function to read its number from, and a refresh asks the label to read again. Weather comes by
 * event, and once from the manager at start, while the clock is read whenever RefreshClock is
 * called. Whether weather_clock_ is active decides who owns the clock's picture, the weather clip
 * or the sun and moon.
 */
#include "shell/hud/top_bar.h"

#include "city/weather/weather_events.h"
#include "city/weather/weather_rules.h"
#include "city/weather/weather_system_manager.h"
#include "config/districts.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "platform/base/format.h"
#include "save/values/balances.h"

namespace doorstep {
namespace {

constexpr Vec2 kFullProgressBar{264, 52};
// The coins' label gives way to the bank's button, and ends a little short of it: seven and
// eight digits fill the label, and would touch the "+".
constexpr Vec2 kCoinLabel{499, 150};
constexpr Vec2 kCoinLabelBesideButton{372, 150};

}  // namespace

REGISTER_COMPONENT(TopBar);

void TopBar::OnCreate() {
  const Ref<GameManager> game = GameManager::Instance();
  coins_->SetSource([game] { return game->GetCoin(); });
  diamonds_->SetSource([game] { return game->GetDiamond(); });
  water_->SetSource([game] { return game->GetWater(); });
  power_->SetSource([game] { return game->GetElectric(); });
  renter_exp_->SetSource([] { return GameDataManager::TotalRenterExp(); });
  WeatherEvents::Changed().Add(this, &TopBar::ChangeWeatherAnim);
}

void TopBar::OnStart() {
  const BigSceneRow district = FindDistrict(GameManager::Instance()->CurSceneID());
  const bool has_bank = district && district.HasBank();
  add_coin_->SetActive(has_bank);
  coins_->Get<RectTransform>()->SetSizeDelta(has_bank ? kCoinLabelBesideButton : kCoinLabel);
  // RefreshBalances does not cover this label, so it gets its first reading here.
  renter_exp_->Refresh();
  RefreshBalances();
  const Ref<WeatherSystemManager> weather = WeatherSystemManager::Instance();
  weather_clock_->SetActive(static_cast<bool>(weather));
  if (weather) {
    // RefreshClock leaves the sun and moon alone while the weather clock is active, so they must
    // be put out here.
    sun_->SetActive(false);
    moon_->SetActive(false);
    // Weather that was settled before this bar subscribed sends it no event, so the current one is
    // read once.
    if (weather->HasInit()) ChangeWeatherAnim(weather->CurrentWeatherType());
  }
}

void TopBar::ChangeWeatherAnim(EWeatherType weather) {
  // Any other weather returns before anything is touched, and the clip already playing goes on.
  if (weather != EWeatherType::Sun && weather != EWeatherType::SmallSnow &&
      weather != EWeatherType::BigSnow) {
    return;
  }
  // Only a district with weather hears of it.
  weather_clock_->SetActive(true);
  sun_->SetActive(false);
  moon_->SetActive(false);
  weather_anim_->Loop(LookOf(weather).hud_clip);
}

void TopBar::RefreshBalances() {
  coins_->Refresh();
  diamonds_->Refresh();
  water_->Refresh();
  power_->Refresh();
}

void TopBar::RefreshClock() {
  const TimeManager& clock = TimeManager::Instance();
  // Until it is set the clock reads midnight, which should not flash up.
  if (!clock.HasInitTime()) return;
  const int64_t minute = clock.GetCurrentTimeForSeconds();
  // The new value is stored as it is compared, so a repeated call with the same value stops here.
  if (std::exchange(shown_minute_, minute) == minute) return;

  const TimeData& now = clock.Time();
  // The day includes its first hour and excludes its last: with bounds of 6 and 18, hour 6 is day
  // and hour 18 is night.
  const bool day = now.hour >= clock.NightToDay() && now.hour < clock.DayToNight();
  time_->SetContent(now.GetTimeStr());
  if (weather_clock_->ActiveSelf()) return;
  sun_->SetActive(day);
  moon_->SetActive(!day);
}

void TopBar::ShowLevel(int level, int percent) {
  level_->SetContent(ToString(level));
  progress_->SetContent(Concat(percent, '%'));
  // At 50 percent the width is 264 * 50 / 100 = 132, and the height stays 52.
  progress_bar_->SetSizeDelta({kFullProgressBar.x * percent / 100, kFullProgressBar.y});
}

}  // namespace doorstep
