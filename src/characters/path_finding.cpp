/*
 * Drives a character through one animator state. Entering resets the flags, finds the role data
 * and walk grid, and starts an action; updates then advance the walk, by grid or straight to a
 * point. An activity started with StartSubState runs within the state. Leave is the part that all
 * the ways out share, and EndState and ForceEndState add idling and clean-up to it.
 */
#include "characters/path_finding.h"

#include "characters/activities/sub_state.h"
#include "characters/grid/game_map.h"
#include "characters/tenant/renter_state_data.h"
#include "core/sound/sound_manager.h"
#include "platform/base/random.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "rooms/room_info.h"
#include "rooms/room_panels.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {
namespace {

constexpr float kSpeedSpread = 0.5f;

}  // namespace

void PathFinding::OnStateEnter(Animator& animator) {
  StopWalking();
  // Made anew on each entry and dropped in Leave, so it lasts for one stay in the state.
  stay_.emplace();
  in_state_ = can_exit_state_ = true;
  is_pause_finding_ = need_finish_state_ = false;
  rnd_speed_offset_ = Random::Range(-kSpeedSpread, kSpeedSpread);
  cur_sub_state_ = nullptr;
  last_act_idx_ = -1;

  if (!cur_role_data_) {
    cur_role_data_ = animator.Get<RoleStateData>();
    cur_renter_data_ = cur_role_data_.As<RenterStateData>();
  }
  // Without role data the state counts as entered, but no action starts.
  if (!cur_role_data_) return;
  if (const auto maps = GameMapManager::Instance()) {
    cur_use_game_map_ = maps->GetGameMap(cur_role_data_->UseGameMapType());
  }
  cur_role_data_->current_state_ = this;
  // The flag is cleared before the action begins, so the first-time action is chosen once for the
  // role data, and later entries take the normal one.
  std::exchange(cur_role_data_->first_init_, false) ? SetFirstInitState() : SetNormalAction();
}

void PathFinding::OnStateUpdate(Animator&) {
  if (now_state_ == RoleBehaviorState::Run) {
    StepOnGrid();
  } else if (now_state_ == RoleBehaviorState::RunByPoint) {
    StepToPoint();
  }
}

void PathFinding::OnStateExit(Animator&) { Leave(); }

void PathFinding::Leave() {
  in_state_ = false;
  stay_.reset();
  StopWalking();
}

void PathFinding::EndState() {
  Leave();
  StopInteractSounds();
  if (cur_role_data_) cur_role_data_->SetPlayerIdle();
}

void PathFinding::ForceEndState() {
  // Leaving comes first, so in_state_ is already false while the activity is forced out.
  Leave();
  need_finish_state_ = false;
  if (cur_sub_state_) cur_sub_state_->ForceExitState();
  cur_sub_state_ = nullptr;
  FinishForcedEnd();
}

void PathFinding::FinishForcedEnd() {
  if (cur_role_data_) cur_role_data_->SetPlayerIdle();
}

void PathFinding::OnFinishPathFinding() { Call(on_path_finding_finish_callback, *this); }

// A failed walk ends the activity it served, or the whole state if there is none.
void PathFinding::OnWalkFailed() { cur_sub_state_ ? cur_sub_state_->ForceExitState() : EndState(); }

void PathFinding::SetAnimByName(std::string_view name, bool loop) {
  cur_role_data_->SetAnimByName(name, loop);
}

void PathFinding::StartSubState(ISubState& activity, Action on_exit) {
  cur_sub_state_ = &activity;
  // Set before the activity begins, so one that ends at once already has its callback.
  activity.on_exit_state = std::move(on_exit);
  activity.BeginSubState(*this);
}

void PathFinding::ExitSubState() {
  if (cur_sub_state_) cur_sub_state_->ExitState();
}

void PathFinding::PlayChangeEffect() {
  ShowEffect(cur_role_data_->Position() + Vec2(0, 1), "EffectRenterChangeState", 5);
}

Ref<CommonTalking> PathFinding::ShowRoomTalking(FurnitureType type) {
  const Ref<RenterTalkingManager> talk = RenterTalkingManager::Instance();
  if (!talk || !cur_renter_data_) return nullptr;
  return talk->ShowRoomTalking(cur_renter_data_, cur_renter_data_->ObjectRef(),
                               cur_renter_data_->OwnRoom()->GetFurnitureIDByType(type));
}

// The qualified name reaches the free function; a plain one would call this method again.
Ref<RoomInfo> PathFinding::RoomOnPanel() { return doorstep::RoomOnPanel(); }

bool PathFinding::CanPlayInteractSound() const {
  const Ref<RoomInfo> shown = RoomOnPanel();
  return shown && cur_role_data_ && shown == cur_role_data_->OwnRoom();
}

void PathFinding::StopInteractSounds() const {
  // While another room is on the panel, the sounds are left playing. They stop when no room is
  // shown or when it is this character's own.
  if (RoomOnPanel() && !CanPlayInteractSound()) return;
  if (const auto sounds = SoundManager::Instance()) sounds->StopInteractSound();
}

void PathFinding::PlayRoomSound(int index) {
  if (const auto sounds = SoundManager::Instance()) {
    sounds->PlayerInteractSound("Interact/hd_hudong", "hudongindex", static_cast<float>(index));
  }
}

}  // namespace doorstep
