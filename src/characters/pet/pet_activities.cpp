/*
 * Runs a pet's play at a piece of furniture, its wandering, and the tenant's half of a shared
 * play. A play begins by drawing a trait; a delayed call then reserves a piece and orders the
 * walk, the per-frame update waits for the walkers to stop, and a queue of clips runs until a
 * timed call ends it. The delayed calls of a play hang on play_, so resetting that one member
 * withdraws them. A reserved piece is given back either in the common finish or in ExitState.
 * Wandering is a loop of walk, clips and wait that lasts until its list of places is used up.
 */
#include "characters/pet/pet_activities.h"

#include <algorithm>

#include "characters/pet/pet_state_data.h"
#include "characters/tenant/furniture_animation.h"
#include "characters/tenant/renter_state_data.h"
#include "config/po_repository_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/ut_helper.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "rooms/pets/pet_furniture_info.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "rooms/room_info.h"
#include "rooms/tenants/renter_spawn_data.h"

namespace doorstep {
namespace {

constexpr float kChooseSeconds = 2;
// Measured over the random middle clips alone; the opening and closing clips come on top.
constexpr float kLeastPlaySeconds = 25;
// Counted for a clip that the figure lacks, so that the total still grows and the drawing of clips
// comes to an end.
constexpr float kMissingClipSeconds = 1;
constexpr float kEndClipSeconds = 3;
constexpr float kLeastWanderSeconds = 3;

PetSpeaker Speaker(const PetStateData& pet) {
  return {.figure = pet.ObjectRef(),
          .pet_id = pet.CurPetCfg ? pet.CurPetCfg.Id() : 0,
          .skin_name = pet.PetData().pet_skin_name,
          .pet_name = pet.PetName(),
          .room_id = pet.BelongRenterSpawnData->rent_room_id};
}

// Only the sign of the scale matters: -0.8 gives -1, while 1.5 and 0 give 1.
int FacingOf(const PetFurnitureInfo& piece) {
  return piece.GetObject().WorldScale().x < 0 ? -1 : 1;
}

}  // namespace

PetStateData& SubStatePetFurniture::Pet() const {
  return *path_finding_->CurRoleAs<PetStateData>();
}

// Once play_ is reset a request is dropped without a word, so a finished run cannot schedule
// anything more.
void SubStatePetFurniture::Later(float seconds, Action action) {
  if (play_) TimeManager::Instance().RegisterDelayFuncEvent(&*play_, seconds, std::move(action));
}

void SubStatePetFurniture::ExecuteGotoTargetPos() {
  // The same object serves run after run, so whatever the last one left in the flags is cleared
  // before anything can read it.
  is_force_exit_state_ = is_in_interacting_ = finished_ = false;
  waiting_pathfinding_finish_ = false;
  play_.emplace();
  // With no trait to draw in the present window the run ends here and costs no life.
  if (!Pet().HasValidPetAttribute()) return ExitState();
  cur_pet_attribute_ = Pet().GetRndPetAttribute();
  // Settled together with the trait and kept for the whole run, even if the shared window closes
  // before the play is over.
  this_time_need_renter_ = Pet().NeedPlayWithRenter(cur_pet_attribute_);
  Later(kChooseSeconds, [this] { GoPetFurniture(); });
}

void SubStatePetFurniture::GoPetFurniture() {
  if (!InSubState() || is_force_exit_state_) return;
  PetStateData& pet = Pet();
  RoomInfo& room = *pet.OwnRoom();
  bool busy_seen = false;
  const Ref<PetFurnitureInfo> piece =
      room.GetCanInteractivePetFurniture(cur_pet_attribute_, pet.PetScale(), busy_seen);
  // Two kinds of failure part here. With busy_seen set the pet leaves quietly and may try again;
  // otherwise it leaves angry, which costs a life and starts the sulk.
  if (!piece) return busy_seen ? ExitState() : AngryAndLeave();
  if (this_time_need_renter_) {
    const Ref<RenterStateData> owner = pet.OwnerRenter;
    // A tenant busy, or still on its way in, is waited for: the try costs no life.
    if (!owner || owner->IgnorePlayer() || owner->IsOnItsWayHome()) return ExitState();
    if (!owner->CanPlayWithPet()) return AngryAndLeave();
  }
  // The row is found by the kind of pet and the type of furniture, and in turn names which of the
  // piece's sets of positions to use. A pet without a row, or a piece without that set, ends angry
  // before anything is reserved.
  cur_pet_furniture_info_anim_cfg_ = PoRepositoryManager::Instance().GetPetFurnitureAnimationCfg(
      pet.PetType(), piece->Row().FurnitureType());
  if (!cur_pet_furniture_info_anim_cfg_) return AngryAndLeave();
  cur_pet_furniture_anim_info_ =
      piece->GetPetFurnitureAnimInfo(cur_pet_furniture_info_anim_cfg_.UsePosInfo());
  if (!cur_pet_furniture_anim_info_) return AngryAndLeave();

  // From here on there is something to undo: this flag tells the finish to put the pet back and
  // drop its callback, and the busy mark must be lifted again on each way out.
  is_in_interacting_ = true;
  cur_pet_furniture_info_ = piece;
  piece->SetBusyState(this);
  time_down_room_talking_ = play_interact_sound_ = false;
  // Kept by value, since the finish sends the pet back here even after the piece has been sold.
  entrance_position_ = cur_pet_furniture_anim_info_->PetEntransTrans()->Position();
  path_finding_->GotoPosByNodeList(room.RoomLayer(), entrance_position_, true);
  pet.OnEventAnimCallback = [this](PetStateData& who, const std::string& name) {
    OnEventAnim(who, name);
  };
  if (this_time_need_renter_) {
    pet.OwnerRenter->BeginPlayWithPet(cur_pet_furniture_anim_info_);
    renter_entrance_position_ = cur_pet_furniture_anim_info_->RenterEntransTrans()->Position();
  }
  // Arrival is not reported by a callback here: with this set, SubStateUpdate looks each time
  // whether the pet, and the tenant if needed, still walks.
  waiting_pathfinding_finish_ = true;
}

// A tenant that is gone altogether counts as having left, so callers may use OwnerRenter once this
// has returned false.
bool SubStatePetFurniture::OwnerLeftThePlay() const {
  const Ref<RenterStateData> owner = Pet().OwnerRenter;
  return !owner || !owner->IsPlayingWithPet();
}

void SubStatePetFurniture::SubStateUpdate() {
  ISubState::SubStateUpdate();
  if (!InSubState() || !is_in_interacting_) return;
  // A tenant called away, or one that never stops walking, ends the play instead of holding it.
  if (this_time_need_renter_ && OwnerLeftThePlay()) return OnInteractiveFinish("");
  if (!waiting_pathfinding_finish_ || Pet().IsPlayerInPathFinding()) return;
  if (this_time_need_renter_ && Pet().OwnerRenter->IsPlayerInPathFinding()) return;
  // Cleared before the play starts, so that the later updates do not start it again.
  waiting_pathfinding_finish_ = false;
  StartPlay();
}

// Moves the pet, and the tenant if there is one, from the entrance straight to the playing
// position without the grid, then times the end by the summed length of the queued clips. Clips of
// 2, 8, 8, 8, 8 and 3 s bring SuccessInteractive after 37 s.
void SubStatePetFurniture::StartPlay() {
  PetStateData& pet = Pet();
  PlayChangeEffect();
  pet.SetPosition(cur_pet_furniture_anim_info_->PetInteractTrans()->Position());
  GetAnimationNameList();
  SetAnimationState();
  float seconds = 0;
  for (const std::string& clip : animation_list_) seconds += pet.SkeletonAnim()->Duration(clip);
  Later(seconds, [this] { SuccessInteractive(); });
  play_interact_sound_ = true;
  if (this_time_need_renter_) {
    RenterStateData& owner = *pet.OwnerRenter;
    owner.SetPosition(cur_pet_furniture_anim_info_->RenterInteractTrans()->Position());
    if (cur_pet_furniture_info_) owner.SetRenterAnimFlipReset(FacingOf(*cur_pet_furniture_info_));
  }
}

// Builds the opening clip, random clips up to the least time, and a closing clip if the row has
// one. With random clips of 8 s the total runs 8, 16, 24, 32: 24 is still under 25, so a fourth is
// drawn.
void SubStatePetFurniture::GetAnimationNameList() {
  animation_list_.clear();
  tmp_weight_list_.clear();
  const PetFurnitureAnimationRow& row = cur_pet_furniture_info_anim_cfg_;
  const Skeleton& figure = *Pet().SkeletonAnim();
  animation_list_.push_back(row.RcAnim());
  for (const int weight : row.RandomWeight()) tmp_weight_list_.push_back(weight);
  for (float total = 0; total < kLeastPlaySeconds;) {
    // The weights and the random clips run in parallel: the index drawn from one list picks from
    // the other, so a row needs a clip for each weight.
    const int index = UT_Helper::GetRndWeightIndex(tmp_weight_list_);
    const std::string clip = row.RandomAnim()[index];
    animation_list_.push_back(clip);
    total += figure.HasAnimation(clip) ? figure.Duration(clip) : kMissingClipSeconds;
  }
  if (!row.TcAnim().empty()) animation_list_.push_back(row.TcAnim());
}

void SubStatePetFurniture::SetAnimationState() {
  in_interaction_ = true;
  PetStateData& pet = Pet();
  SkeletonAnimation& figure = *pet.SkeletonAnim();
  // The first clip replaces whatever was playing, and the rest queue behind it on the same track.
  // It may loop only when nothing is to follow.
  figure.SetAnimation(0, animation_list_.front(), animation_list_.size() == 1);
  for (size_t i = 1; i < animation_list_.size(); ++i)
    figure.AddAnimation(0, animation_list_[i], false);
  // A mirrored piece mirrors the pet.
  if (cur_pet_furniture_info_) pet.SetRenterAnimFlipReset(FacingOf(*cur_pet_furniture_info_));
  const RoomInfo& room = *pet.OwnRoom();
  // The row's offset shifts the pet within the room's drawing order while it plays; the finish
  // sets the plain order again.
  pet.SetRendererLayer(room.RoomLayer(),
                       cur_pet_furniture_info_anim_cfg_.RenderOffset() + room.RenterSortingOrder(),
                       false);
}

// Keeps piece and tenant in step with the pet: an event in the pet's clip is itself the name of
// the clip they play, in lower case, so "Jump" would play "jump" on both.
void SubStatePetFurniture::OnEventAnim(PetStateData& /*pet*/, const std::string& event_name) {
  const std::string name = ToLower(event_name);
  if (cur_pet_furniture_info_) cur_pet_furniture_info_->SetAnimByName(name, false);
  if (this_time_need_renter_ && Pet().OwnerRenter) Pet().OwnerRenter->SetAnimByName(name, false);
}

void SubStatePetFurniture::SuccessInteractive() {
  if (!InSubState() || finished_) return;
  // The remark needs the piece's row, so it comes before the finish, which lets go of the piece.
  if (cur_pet_furniture_info_) {
    if (const auto talk = RenterTalkingManager::Instance()) {
      talk->ShowPetFurniturePositiveTalking(Speaker(Pet()), cur_pet_furniture_info_->Row());
    }
  }
  OnInteractiveFinish("zt_kx");
}

void SubStatePetFurniture::AngryAndLeave() {
  if (!InSubState() || finished_) return;
  // A clip name makes the finish put off the exit by 3 s, so the run is still on for the sulk and
  // the remark below.
  OnInteractiveFinish("zt_sq");
  Pet().SetNagativeTime();
  if (const auto talk = RenterTalkingManager::Instance()) {
    talk->ShowPetFurnitureNagativeTalking(Speaker(Pet()), cur_pet_attribute_);
  }
}

// Each run finishes once: its pending calls are withdrawn, so a later one cannot spend a second
// life, play a second clip or end the next run.
void SubStatePetFurniture::OnInteractiveFinish(const std::string& anim_name) {
  if (finished_) return;
  finished_ = true;
  play_.reset();
  waiting_pathfinding_finish_ = false;
  PetStateData& pet = Pet();
  // A run that failed before reserving a piece has not moved the pet, and entrance_position_ may
  // still hold the place of an earlier run.
  if (is_in_interacting_) {
    pet.OnEventAnimCallback = nullptr;
    PlayChangeEffect();
    pet.SetPosition(entrance_position_);
  }
  if (this_time_need_renter_ && pet.OwnerRenter) {
    // A tenant that was called away is already busy elsewhere and must not be pulled back to the
    // piece.
    if (is_in_interacting_ && pet.OwnerRenter->IsPlayingWithPet()) {
      pet.OwnerRenter->SetPosition(renter_entrance_position_);
    }
    pet.OwnerRenter->EndPlayWithPet();
  }
  // Emptied as it is read, so the ExitState that follows finds nothing to release a second time.
  // After a sale it is already null and the piece is left alone.
  if (const Ref<PetFurnitureInfo> piece = std::exchange(cur_pet_furniture_info_, nullptr)) {
    piece->SetAnimByName("xh", true);
    piece->SetBusyState(nullptr);
  }
  is_in_interacting_ = in_interaction_ = false;
  if (!anim_name.empty()) pet.SetAnimByName(anim_name, true);
  // Paid for a pleased, an angry and a broken-off end alike.
  pet.ReduceOneLifeCount();
  if (const Ref<RoomInfo> room = pet.OwnRoom()) {
    pet.SetRendererLayer(room->RoomLayer(), room->RenterSortingOrder(), false);
  }
  // Without a clip the run ends now; with one, the clip loops for 3 s first.
  anim_name.empty() ? ExitState() : ExitAfter(kEndClipSeconds);
}

// Three cases: outside a run only the pending calls go; during the end clip the run just exits,
// its life being spent already; otherwise it finishes without a clip, at the cost of a life.
void SubStatePetFurniture::ForceExitState() {
  play_.reset();
  is_force_exit_state_ = true;
  if (!InSubState()) return;
  if (finished_) return ExitState();
  OnInteractiveFinish("");
}

void SubStatePetFurniture::OnFurnitureSell() {
  // Dropped first, so that the finish neither plays a clip on the piece nor changes its busy mark.
  cur_pet_furniture_info_ = nullptr;  // It is going.
  AngryAndLeave();
}

void SubStatePetFurniture::ExitState() {
  if (!InSubState()) return;
  play_.reset();
  // Still set only when the run ends without passing through the finish.
  if (const Ref<PetFurnitureInfo> piece = std::exchange(cur_pet_furniture_info_, nullptr)) {
    piece->SetBusyState(nullptr);
  }
  Pet().OnEventAnimCallback = nullptr;
  Pet().SetIdleAnim();
  // Comes last, so that whatever follows the run finds the pet idle and without this run's
  // callback.
  ISubState::ExitState();
}

// The row stays set after a play, so having one does not mean that a play is on; Playing tells
// that.
void SubStatePetFurniture::PlayPetFurnitureInteractSound() {
  if (!cur_pet_furniture_info_anim_cfg_) return;
  if (const auto sounds = SoundManager::Instance()) {
    sounds->PlayerInteractSound(
        Concat("Interact/", cur_pet_furniture_info_anim_cfg_.InteractSoundName()),
        cur_pet_furniture_info_anim_cfg_.InteractSoundParam(),
        static_cast<float>(cur_pet_furniture_info_anim_cfg_.InteractSoundValue()));
  }
}

// Wandering

void SubStatePetWander::ExecuteGotoTargetPos() {
  wander_pos_list_.clear();
  LC_Helper::GetWanderPosList(Role().OwnRoom()->PetWanderTransList(), wander_pos_list_);
  WanderNextPos();
}

// One turn of the loop: takes the next place off the list and walks there; the arrival schedules
// the next turn. An empty list, at the start or after the last place, ends the activity.
void SubStatePetWander::WanderNextPos() {
  if (!InSubState()) return;
  if (wander_pos_list_.empty()) return ExitState();
  const Vec2 place = wander_pos_list_.front();
  wander_pos_list_.erase(wander_pos_list_.begin());
  path_finding_->GotoPosByNodeList(Role().OwnRoom()->RoomLayer(), place, true);
}

// One or more clips, each "hx" a little less than half the time and "hx_b" otherwise, then one of
// the numbered "sj" clips to close.
void SubStatePetWander::GetAnimationNameList() {
  animation_list_.clear();
  for (int left = Random::Range(1, 4); left > 0; --left) {
    animation_list_.push_back(Random::Range(1, 101) < 50 ? "hx" : "hx_b");
  }
  animation_list_.push_back(Concat("sj", Random::Range(1, 4)));
}

void SubStatePetWander::OnPathFindingFinish() {
  GetAnimationNameList();
  SkeletonAnimation& figure = *Role().SkeletonAnim();
  figure.SetAnimation(0, animation_list_.front(), false);
  float seconds = figure.Duration(animation_list_.front());
  for (size_t i = 1; i < animation_list_.size(); ++i) {
    figure.AddAnimation(0, animation_list_[i], false);
    seconds += figure.Duration(animation_list_[i]);
  }
  // Waits for the whole queue, but never less than 3 s: clips of 0.8 and 0.7 s wait 3 s, clips of
  // 2, 2 and 1.5 s wait 5.5 s.
  After(std::max(seconds, kLeastWanderSeconds), [this] { WanderNextPos(); });
}

void SubStatePetWander::ExitState() {
  if (!InSubState()) return;
  Role().SetIdleAnim();
  ISubState::ExitState();
}

// The tenant's side

void SubStatePlayWithPet::BeginSubState(PathFinding& state) {
  StartRun(state);
  ExecuteGotoTargetPos();
}

// Only brings the tenant to the entrance; the pet's StartPlay moves it on to its playing position.
// No timer is set here, since the pet's finish ends the tenant's part through EndPlayWithPet.
void SubStatePlayWithPet::ExecuteGotoTargetPos() {
  if (!cur_pet_furniture_anim_info_) return ExitState();
  path_finding_->GotoPosByNodeList(Renter().OwnRoom()->RoomLayer(),
                                   cur_pet_furniture_anim_info_->RenterEntransTrans()->Position(),
                                   true);
}

}  // namespace doorstep
