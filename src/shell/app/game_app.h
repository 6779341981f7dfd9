#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "core/session/district_answers.h"
#include "platform/base/signal.h"
#include "platform/render/day_cycle.h"
#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

struct TimeData;

// The root of a district's scene, created after everything else in it. It has the features restore
// the district and starts and steps its clock, shows the start-up pop-ups one by one, passes each
// hour and day to the features, turns day into night with its music, and saves the clock when the
// game pauses.
class GameApp final : public SingletonNoNewScript<GameApp> {
 public:
  // Seconds since 1970, by the device.
  static int GetTimeStamp();

  bool InitFinished() const { return init_finished_; }
  bool IsFirstLoginOnDay() const { return is_first_login_on_day_; }
  bool IsShowNativeUnifiedAD() const { return is_show_native_unified_ad_; }

  // Every start-up pop-up calls this as it closes.
  void OpenNextUI();
  // Saves the clock and the speed-up gauge, unless either is not in use.
  void SaveSomeData();

  // Day and night (game_app_daylight.cpp)

  bool IsDay() const { return is_day_; }
  // Sets light and music for the present minute, with no fade.
  void SetLight();
  // On the hours at which night falls or day breaks, fades the light and changes the music.
  void ShiftDayAndNight();
  void SetChangeBgMusic();
  // While the comic's music plays, day and night leave it alone.
  void SetPlayCartoonMusic(bool playing) { is_play_cartoon_music_ = playing; }
  // The ambient loop: that of a time of day, or one by its number, where 0 or less is silence.
  void ChangeMutexAmbientSound(const TimeData& time);
  static void ChangeMutexAmbientSound(int index);
  // Tells the features that the saved volumes have been applied (VolumesChanged).
  void ChangeVoL() const { VolumesChanged().Emit(); }

  // Hears IsDay whenever it is set.
  Signal<bool> DayChangedHandler;

 private:
  // Opens a pop-up if it is due, and says whether the next must wait for it to close.
  using PopUp = bool (*)();

  int CreationOrder() const override { return 1000; }
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPause() override;
  void OnResume() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init();
  void FillOpenUIList();
  void OnSceneChange();
  Routine ResetClockSoon();
  Routine ApplyVolumes();
  void ShowNativeUnifiedAD(int result, const std::string& data);
  void StampSession();
  void StartDistrictGuide();

  void LogHourChange();
  void LogDayChange();

  void SetGlobalLight();
  void SetIsDay(bool is_day);

  Link<DayCycle> light_cycle_{this, "light"};
  std::deque<PopUp> open_ui_list_;
  int player_login_time_ = 0;
  int64_t session_ticks_ = 0;
  bool is_day_ = true;
  bool is_play_cartoon_music_ = false;
  bool is_first_login_on_day_ = false;
  bool is_show_native_unified_ad_ = false;
  bool init_finished_ = false;
  bool exit_when_loading_ = false;
};

}  // namespace doorstep
