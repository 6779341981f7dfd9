/*
 * Keeps the light, the music and the ambient loop in step with the game clock. SetLight sets light
 * and music at once, while ShiftDayAndNight acts only on the two turning hours and fades the
 * light. Both go through SetIsDay, so the flag and its listeners change before the light does. The
 * music works out day or night from the clock each time it is chosen, because it may start later
 * than the change.
 */
#include "city/environment/env_car_manager.h"
#include "city/weather/weather_system_manager.h"
#include "core/session/day_and_night.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/animation/tween.h"
#include "platform/render/day_cycle.h"
#include "shell/app/game_app.h"

namespace doorstep {
namespace {

constexpr float kDayLight = 0.5f;
constexpr float kNightLight = 1;
constexpr float kFadeSeconds = 35;
constexpr float kMusicDelaySeconds = 10;

int District() { return GameManager::Instance()->CurSceneID(); }

int AmbientLoop(bool is_day) {
  const Ref<WeatherSystemManager> sky = WeatherSystemManager::Instance();
  const int weather = sky ? static_cast<int>(sky->CurrentWeatherType()) : 0;
  return GetAmbientNoiseSwitchParam(District(), is_day, weather);
}

}  // namespace

// The flag is set before the signal, so a listener that asks IsDay gets the new answer. Setting
// the same value again still tells them all.
void GameApp::SetIsDay(bool is_day) {
  is_day_ = is_day;
  DayChangedHandler.Emit(is_day);
  if (const Ref<EnvCarManager> cars = EnvCarManager::Instance()) cars->ChangeDayAndNight();
}

void GameApp::ShiftDayAndNight() {
  TimeManager& clock = TimeManager::Instance();
  const int64_t hour = clock.Time().hour;
  if (hour != clock.DayToNight() && hour != clock.NightToDay()) return;

  SetIsDay(hour == clock.NightToDay());
  const Ref<DayCycle> light = light_cycle_;
  Tweens::Value(light, light->Time(), is_day_ ? kDayLight : kNightLight, kFadeSeconds,
                [light](float time) { light->SetTime(time); });
  // The music turns 10 seconds into the 35-second fade, and whether the comic's music holds it
  // back is decided only then.
  clock.RegisterDelayFuncEvent(this, kMusicDelaySeconds, &GameApp::SetChangeBgMusic);
  SoundManager::PlaySound(GetDayChangeSound(District(), is_day_));
  ChangeMutexAmbientSound(AmbientLoop(is_day_));
}

void GameApp::SetLight() {
  SetGlobalLight();
  SetChangeBgMusic();
}

void GameApp::SetGlobalLight() {
  const TimeManager& clock = TimeManager::Instance();
  const int64_t minute = clock.GetCurrentTimeForSeconds();
  SetIsDay(clock.NightToDay() * 60 < minute && minute < clock.DayToNight() * 60);
  // A fade still running would go on setting the time and undo the value set below.
  Tweens::Kill(Ref<DayCycle>(light_cycle_));
  light_cycle_->SetTime(is_day_ ? kDayLight : kNightLight);
}

void GameApp::SetChangeBgMusic() {
  if (is_play_cartoon_music_) return;
  const TimeManager& clock = TimeManager::Instance();
  const int64_t hour = clock.Time().hour;
  // The turning hours belong to what they begin: with daybreak at 6 and nightfall at 18, hour 6
  // gives day music and hour 18 night music.
  const bool is_day = clock.NightToDay() <= hour && hour < clock.DayToNight();
  SoundManager::Instance()->PlayBgSound("music/bgm", "night", GetBgMusicParam(District(), is_day));
}

void GameApp::ChangeMutexAmbientSound(const TimeData& time) {
  const TimeManager& clock = TimeManager::Instance();
  const bool is_day = clock.NightToDay() < time.hour && time.hour < clock.DayToNight();
  ChangeMutexAmbientSound(AmbientLoop(is_day));
}

void GameApp::ChangeMutexAmbientSound(int index) {
  const Ref<SoundManager> sound = SoundManager::Instance();
  if (index > 0) {
    sound->PlayMutexMusic("Ambient/Ambient_Noise/Ambient_Noise", "Ambient_Noise_Switch", index);
  } else {
    sound->StopMutexMusic();
  }
}

}  // namespace doorstep
