#include "core/session/time_manager.h"

#include <algorithm>

#include "config/districts.h"
#include "core/framework/feature.h"
#include "core/framework/launch_step.h"
#include "core/session/district_answers.h"
#include "core/session/game_manager.h"
#include "core/util/date_util.h"
#include "core/vals.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/net/http.h"
#include "platform/storage/saved.h"
#include "save/client/net_dao.h"
#include "save/values/daily.h"
#include "save/values/game.h"
#include "save/values/tutorial.h"
#include "wire/protocol.h"

namespace doorstep {
namespace {

constexpr int kFirstHour = 9;
constexpr int kSaveEveryMinutes = 40;  // So at minutes 0 and 40 of each hour.
constexpr float kPoolMinutes = 240;
constexpr float kExtendedPoolMinutes = 720;

using GameDataManager::CurrentSceneID;

constexpr SavedInt FirstEnterGame{"bFirstEnterGame", 0};
constexpr SavedFor<float, int> PoolMinutes{"OfflinePoolTotalSecondKEYscene{0}", 0};
constexpr SavedFor<float, int> PoolMoney{"OfflinePoolTotalMoenyKEYscene{0}", 0};
constexpr SavedFor<int, int> PoolPets{"OfflinePoolTotalPetKEYscene{0}", 0};

// These keys were there before a second district was.
std::string DistrictKey(std::string_view key, int scene_id) {
  return scene_id == FirstDistrictId() ? std::string(key) : Concat(key, "scene", scene_id);
}

// The district that the clock belongs to. During a switch the saved id already names the next.
int SessionSceneId() {
  const Ref<GameManager> session = GameManager::Instance();
  return session ? session->CurSceneID() : CurrentSceneID();
}

bool NeedApplyOfflineTime() { return NearestDistrict(SessionSceneId()).CatchesUp(); }

// When the district was left; nothing if it never was, or the stamp is damaged.
std::optional<DateTime> LeavingTime(int scene_id) {
  const int64_t binary = SavedInt64(TimeManager::GetOfflineTimeKey(scene_id))();
  if (binary == 0) return std::nullopt;
  try {
    return DateTime::FromBinary(binary);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// Written once, as the program starts, like the components' registry.
TimeManager::AbsenceAnswer& Absence() {
  static TimeManager::AbsenceAnswer answer = nullptr;
  return answer;
}

}  // namespace

TimeManager& TimeManager::Instance() { return PerRun<TimeManager>(); }

// The passing of time

void TimeManager::OnUpdate() {
  if (reloading_scene_ || !has_init_time_) return;
  RefreshInternetState();
  // At most a minute a frame: the clock falls behind rather than skip a notification.
  time_interval_record_ += Clock::Delta();
  if (time_interval_record_ > REAL_SECONDS_OF_ONE_MINUTE) {
    time_interval_record_ -= REAL_SECONDS_OF_ONE_MINUTE;
    PassMinute();
  }
  delay_events_.Advance(Clock::Delta());
}

void TimeManager::PassMinute() {
  const TimeData before = time_;
  time_.AddMinutes(1);
  if (time_.month != before.month) OnMonthChangeHandler.Emit();
  if (time_.day != before.day) OnDayChangeHandler.Emit();
  if (time_.hour != before.hour) OnHourChangeHandler.Emit();
  OnSecondChangeHandler.Emit();

  const DateTime now = GetServerDateTime();
  if (!DateUtil::IsSameDay(now, last_server_date_time_)) OnRealDayChangedHandler.Emit();
  last_server_date_time_ = now;

  if (time_.minute % kSaveEveryMinutes == 0 && !GameManager::PlayerIsIdle()) {
    SaveSession();
  }
}

DelayId TimeManager::AddDelay(Owner owner, detail::MethodKey method, float delay_time,
                              Action end_action) {
  if (reloading_scene_) {
    LogWarning("A call delayed by {:.2f} s was dropped: the scene is being reloaded", delay_time);
    return 0;
  }
  return delay_events_.Add(owner, method, delay_time, std::move(end_action));
}

TimeData TimeManager::GetOneTimeData(int64_t total_seconds) {
  const int64_t seconds = std::max<int64_t>(total_seconds, 0);
  return {.month = seconds / kSecondsForOneMonth,
          .day = seconds % kSecondsForOneMonth / kSecondsForOneDay,
          .hour = seconds % kSecondsForOneDay / REAL_MINUTES_OF_ONE_HOUR,
          .minute = seconds % REAL_MINUTES_OF_ONE_HOUR * 2};
}

std::string TimeManager::GetLeftTimeDesRealTime(int64_t remain_time) {
  const int64_t seconds = std::max<int64_t>(remain_time, 0);
  return fmt::format("{}h{}m{}s", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Server time

void TimeManager::RequestServerTime(Action callback) {
  requesting_time_ = true;
  RefreshInternetState();
  LoginNetDao::GetDateTime([this, callback = std::move(callback)](int code, DateTime utc) {
    requesting_time_ = false;
    get_server_time_success_ = code == SystemCode::SUCCESS;
    real_time_when_get_time_ = Clock::RealNow();
    server_date_time_ = utc.AddHours(protocol::kGameTimeZone.count());
    last_server_date_time_ = server_date_time_;
    Call(callback);
  });
}

void TimeManager::RefreshInternetState() {
  if (Http::IsReachable() == last_network_state_) return;
  last_network_state_ = Http::IsReachable();
  if (!last_network_state_) {
    get_server_time_success_ = false;
  } else if (!requesting_time_) {
    ResetTime(false);
  }
}

DateTime TimeManager::GetServerDateTime() const {
  const bool testing = test_server_time_ && Vals::Instance().debug_mod;
  const DateTime base = testing ? *test_server_time_ : server_date_time_;
  return base.AddSeconds(Clock::RealNow() - real_time_when_get_time_);
}

// Entering and leaving a district

void TimeManager::OnGameRestart() {
  reloading_scene_ = true;
  delay_events_.Clear();
}

void TimeManager::ClearTime() {
  time_ = {};
  has_init_time_ = false;
}

void TimeManager::ResetTime(bool first_enter_game) {
  if (first_enter_game) has_init_time_ = false;
  const BigSceneRow district = NearestDistrict(SessionSceneId());
  day_to_night_ = district.NightFallsAt();
  night_to_day_ = district.DayBreaksAt();

  RequestServerTime([this] {
    OnResetTime();
    has_init_time_ = true;
    // The gauge has been restored without the time spent switching, so the district may run:
    // waiting for the next save would hold its queues and shops still for up to 20 s.
    GameDataManager::SetDoubleSpeedForChangeScene(false);
  });
}

// The features answer in their declared order, and the listeners of the reset signal hear it in
// the middle.
void TimeManager::OnResetTime() {
  const auto launch_step = [](std::string_view, void (*step)()) { RunLaunchStep(step); };
  RunLaunchStep([this] { RestoreTime(); });
  RunFeatureSteps(&FeatureSteps::clock_set, launch_step, {.to = kClockSetSignal});
  RunLaunchStep([this] { OnTimeResetHandler.Emit(); });
  RunFeatureSteps(&FeatureSteps::clock_set, launch_step, {.from = kClockSetSignal});
}

void TimeManager::RestoreTime() {
  const int64_t saved_minutes = SavedInt64(GetOfflineTotalSecondKey(SessionSceneId()))();
  if (FirstEnterGame() == 0 && saved_minutes == 0) {
    FirstEnterGame.Set(1);
    time_.hour = kFirstHour;
    StoreTime();  // Or a game that ended before its first save would come back at midnight.
    return;
  }
  time_ = {};
  time_.AddMinutes(std::max<int64_t>(saved_minutes, 0));
  if (NeedApplyOfflineTime()) {
    time_.AddMinutes(GetOneTimeData(GetOfflineTimeSpan(TimeType::Second)).GetTotalTime());
  }
}

void TimeManager::SaveCurrentTime() {
  if (!has_init_time_) return;
  StoreTime();
  GameDataManager::SetDoubleSpeedForChangeScene(false);
}

void TimeManager::StoreTime() const {
  const int scene_id = SessionSceneId();
  if (get_server_time_success_) {
    SavedInt64(GetOfflineTimeKey(scene_id)).Set(GetServerDateTime().ToBinary());
  }
  SavedInt64(GetOfflineTotalSecondKey(scene_id)).Set(time_.GetTotalTime());
}

// Time away

void TimeManager::RequestServerTimeForPause(bool normal) {
  RequestServerTime([this, normal] {
    // Otherwise a reset is still to come, and needs the stamp as it is.
    if (has_init_time_ && !reloading_scene_) SettleAbsence(normal);
  });
}

bool TimeManager::AnswerAbsence(AbsenceAnswer answer) {
  Absence() = answer;
  return true;
}

void TimeManager::SettleAbsence(bool normal) {
  if (const AbsenceAnswer settle = Absence()) settle(get_server_time_success_, normal);
  OnAbsenceSettled.Emit();

  // The stamp moves in the frame that credits the absence, so that it is never credited again.
  if (get_server_time_success_) StoreTime();
}

int64_t TimeManager::GetOfflineTimeSpan(TimeType type, int scene_id) const {
  const auto left = LeavingTime(scene_id < 0 ? CurrentSceneID() : scene_id);
  if (!left) return 0;
  const int64_t unit = type == TimeType::Hour     ? TimeSpan::kTicksPerHour
                       : type == TimeType::Minute ? TimeSpan::kTicksPerMinute
                                                  : TimeSpan::kTicksPerSecond;
  return (GetServerDateTime() - *left).Ticks() / unit;
}

float TimeManager::GetOfflinePoolCap() {
  return GameDataManager::IsOfflineTimeLeft() ? kExtendedPoolMinutes : kPoolMinutes;
}

float TimeManager::AddOfflineMinuteToPool(float offline_minute) {
  const float before = GetOfflinePoolMinute();
  const float after = std::min(GetOfflinePoolCap(), before + offline_minute);
  PoolMinutes.Set(CurrentSceneID(), after);
  return after - before;
}

float TimeManager::GetOfflinePoolMinute() const { return PoolMinutes(CurrentSceneID()); }

float TimeManager::GetOfflinePoolMinuteForMaxScene() const {
  return PoolMinutes(GameDataManager::GetMaxSceneID());
}

float TimeManager::GetOfflinePoolMoney() const { return PoolMoney(CurrentSceneID()); }

void TimeManager::SetOfflinePoolMoney(float total_money) {
  PoolMoney.Set(CurrentSceneID(), total_money);
}

int TimeManager::GetOfflinePoolPet() const { return PoolPets(CurrentSceneID()); }

void TimeManager::SetOfflinePoolPet(int pet_num) { PoolPets.Set(CurrentSceneID(), pet_num); }

void TimeManager::ClearOfflinePool() {
  PoolMinutes.Set(CurrentSceneID(), 0);
  SetOfflinePoolMoney(0);
  SetOfflinePoolPet(0);
  OnOfflinePoolCleared.Emit();
}

std::string TimeManager::GetOfflineTotalSecondKey(int scene_id) {
  return DistrictKey("OfflineTotalSecond", scene_id);  // It holds game minutes.
}
std::string TimeManager::GetOfflineTimeKey(int scene_id) {
  return DistrictKey("LastTimekEY", scene_id);
}
std::string TimeManager::GetOfflinePoolTotalMinuteKey(int scene_id) {
  return PoolMinutes.Key(scene_id);
}
std::string TimeManager::GetOfflinePoolTotalMoneyKey(int scene_id) {
  return PoolMoney.Key(scene_id);
}
std::string TimeManager::GetOfflinePoolTotalPetKey(int scene_id) { return PoolPets.Key(scene_id); }

}  // namespace doorstep
