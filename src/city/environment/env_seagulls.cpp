/*
 * Lets gulls come and go at fixed spots, within limits shared by the district. The manager holds a
 * target and a count for the ground and for the railings; visitors starting service at the gull
 * park redraw the targets. Each spot asks for a gull on the hour, and a granted gull lives through
 * three states: arriving, idling from clip to clip, and leaving. Its place in the count is given
 * back only when the leaving clip has ended.
 */
#include "city/environment/env_seagulls.h"

#include "city/weather/weather_system_manager.h"
#include "core/framework/event_dispatchers.h"
#include "core/session/district_answers.h"
#include "core/session/time_manager.h"
#include "core/util/ut_helper.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/queue/new_common_points_queue.h"
#include "facilities/queue/queue_messages.h"
#include "platform/base/random.h"
#include "save/values/settings.h"
#include "tables/public_service.h"

namespace doorstep {
namespace {

constexpr int kQuietPark = 3;  // Visitors being served, at most, for a few gulls.
constexpr int kCryChance = 20;
constexpr std::string_view kCry =
    "event:/Ambient/Building/Region_WinterValley_1/Ambience_Seagull_cry";

}  // namespace

REGISTER_COMPONENT(EnvSeagullIManager);
REGISTER_COMPONENT(EnvSeagullItem);

void EnvSeagullIManager::OnStart() {
  instance_ = this;
  EventDispatchers::AddEventListener<OnRoleBeginService>(
      NewQueueMessageCenter::Instance(), this, &EnvSeagullIManager::OnRoleBeginServiceChanged,
      EventDispatchers::kUsualPriority);
}

void EnvSeagullIManager::OnDestroy() {
  // Clears the shared reference only if it is still this manager's, so one that has started since
  // keeps its place.
  if (instance_ == this) instance_ = nullptr;
}

int EnvSeagullIManager::GullParkId() {
  const PublicServiceRow row =
      PublicServiceManager::GetPublicServiceInfoByType(EPublicServiceType::SeagullPark);
  return row ? row.Id() : kGullParkId;
}

void EnvSeagullIManager::OnRoleBeginServiceChanged(const OnRoleBeginService& event) {
  const int park_id = GullParkId();
  if (event.NewQueueId != park_id) return;
  const Ref<PublicServiceManager> services = PublicServiceManager::Instance();
  const Ref<PublicServiceBuild> park =
      services ? services->GetPublicServiceBuildById(park_id) : nullptr;
  // A missing manager, park or queue all end here as null, and the targets stay as they were.
  const Ref<NewCommonPointsQueue> queue = park ? park->NewPointsQueue() : nullptr;
  if (!queue) return;
  // Those already there stay; the targets only say how many more may come.
  const bool quiet = queue->GetCurServingRoleCount() <= kQuietPark;
  ground_seagull_count_ = quiet ? Random::Range(1, 3) : Random::Range(4, 6);
  fencing_seagull_count_ = quiet ? Random::Range(1, 3) : Random::Range(4, 6);
}

// A count may reach its target and one more.
bool EnvSeagullIManager::CanAppearOneSeagull(bool is_ground) {
  // Roughly half the requests are refused by chance, so that spots do not all fill in the same
  // hour. With a target of 3, a count of 3 still passes and becomes 4, and the next request is
  // refused.
  if (Random::Range(1, 100) < 50) return false;
  if (!is_ground) {
    if (cur_fencing_seagull_count_ > fencing_seagull_count_) return false;
    ++cur_fencing_seagull_count_;
    return true;
  }
  if (!IsDaytime() || cur_ground_seagull_count_ > ground_seagull_count_) return false;
  ++cur_ground_seagull_count_;
  return true;
}

void EnvSeagullIManager::OnOneSeagullDisappear(bool is_ground) {
  int& count = is_ground ? cur_ground_seagull_count_ : cur_fencing_seagull_count_;
  // The count stops at zero, so an extra departure cannot make room for more gulls than the target
  // allows.
  count = std::max(0, count - 1);
}

void EnvSeagullItem::OnStart() {
  TimeManager::Instance().OnHourChangeHandler.Add(this, &EnvSeagullItem::OnHourChanged);
  skeleton_->on_complete.Add(this, &EnvSeagullItem::OnComplete);
  // The spot starts empty; its figure stays hidden until an hour change wins it a gull.
  skeleton_->GetObject().SetActive(false);
}

void EnvSeagullItem::OnHourChanged() {
  const Ref<EnvSeagullIManager> manager = EnvSeagullIManager::Instance();
  if (!appeared_) {
    if (!manager || !manager->CanAppearOneSeagull(*is_ground_seagull_)) return;
    exist_hours_ = Random::Range(24, 48);
    appeared_ = true;
    // The state has to leave None before the clip ends, or OnComplete would ignore the ending and
    // the gull would never go on to its idle clips.
    cur_state_ = SeagullState::Rc;
    skeleton_->GetObject().SetActive(true);
    PlaySeagullAnimation(*rc_anim_list_, {});
    return;
  }
  // Heavy snow sends them away, wherever there is weather.
  const Ref<WeatherSystemManager> weather = WeatherSystemManager::Instance();
  const bool heavy_snow = weather && weather->CurrentWeatherType() == EWeatherType::BigSnow;
  // The hour is counted off first, snow or not. A gull with 24 hours leaves at the 24th change
  // after it came; in heavy snow it leaves at the next one.
  if (--exist_hours_ > 0 && !heavy_snow) {
    const int64_t hour = TimeManager::Instance().Time().hour;
    sleeping_ = hour < 5 || hour >= 20;
    return;
  }
  // appeared_ stays true while it flies off, so the spot cannot ask for another gull until
  // OnSeagullTc has run.
  cur_state_ = SeagullState::Tc;
  PlaySeagullAnimation(*tc_anim_list_, {});
}

void EnvSeagullItem::PlaySeagullAnimation(const std::vector<std::string>& names,
                                          const std::vector<int>& weights) {
  if (names.empty()) return;
  // Weights count only if there is one for each clip: three clips with two weights are drawn
  // evenly. The clamp below keeps an index outside the list from being used.
  const int index = weights.size() == names.size()
                        ? UT_Helper::GetRndWeightIndex(weights)
                        : Random::Range(0, static_cast<int>(names.size()));
  skeleton_->SetAnimation(0, names.at(std::clamp<size_t>(index, 0, names.size() - 1)), false);
}

// Clips are played once, without looping, so each ending picks the next and keeps the gull moving.
void EnvSeagullItem::OnComplete(const std::string& /*clip*/) {
  if (cur_state_ == SeagullState::Tc) {
    OnSeagullTc();
    return;
  }
  if (cur_state_ == SeagullState::None) return;
  cur_state_ = SeagullState::Random;
  // Ground gulls never take the sleep clips; at night they go on with the random ones, and
  // silently.
  if (sleeping_ && !*is_ground_seagull_) {
    PlaySeagullAnimation(*sleep_anim_list_, {});
    return;
  }
  PlaySeagullAnimation(*random_anim_list_, *random_weight_list_);
  // Only a waking gull on the railings cries, at about one clip in five, and only where the spot
  // has an emitter.
  if (*is_ground_seagull_ || sleeping_ || !sound_emitter_ || Random::Range(0, 100) >= kCryChance) {
    return;
  }
  sound_emitter_->SetEvent(std::string(kCry));
  sound_emitter_->Play();
  sound_emitter_->SetVolume(GameDataManager::SoundVolumes());
}

void EnvSeagullItem::OnSeagullTc() {
  skeleton_->GetObject().SetActive(false);
  cur_state_ = SeagullState::None;
  appeared_ = false;
  sleeping_ = false;
  if (const Ref<EnvSeagullIManager> manager = EnvSeagullIManager::Instance()) {
    manager->OnOneSeagullDisappear(*is_ground_seagull_);
  }
}

}  // namespace doorstep
