#include "characters/rich_man/rich_man_boat.h"

#include "characters/rich_man/rich_man_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio.h"
#include "save/values/settings.h"

namespace doorstep {
namespace {

constexpr std::string_view kArrive = "rc";
constexpr std::string_view kWait = "xh";
constexpr std::string_view kLeave = "tc";

}  // namespace

REGISTER_COMPONENT(RichManBoat);

void RichManBoat::OnCreate() { skeleton_->on_complete.Add(this, &RichManBoat::OnComplete); }

// The hull sorts among the quay's people by where the boat has got to, not where it set off.
void RichManBoat::OnLateUpdate() {
  if (body_) body_->SetSortOffset(follow_->Position().y - body_->Position().y);
}

void RichManBoat::RichManBoatCome(Action reached) {
  boat_reach_callback_ = std::move(reached);
  skeleton_->SetAnimation(0, kArrive, false);
  Engine(true);
}

void RichManBoat::RichManBoatWait() {
  skeleton_->SetAnimation(0, kWait, true);
  Engine(false);
}

void RichManBoat::RichManBoatLeave() {
  skeleton_->SetAnimation(0, kLeave, false);
  Engine(true);
}

void RichManBoat::OnComplete(const std::string& clip) {
  if (clip == kArrive) {
    if (const Action reached = std::exchange(boat_reach_callback_, nullptr)) reached();
    SoundManager::PlaySound("NPCs/NPC_richman_boat_horn");
    if (const Ref<RichManManager> manager = RichManManager::Instance()) {
      manager->SetCarStateType(RichManCarStateType::Wait);
      manager->SpawnRichMan();
    }
    RichManBoatWait();
  } else if (clip == kLeave) {
    Engine(false);
  }
}

void RichManBoat::Engine(bool running) {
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
