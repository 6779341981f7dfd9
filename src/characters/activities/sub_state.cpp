/*
 * Holds the life of one run of an activity and the tools its subclasses share. BeginSubState opens
 * a run and sets a short countdown, SubStateUpdate steps it and sets off the walk, and ExitState
 * closes the run and tells the state. The optional run_ is the heart of it: its presence means
 * that a run is on, and delayed calls are registered in its name. Clips, queues, sounds, emotions
 * and effects are handled here too, with ExitState clearing up what a run leaves.
 */
#include "characters/activities/sub_state.h"

#include "characters/pet/pet_states.h"
#include "characters/tenant/furniture_animation.h"
#include "characters/tenant/renter_state_data.h"
#include "config/districts.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "facilities/queue/new_common_points_queue.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "rooms/remarks/common_emotion.h"
#include "rooms/remarks/common_talking.h"
#include "rooms/remarks/renter_talking_manager.h"
#include "rooms/room_info.h"
#include "tables/profession_animation.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {
namespace {

constexpr float kRefusalSeconds = 1;
constexpr float kLapsOfSingleClip = 7;

}  // namespace

void ISubState::StartRun(PathFinding& state) {
  path_finding_ = &state;
  // Replaces any former run, whose pending calls must not reach the new one.
  run_.emplace();
  in_interaction_ = time_down_room_talking_ = false;
  // Zero means that no departure is due; SubStateUpdate counts down only from above it.
  rnd_execute_go_time_ = 0;
}

void ISubState::BeginSubState(PathFinding& state) {
  StartRun(state);
  // The refusal needs the run opened above, since After does nothing without one.
  if (!CheckCanEnterState()) return AngryAndLeave();
  rnd_execute_go_time_ = Random::Range(0.1f, 0.6f);
}

void ISubState::SubStateUpdate() {
  if (!InSubState()) return;
  // Fires once: with 0.02 seconds left and a frame of 0.05 the count falls to -0.03, the walk
  // starts, and later updates skip it.
  if (rnd_execute_go_time_ > 0 && (rnd_execute_go_time_ -= Clock::Delta()) <= 0) {
    ExecuteGotoTargetPos();
  }
  if (time_down_room_talking_ && (talking_time_ -= Clock::Delta()) < 0) {
    time_down_room_talking_ = false;
    // One bubble at a time is held, so the former goes before the next is asked for.
    if (common_talking_) common_talking_->Release();
    const Ref<CommonTalking> bubble = path_finding_->ShowRoomTalking(GetSubStateFurnitureType());
    if (bubble) bubble->HoldIn(this, common_talking_);
  }
  // A request is used up by one update, whether or not a sound comes of it.
  if (std::exchange(play_interact_sound_, false)) {
    PlayRoomInteractSound();
    if (path_finding_->CanPlayInteractSound()) PlayRoomInteractSoundForPet();
  }
}

// Closes the run first, which drops its delayed calls and makes InSubState false. The callback
// comes last, because it may open a new run that any clearing after it would damage. An activity
// that was never begun has no path_finding_ yet, hence the test.
void ISubState::ExitState() {
  in_interaction_ = false;
  run_.reset();
  ReleaseEffect();
  ReleaseEmotion();
  if (path_finding_) {
    path_finding_->StopInteractSounds();
    path_finding_->SetCanExitState(true);
  }
  // Taken first, since the callback may begin this same activity again.
  Call(std::exchange(on_exit_state, nullptr));
}

// Outside a run the action is silently discarded.
void ISubState::After(float seconds, Action action) {
  if (run_) TimeManager::Instance().RegisterDelayFuncEvent(&*run_, seconds, std::move(action));
}

void ISubState::ExitAfter(float seconds) {
  After(seconds, [this] { ExitState(); });
}

void ISubState::AngryAndLeave() {
  Role().SetIdleAnim();
  ExitAfter(kRefusalSeconds);
}

void ISubState::TriggerPowerCutEvent() {
  // The wait if no clip can be played, as for a character that isn't in its house.
  float seconds = kRefusalSeconds;
  const Ref<RenterStateData> renter = path_finding_->CurRenterData();
  if (renter && renter->CurRenterState() == RenterStateType::InHouse) {
    if (const auto talk = RenterTalkingManager::Instance()) talk->ShowPowerCutTalking(renter);
    const std::string clip = Concat("td_", Random::Range(1, 4));
    if (renter->SkeletonAnim()->HasAnimation(clip)) {
      renter->SetAnimByName(clip, true);
      renter->SetRenterAnimFlipReset(1);
      seconds = renter->SkeletonAnim()->Duration(clip);
    }
  }
  ExitAfter(seconds);
}

// Power is looked at before the queue, so a district with a plant and a negative balance never
// takes the tenant in. Either refusal has already booked the exit when false comes back, and the
// caller must not book another.
bool ISubState::AddQueue(const Ref<NewCommonPointsQueue>& queue) {
  const Ref<GameManager> session = GameManager::Instance();
  // Without a session the row is empty and tests false, which also keeps the next line from using
  // a null session.
  const BigSceneRow district = session ? FindDistrict(session->CurSceneID()) : BigSceneRow();
  if (district && district.HasPowerPlant() && session->RawElectric() < 0) {
    TriggerPowerCutEvent();
    return false;
  }
  if (!queue || queue->AddQueue(path_finding_->CurRenterData()) < 0) {
    AngryAndLeave();
    return false;
  }
  // Holds the state until the base's ExitState allows it to leave again.
  path_finding_->SetCanExitState(false);
  return true;
}

int ISubState::InQueueIndex(const Ref<NewCommonPointsQueue>& queue) const {
  return queue ? queue->InQueueIndex(path_finding_->CurRenterData()) : -1;
}

// Puts an opening clip first, then the random ones, then a closing clip. A PlayCount of 2 gives
// four clips at most; a count of 0 or less puts the row's first random clip in the middle.
std::vector<std::string> ISubState::GetProfessionAnimationNameList(int anim_id) const {
  std::vector<std::string> clips;
  if (anim_id < 0) return clips;
  const ProfessionAnimationRow row = ProfessionAnimationReps().GetByPK(anim_id);
  const auto add = [&](std::string clip) {
    if (Role().SkeletonAnim()->HasAnimation(clip)) clips.push_back(std::move(clip));
  };
  add(row.StarRcAnim());
  if (row.PlayCount() <= 0) clips.push_back(row.StarRandomAnim()[0]);
  for (int i = 0; i < row.PlayCount(); ++i) add(LC_Helper::GetProfessionRandomAnimation(anim_id));
  add(row.StarTcAnim());
  return clips;
}

// A lone clip of 2 seconds gives 14, while clips of 2 and 3 seconds give 5. The lone case must
// agree with SetRenterAnimByList, which loops a clip only when it is alone.
float ISubState::GetAnimationTime(const std::vector<std::string>& clips) const {
  float seconds = 0;
  for (const std::string& clip : clips) seconds += Role().SkeletonAnim()->Duration(clip);
  return clips.size() == 1 ? seconds * kLapsOfSingleClip : seconds;
}

// The first clip replaces what is playing and the others line up behind it on track 0, each played
// once.
void ISubState::SetRenterAnimByList(const std::vector<std::string>& clips) const {
  Skeleton& figure = *Role().SkeletonAnim();
  for (size_t i = 0; i < clips.size(); ++i) {
    if (i == 0) {
      Role().SetAnimByName(clips[i], clips.size() == 1);
    } else if (figure.HasAnimation(clips[i])) {
      figure.AddAnimation(0, clips[i], false);
    }
  }
}

// With no room on the panel, sounds already running are stopped; otherwise a character that may
// not be heard just stays silent. Without power the complaint takes the place of the activity's
// own sound, even for one that has none.
void ISubState::PlayRoomInteractSound() {
  if (!PathFinding::RoomOnPanel()) return path_finding_->StopInteractSounds();
  const Ref<RenterStateData> renter = path_finding_->CurRenterData();
  if (!path_finding_->CanPlayInteractSound() || (renter && !renter->RenterInRoom())) return;
  if (!GameManager::Instance()->HasPower()) {
    SoundManager::PlaySound("Event/event_electric_angry");
  } else if (const int index = InteractSoundIndex(); index >= 0) {
    PathFinding::PlayRoomSound(index);
  }
}

void ISubState::PlayChangeEffect() {
  effect_list_.push_back(EffectObjShowPool::Instance()->ShowAtPos(Role().Position() + Vec2(0, 1),
                                                                  "EffectRenterChangeState"));
}

void ISubState::ReleaseEffect() {
  // The list is emptied before the releases, so a second call finds nothing to release.
  for (const Ref<EffectObjShow>& effect : std::exchange(effect_list_, {})) {
    if (effect) effect->Release();
  }
}

void ISubState::ShowEmotion(std::string_view name) {
  ReleaseEmotion();
  emotion_show_ = CommonEmotionPool::Instance()->ShowAtPos(Role().ObjectRef(), name);
}

void ISubState::ReleaseEmotion() {
  if (emotion_show_) emotion_show_->Release();
  emotion_show_ = nullptr;
}

void ISubState::WalkHome() {
  const RoomInfo& room = *Renter().OwnRoom();
  path_finding_->GotoPosByNodeList(room.RoomLayer(), room.RoomCheckIn()->Position(), true);
}

// True means that a walk has begun, and the caller must wait for OnPathFindingFinish before its
// next step.
bool ISubState::GoHomePickupPet() {
  if (!Renter().HasPetGoOut()) return false;
  WalkHome();
  return true;
}

bool ISubState::GoHomeSettlePet() {
  if (!Renter().HasPartner()) return false;
  WalkHome();
  // The pet may be missing even for a tenant with a partner; the tenant walks home all the same.
  if (const Ref<PetGoOutHouse> pet = Renter().pet_out_house_state) {
    const RoomInfo& room = *Renter().OwnRoom();
    pet->GoHome(room.RoomLayer(), room.RoomCheckIn()->Position());
  }
  ReleaseEmotion();
  return true;
}

}  // namespace doorstep
