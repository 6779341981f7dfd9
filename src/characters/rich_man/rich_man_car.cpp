#include "characters/rich_man/rich_man_car.h"

#include "characters/rich_man/rich_man_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio.h"
#include "save/values/settings.h"

namespace doorstep {
namespace {

constexpr std::string_view kArrive = "1";
constexpr std::string_view kWait = "2";
constexpr std::string_view kLeave = "3";

}  // namespace

REGISTER_COMPONENT(RichManCar);

void RichManCar::OnCreate() {
  skeleton_->on_event.Add(this, &RichManCar::OnEvent);
  skeleton_->on_complete.Add(this, &RichManCar::OnComplete);
}

// The body sorts among the street's people by where the car has got to, not where it set off.
void RichManCar::OnLateUpdate() {
  if (body_) body_->SetSortOffset(follow_->Position().y - body_->Position().y);
}

void RichManCar::RichManCarCome(Action reached) {
  car_reach_callback_ = std::move(reached);
  skeleton_->SetAnimation(0, kArrive, false);
  Engine(true);
}

void RichManCar::RichManCarWait() {
  skeleton_->SetAnimation(0, kWait, true);
  Engine(false);
}

void RichManCar::RichManCarLeave() {
  skeleton_->SetAnimation(0, kLeave, false);
  Engine(true);
}

void RichManCar::OnEvent(const std::string& name) {
  if (name != "xc") return;
  SoundManager::PlaySound("NPCs/NPC_richman_car_horn");
  const Ref<RichManManager> manager = RichManManager::Instance();
  if (!manager) return;
  manager->SetCarStateType(RichManCarStateType::Wait);
  manager->SpawnRichMan();
}

void RichManCar::OnComplete(const std::string& clip) {
  if (clip == kArrive) {
    if (const Action reached = std::exchange(car_reach_callback_, nullptr)) reached();
    RichManCarWait();
  } else if (clip == kLeave) {
    Engine(false);
  }
}

void RichManCar::Engine(bool running) {
  if (!engine_) return;
  if (!running) {
    engine_->Stop();
    return;
  }
  engine_->SetActive(!Audio::IsMuted(AudioBus::kSounds));
  engine_->SetVolume(GameDataManager::SoundVolumes());
  if (engine_->ActiveAndEnabled()) engine_->Play();
}

}  // namespace doorstep
