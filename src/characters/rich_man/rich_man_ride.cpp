/*
 * Plays a ride as a chain of clips. Come starts the arrival clip; its completion calls the
 * subclass's OnArrived and then loops the waiting clip, and Leave plays the one that goes off. The
 * engine sounds only during the two moving clips.
 */
#include "characters/rich_man/rich_man_ride.h"

#include "characters/rich_man/rich_man_car.h"
#include "characters/rich_man/rich_man_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio.h"
#include "save/values/settings.h"

namespace doorstep {

void RichManRide::OnCreate() { skeleton_->on_complete.Add(this, &RichManRide::OnComplete); }

// The body sorts among the people around it by where the ride has got to, not where it set off.
void RichManRide::OnLateUpdate() {
  if (body_) body_->SetSortOffset(follow_->Position().y - body_->Position().y);
}

void RichManRide::Come(Action reached) {
  reach_callback_ = std::move(reached);
  skeleton_->SetAnimation(0, route_.arrive, false);
  Engine(true);
}

void RichManRide::Wait() {
  skeleton_->SetAnimation(0, route_.wait, true);
  Engine(false);
}

void RichManRide::Leave() {
  skeleton_->SetAnimation(0, route_.leave, false);
  Engine(true);
}

void RichManRide::StepOut() {
  SoundManager::PlaySound(route_.horn);
  const Ref<RichManManager> manager = RichManManager::Instance();
  if (!manager) return;
  manager->SetCarStateType(RichManCarStateType::Wait);
  manager->SpawnRichMan();
}

void RichManRide::Reached() {
  // The callback is taken out before it runs, so a second call does nothing, and a callback that
  // itself calls Come can leave a new one in place.
  if (const Action reached = std::exchange(reach_callback_, nullptr)) reached();
}

void RichManRide::OnComplete(const std::string& clip) {
  if (clip == route_.arrive) {
    OnArrived();
    Wait();
  } else if (clip == route_.leave) {
    Engine(false);
  }
}

void RichManRide::Engine(bool running) {
  if (!engine_) return;
  if (!running) {
    engine_->Stop();
    return;
  }
  // Mute and volume are read at each start, so a change made during a clip is picked up here at
  // the next one.
  engine_->SetActive(!Audio::IsMuted(AudioBus::kSounds));
  engine_->SetVolume(GameDataManager::SoundVolumes());
  if (engine_->ActiveAndEnabled()) engine_->Play();
}

}  // namespace doorstep
