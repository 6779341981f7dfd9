/*
 * Plays the tram's circuit as a chain of clips, each ending choosing the next, and handles the
 * sound of the tram and the train. The clock only starts the tram or keeps it at rest; a tram
 * under way always finishes its circuit, and the chain itself brings it to rest after hours.
 * is_tram_running_ links the two: the hourly check leaves a running tram alone, and the chain
 * clears the flag when the last circuit ends. Clip events move the tram between sorting layers as
 * it goes.
 */
#include "city/environment/tram_animation.h"

#include "core/session/district_answers.h"
#include "core/session/time_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/audio/audio_emitter.h"
#include "platform/base/random.h"
#include "save/values/settings.h"

namespace doorstep {
namespace {

constexpr const char* kStart = "nx_0";
constexpr const char* kRest = "nx_4_sj2";

// Where its renderer sorts as it climbs to its siding, and once it is down in the street.
struct Level {
  const char* layer;
  int order;
};
constexpr Level kUp{"Floor2", 41};
constexpr Level kDown{"Default", 21};

float SoundVolume() { return GameDataManager::SoundVolumes(); }

}  // namespace

REGISTER_COMPONENT(TramAnimation);
REGISTER_COMPONENT(TrainAnimation);
REGISTER_COMPONENT(ObjBeat);

// The tram

std::string TramAnimation::NextClip(const std::string& completed, bool run_time, int draw) {
  // One draw settles whichever fork the finished clip has. With draws below 50 throughout, the
  // circuit is nx_1, nx_2, nx_3, sx_1, sx_2, sx_3, nx_4 and nx_1 again; a draw of 70 after nx_2
  // puts nx_2_sj1 in before nx_3.
  const bool first = draw < 50;
  if (completed == "nx_0" || completed == "nx_1_sj1") return "nx_1";
  if (completed == "nx_1") return "nx_2";
  if (completed == "nx_2") return first ? "nx_3" : "nx_2_sj1";
  if (completed == "nx_2_sj1") return "nx_3";
  if (completed == "nx_3") return "sx_1";
  if (completed == "sx_1") return first ? "sx_2" : "sx_1_sj1";
  if (completed == "sx_1_sj1") return first ? "sx_1_sj2" : "sx_1_sj3";
  if (completed == "sx_1_sj2" || completed == "sx_1_sj3") return "sx_2";
  if (completed == "sx_2") return first ? "sx_3" : "sx_2_sj1";
  if (completed == "sx_2_sj1") return "sx_3";
  if (completed == "sx_3") return "nx_4";
  // The only clip whose successor depends on the hour. After hours it leads through nx_4_sj1 to
  // the resting loop instead of a new circuit.
  if (completed == "nx_4") {
    if (!run_time) return "nx_4_sj1";
    return first ? "nx_1" : "nx_1_sj1";
  }
  if (completed == "nx_4_sj1") return kRest;
  return "";
}

bool TramAnimation::GetIsRunTime() {
  const int64_t hour = TimeManager::Instance().Time().hour;
  // The first hour is included and the last is not, so the tram stops taking new circuits as soon
  // as the last hour strikes.
  return hour >= kFirstHour && hour < kLastHour;
}

void TramAnimation::OnStart() {
  TimeManager& clock = TimeManager::Instance();
  clock.OnTimeResetHandler.Add(this, &TramAnimation::CheckTramWork);
  clock.OnHourChangeHandler.Add(this, &TramAnimation::CheckTramWork);
  if (tram_ani_) {
    tram_ani_->on_complete.Add(this, &TramAnimation::OnAnimationComplete);
    tram_ani_->on_event.Add(this, &TramAnimation::OnAnimationEvent);
  }
  VolumesChanged().Add(this, &TramAnimation::OnVolumeChange);
  // The sound is off until the check below finds that the tram should run.
  Set3DMusicState(false);
  CheckTramWork();
}

void TramAnimation::OnDisable() {
  TimeManager& clock = TimeManager::Instance();
  clock.OnTimeResetHandler.RemoveAll(this);
  clock.OnHourChangeHandler.RemoveAll(this);
}

void TramAnimation::CheckTramWork() {
  // Without this, each hour change would throw a moving tram back to its first clip.
  if (is_tram_running_) return;
  if (GetIsRunTime()) {
    is_tram_running_ = true;
    if (tram_ani_) tram_ani_->Play(kStart);
    Set3DMusicState(true);
  } else {
    if (tram_ani_) tram_ani_->Loop(kRest);
    Set3DMusicState(false);
  }
}

void TramAnimation::OnAnimationComplete(const std::string& name) {
  // Its rest loops, and so completes at every lap.
  if (name == kRest || !tram_ani_) return;
  const bool run_time = GetIsRunTime();
  const std::string next = NextClip(name, run_time, Random::Range(0, 100));
  // A clip outside the chain has no successor, and nothing new is played.
  if (next.empty()) return;
  // Cleared as the last circuit ends, so that the next check can loop the rest and silence the
  // sound, or start the tram again in the morning.
  if (name == "nx_4" && !run_time) is_tram_running_ = false;
  // It keeps sounding until the next hour's check silences it.
  next == kRest ? tram_ani_->Loop(next) : tram_ani_->Play(next);
}

void TramAnimation::OnAnimationEvent(const std::string& name) {
  if (!tram_render_) return;
  // Other events leave the renderer where it is. Layer and order change together, as the order
  // only ranks things within one layer.
  const Level* level = name == "shangsheng_1" || name == "shangsheng_2" ? &kUp
                       : name == "xiachen_1" || name == "xiachen_2"     ? &kDown
                                                                        : nullptr;
  if (!level) return;
  tram_render_->SetSortingLayer(level->layer);
  tram_render_->SetSortingOrder(level->order);
}

void TramAnimation::Set3DMusicState(bool on) {
  if (!event_emitter_) return;
  event_emitter_->GetObject().SetActive(on);
  // The volume is set each time the sound comes on, so it starts at the player's current setting.
  if (on) Set3DMusicVol(SoundVolume());
}

void TramAnimation::Set3DMusicVol(float volume) {
  if (event_emitter_) event_emitter_->SetVolume(volume);
}

void TramAnimation::OnVolumeChange() { Set3DMusicVol(SoundVolume()); }

// The train

void TrainAnimation::OnStart() {
  VolumesChanged().Add(this, &TrainAnimation::OnVolumeChange);
  Set3DMusicState(true);
}

void TrainAnimation::Set3DMusicState(bool on) {
  if (!event_emitter_) return;
  event_emitter_->GetObject().SetActive(on);
  if (on) Set3DMusicVol(SoundVolume());
}

void TrainAnimation::Set3DMusicVol(float volume) {
  if (event_emitter_) event_emitter_->SetVolume(volume);
}

void TrainAnimation::OnVolumeChange() { Set3DMusicVol(SoundVolume()); }

// A beat object

void ObjBeat::OnStart() {
  // Its own figure is preferred, then one above it; with neither, nothing plays. "rc" plays once
  // and "xh" then loops.
  Ref<SkeletonAnimation> figure = GetObject().Get<SkeletonAnimation>();
  if (!figure) figure = GetObject().GetInParent<SkeletonAnimation>();
  if (figure) figure->PlayThenLoop("rc", "xh");
}

}  // namespace doorstep
