#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/session/delay_list.h"
#include "core/session/time_data.h"
#include "platform/base/date_time.h"
#include "platform/base/signal.h"

namespace doorstep {

enum class TimeType { Hour, Minute, Second };

// The game's clock and its link to real time. It keeps the current district's game time, a minute
// for every half second, and tells listeners as it passes; knows the server's date and time; runs
// calls delayed in scaled time; and remembers when each district was left and what has collected
// in its pool of offline earnings since. There is one for the whole run.
class TimeManager : public Tracked {
 public:
  static constexpr int kCurrentScene = -1;

  static TimeManager& Instance();

  // One frame. The district's root calls it, since the clock runs only in a district.
  void OnUpdate();

  // Districts. From OnGameRestart until the next OnEnterNewScene time stands still, and delayed
  // calls are dropped.

  void OnEnterNewScene() { reloading_scene_ = false; }
  void OnGameRestart();
  bool OnLoadingScene() const { return reloading_scene_; }
  // Zeroes the clock on entering a district. It neither ticks nor is saved until it is reset.
  void ClearTime();
  // Fetches the server's time, then sets the clock from the saved state and the time away.
  void ResetTime(bool first_enter_game);
  bool HasInitTime() const { return has_init_time_; }
  void SaveCurrentTime();
  // Has the time away settled, as the offline pool answers, then moves the stamp, so that the same
  // absence is never credited twice.
  void SettleAbsence(bool normal);
  // What the time away comes to is the offline pool's to say (economy/offline), which stands above
  // the clock and answers once for the program: with `counted`, the server's time came, and the
  // pool is credited and offered; without it, the player hears that there is no network. With no
  // answer the time away is only stamped. Returns true, so that it can initialise a static.
  using AbsenceAnswer = void (*)(bool counted, bool normal);
  static bool AnswerAbsence(AbsenceAnswer answer);

  // Game time

  const TimeData& Time() const { return time_; }
  // Jumps there and tells no listener.
  void SetTime(const TimeData& time) { time_ = time; }
  int64_t GetTotalTimeOfGame() const { return time_.GetTotalTime(); }
  int64_t GetTotalDayOfGame() const { return time_.GetTotalDay(); }
  // Minutes into the game day, despite the name.
  int64_t GetCurrentTimeForSeconds() const { return time_.hour * 60 + time_.minute; }
  int64_t GetWeekendDayOfGame(int64_t day_after) const { return time_.GetWeekendDay(day_after); }
  int64_t GetWeekendOfGame() const { return time_.GetTotalWeek(); }
  // The hours at which night falls and day breaks in this district.
  int DayToNight() const { return day_to_night_; }
  int NightToDay() const { return night_to_day_; }

  // The game time that passes in so many real seconds.
  static TimeData GetOneTimeData(int64_t total_seconds);
  // A countdown in seconds as "1h2m5s".
  static std::string GetLeftTimeDesRealTime(int64_t remain_time);

  // Raised in this order as a game minute passes; the "second" is every game minute.
  Signal<> OnMonthChangeHandler;
  Signal<> OnDayChangeHandler;
  Signal<> OnHourChangeHandler;
  Signal<> OnSecondChangeHandler;
  Signal<> OnRealDayChangedHandler;
  // Raised at the end of every reset.
  Signal<> OnTimeResetHandler;

  // Server time, which is UTC+8. Without a server it is the device's, in the same zone.

  // The callback always runs. It outlives scenes: Bind it to its owner.
  void RequestServerTime(Action callback = nullptr);
  // After a pause or the end of idling: also offers the earnings of the time away.
  void RequestServerTimeForPause(bool normal);
  bool IsGetServerTime() const { return get_server_time_success_; }
  // Whether any reply has come, whatever it said.
  bool HeardFromServer() const { return real_time_when_get_time_ != 0; }
  DateTime GetServerDateTime() const;
  // Year x 1000 + day of the year.
  int GetRealYearDays() const { return GetServerDateTime().DayStamp(); }
  // Stands in for the server's time in debug mode; a text that is no date-time switches it off.
  void SetTestServerTime(std::string_view text) { test_server_time_ = DateTime::TryParse(text); }

  // Delayed calls, in scaled seconds. They vanish with their owner.

  DelayId RegisterDelayFuncEvent(Owner owner, float delay_time, Action end_action) {
    return AddDelay(owner, {}, delay_time, std::move(end_action));
  }
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> DelayId
  RegisterDelayFuncEvent(T* owner, float delay_time, Method method) {
    return AddDelay(owner, detail::KeyOf(method), delay_time, [=] { (owner->*method)(); });
  }
  void UnRegisterDelayFuncEvent(DelayId id) { delay_events_.Remove(id); }
  // Withdraws the earliest call of this method.
  template <class T, class Method>
  void UnRegisterDelayFuncEvent(T* owner, Method method) {
    delay_events_.Remove(owner, detail::KeyOf(method));
  }

  // Time away and the current district's pool of offline earnings

  // Whole units since the district was left; negative if the clock has gone back.
  int64_t GetOfflineTimeSpan(TimeType type, int scene_id = kCurrentScene) const;
  // The most minutes that a pool holds.
  static float GetOfflinePoolCap();
  // Gives the minutes that fitted.
  float AddOfflineMinuteToPool(float offline_minute);
  float GetOfflinePoolMinute() const;
  float GetOfflinePoolMinuteForMaxScene() const;
  float GetOfflinePoolMoney() const;
  void SetOfflinePoolMoney(float total_money);
  int GetOfflinePoolPet() const;
  void SetOfflinePoolPet(int pet_num);
  void ClearOfflinePool();
  // Raised when the pool has been emptied into the balance.
  Signal<> OnOfflinePoolCleared;
  // Raised once the time away has been credited, before its stamp moves on.
  Signal<> OnAbsenceSettled;

  static std::string GetOfflineTotalSecondKey(int scene_id);
  static std::string GetOfflineTimeKey(int scene_id);
  static std::string GetOfflinePoolTotalMinuteKey(int scene_id);
  static std::string GetOfflinePoolTotalMoneyKey(int scene_id);
  static std::string GetOfflinePoolTotalPetKey(int scene_id);

 private:
  void PassMinute();
  void RefreshInternetState();
  void OnResetTime();
  void RestoreTime();
  void StoreTime() const;
  DelayId AddDelay(Owner owner, detail::MethodKey method, float delay_time, Action end_action);

  TimeData time_;
  float time_interval_record_ = 0;  // Scaled seconds towards the next minute.
  int day_to_night_ = 20;
  int night_to_day_ = 6;
  bool reloading_scene_ = true;
  bool has_init_time_ = false;
  DelayList delay_events_;

  DateTime server_date_time_;           // At the last reply,
  double real_time_when_get_time_ = 0;  // which came then; 0 before the first.
  DateTime last_server_date_time_;      // At the last game minute.
  std::optional<DateTime> test_server_time_;
  bool get_server_time_success_ = false;
  bool requesting_time_ = false;
  bool last_network_state_ = false;
};

}  // namespace doorstep
