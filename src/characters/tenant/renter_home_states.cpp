/*
 * Runs a tenant's time in its room: a loop of home activities, a night in bed, or a wait under an
 * icon. At home, DoNextAction passes itself on as the ending callback of what it starts, so the
 * end of one activity draws the next. A wish to end the state while an activity runs is kept in
 * need_finish_state_ until that callback comes. Sleep has two phases divided by sleeping_, the
 * walk and the lying down, and EndState undoes the second only if it was reached.
 */
#include "characters/tenant/renter_home_states.h"

#include "characters/activities/activity_factory.h"
#include "characters/pet/pet_activities.h"
#include "characters/tenant/furniture_animation.h"
#include "core/session/game_manager.h"
#include "core/util/ut_helper.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "rooms/remarks/common_emotion.h"
#include "rooms/room_info.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "tables/profession_animation.h"

namespace doorstep {
namespace {

constexpr int kSnoreSound = 2;
constexpr float kLatestBedTalk = 100;
constexpr int kZoneWithGuestBeds = 3;
// There one who gets up is sorted this much behind the room's other people.
constexpr int kZoneWithBedsBehind = 7;
constexpr int kBehindBed = 5;

}  // namespace

RenterInHouse::RenterInHouse()
    : empty_sub_state_(MakeEmptyActivity()),
      play_with_pet_(std::make_unique<SubStatePlayWithPet>()) {}

RenterInHouse::~RenterInHouse() = default;

// Unlike EndState, this does not wait for the running activity but forces it out. When the play
// ends, the normal draw goes on.
void RenterInHouse::Change2PlayWithPetState(Ref<PetFurnitureAnimInfo> place) {
  if (!InState()) return;
  // The activity's index is given back so that room-mates can draw it. With -1 left behind, the
  // draw after the play counts no activity as the last one.
  Room().RemoveInUsingIdx(std::exchange(last_act_idx_, -1));
  if (const Ref<ISubState> running = std::exchange(cur_sub_state_, nullptr)) {
    // Cleared before the forced exit, or the old activity's ending could call DoNextAction and
    // start another one just ahead of the play.
    running->on_exit_state = nullptr;
    running->ForceExitState();
  }
  play_with_pet_->Init(place);
  StartSubState(*play_with_pet_, [this] { DoNextAction(); });
}

bool RenterInHouse::PlayingWithPet() const {
  return InState() && cur_sub_state_ && cur_sub_state_.Get() == play_with_pet_.get();
}

void RenterInHouse::EndPlayWithPet() {
  if (PlayingWithPet()) play_with_pet_->ExitState();
}

void RenterInHouse::SetFirstInitState() {
  Renter().SetRenterInHomeForFirst();
  DoNextAction();
}

void RenterInHouse::DoNextAction() {
  // Comes first so that a pending end is carried out instead of a new draw.
  if (need_finish_state_) return RealEndState();
  if (!InState()) return;
  // The tenant's own index is freed before the draw, so its last activity can come up again and is
  // dealt with below.
  Room().RemoveInUsingIdx(last_act_idx_);
  cur_sub_state_ = nullptr;

  const int last = std::exchange(last_act_idx_, -1);
  const int drawn =
      UT_Helper::GetRndWeightIndex(Renter().InHourseActWeightList(), Room().InHouseUsingIdxList());
  if (drawn < 0) return LogError("CurRenterData.InHouseActList 索引找不到: {}", drawn);
  // A repeat is replaced by the empty activity. If 2 was last and 2 is drawn, the empty one runs,
  // last_act_idx_ stays -1 and nothing is marked as used, so a 2 drawn after that is played in
  // full.
  ISubState* activity =
      (drawn == last ? empty_sub_state_ : Renter().InHourseActList().at(drawn)).get();
  if (!activity) return;
  if (drawn != last) {
    last_act_idx_ = drawn;
    Room().AddInUsingIdx(drawn);
  }
  StartSubState(*activity, [this] { DoNextAction(); });
}

void RenterInHouse::OnFinishPathFinding() {
  // A negative electricity balance counts as a power cut: the RenterState step is passed over for
  // the plain PathFinding one, and the activity that was walked to is told of the cut.
  if (cur_sub_state_ && GameManager::Instance()->GetElectric() < 0) {
    PathFinding::OnFinishPathFinding();
    cur_sub_state_->TriggerPowerCutEvent();
  } else {
    RenterState::OnFinishPathFinding();
  }
}

void RenterInHouse::EndState() {
  need_finish_state_ = true;
  // With no activity there is no callback to wait for, so the state must end here.
  if (!cur_sub_state_) RealEndState();
}

void RenterInHouse::RealEndState() {
  Room().RemoveInUsingIdx(std::exchange(last_act_idx_, -1));
  cur_sub_state_ = nullptr;
  // Left set, this would make the next DoNextAction end the state again instead of drawing.
  need_finish_state_ = false;
  RenterState::EndState();
}

void RenterInHouse::PlayInteractSound() {
  if (InState() && cur_sub_state_) cur_sub_state_->SetPlaySoundState();
}

void RenterSleep::OnStateEnter(Animator& animator) {
  // Reset ahead of the base entry, so that whatever the entry sets through SetSleepRCState is not
  // wiped afterwards.
  sleeping_ = animation_ = false;
  talking_time_ = Random::Range(0.f, kLatestBedTalk);
  play_interact_sound_ = true;
  RenterState::OnStateEnter(animator);
  // The end of a clip only clears the flag; OnStateUpdate sees that and draws the next one.
  Renter().on_complete_anim_callback = [this](auto&, auto&) { animation_ = false; };
}

Vec2 RenterSleep::BedPosition() const {
  Ref<Object> bed;
  // In this zone the tenant with room index 0 takes the guest bed. If the room has no such anchor,
  // it falls back to BED1 like everyone else.
  if (Room().belong_zone_id == kZoneWithGuestBeds &&
      Renter().CurRenterSpawnData()->room_index == 0) {
    bed = Room().FurnitureAnchor(FurnitureType::GuestBed);
  }
  return (bed ? bed : Room().FurnitureAnchor(FurnitureType::BED1))->Position();
}

void RenterSleep::SetFirstInitState() {
  Renter().SetRenterInHomeForFirst();
  Room().SetLightState(false, false);
  SetSleepRCState();
}

void RenterSleep::OnFinishPathFinding() {
  RenterState::OnFinishPathFinding();
  SetSleepRCState();
}

// Begins the lying phase, both after the walk and when the state starts with the tenant already in
// bed.
void RenterSleep::SetSleepRCState() {
  sleeping_ = true;
  Renter().SetIdleAnim();
  animation_id_ = LC_Helper::GetFurnitureAnimInfo(Renter(), FurnitureType::BED1,
                                                  [this] { return BedPosition(); });
  PlayChangeEffect();
  Room().SetLightState(false, true);
  Room().SetSleepLamp(true);
  // Without a row no clip is ever drawn, and the tenant keeps the idle animation.
  if (animation_id_ < 0) return;
  const std::string lying_down = ProfessionAnimationReps().GetByPK(animation_id_).StarRcAnim();
  // The opening clip plays once and holds back the main clips until it completes. If the row has
  // none, the next update draws a main clip at once.
  animation_ = !lying_down.empty();
  if (animation_) SetAnimByName(lying_down, false);
}

void RenterSleep::OnStateUpdate(Animator& animator) {
  if (!sleeping_) return RenterState::OnStateUpdate(animator);
  // Talks once a night, counting only time in bed. With 0.5 left and a step of 0.6 the value falls
  // to -0.1, the talk is shown, and the first test fails from then on.
  if (talking_time_ >= 0 && (talking_time_ -= Clock::Delta()) < 0) {
    ShowRoomTalking(FurnitureType::BED1);
  }
  // The request stays set until the sound is allowed, so one made at a bad moment is played later.
  if (play_interact_sound_ && CanPlayInteractSound()) {
    play_interact_sound_ = false;
    PlayRoomSound(kSnoreSound);
  }
  if (!animation_ && animation_id_ >= 0) {
    animation_ = true;
    SetAnimByName(LC_Helper::GetProfessionRandomAnimation(animation_id_), false);
  }
}

void RenterSleep::EndState() {
  Renter().on_complete_anim_callback = nullptr;
  // One whose walk was cut short never lay down, so its position, light and lamp are left as they
  // are.
  if (std::exchange(sleeping_, false)) {
    Renter().SetPosition(BedPosition());
    PlayChangeEffect();
    Room().SetLightState(true, true);
    Room().SetSleepLamp(false);
    const int behind = Room().belong_zone_id == kZoneWithBedsBehind ? kBehindBed : 0;
    Renter().SetRendererLayer(Room().RoomLayer(), Room().RenterSortingOrder() - behind, true);
  }
  RenterState::EndState();
}

void RenterInTrouble::SetNormalAction() {
  Renter().SetRenterInHomeForFirst();
  Renter().SetIdleAnim();
  emotion_show_ = CommonEmotionPool::Instance()->ShowAtPos(Renter().ObjectRef(), "qp_sj");
}

Ref<Object> RenterInTrouble::GetTroubleIconTrans() const {
  return emotion_show_ ? emotion_show_->ObjectRef() : nullptr;
}

void RenterInTrouble::EndState() {
  // The icon belongs to a pool, so a changed scale is put back before it is released.
  if (const Ref<Object> icon = GetTroubleIconTrans()) icon->SetLocalScale(1);
  if (emotion_show_) emotion_show_->Release();
  emotion_show_ = nullptr;
  // With the forced state cleared, CheckNextActionFromIdle chooses by the clock again.
  Renter().SetForceNextState(RenterStateType::InValid);
  RenterState::EndState();
}

}  // namespace doorstep
